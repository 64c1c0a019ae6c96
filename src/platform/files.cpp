// Record files: reading with run-time error 100, replacing a file whole with error 101.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dos.h"

namespace {
constexpr int MaxLinks = 40;         // links followed from a name before it counts as unusable
constexpr int MaxNewFileTries = 64;  // names tried for a new file beside the old one

// Something else under the file's name (a folder, a device, a pipe) is no file of records:
// it cannot be opened as one, as a folder could not be under DOS, and is never replaced.
bool ExistsAsOtherThanFile(const char* name) {
  struct stat info;
  return ::stat(name, &info) == 0 && !S_ISREG(info.st_mode);
}

// Opens a name without waiting on it (a pipe would wait for a writer for ever), and keeps the
// descriptor only when it is a plain file.
int OpenPlainFile(const char* name, int flags) {
  const int fd = ::open(name, flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save of the name replaces: the name itself, or the end of the links it is.
// False when the links never end.
bool FileBehindName(const std::string& name, std::string& target) {
  target = name;
  for (int links = 0; links <= MaxLinks; ++links) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char text[4096];
    const ssize_t length = ::readlink(target.c_str(), text, sizeof text - 1);
    if (length <= 0) return false;
    const std::string leads(text, static_cast<std::size_t>(length));
    target = leads[0] == '/' ? leads : FolderOf(target) + "/" + leads;
  }
  return false;
}

// Makes the folder's new entries last through a power cut.
void SyncFolder(const std::string& folder) {
#ifndef __EMSCRIPTEN__
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)folder;
#endif
}

// Writes the bytes of the file from over those of the file to, which ends where they end;
// false when any of it failed.
bool CopyOver(const std::string& from, const std::string& to) {
  const int in = OpenPlainFile(from.c_str(), O_RDONLY);
  if (in < 0) return false;
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(in, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(got));
  ::close(in);
  if (got < 0) return false;
  const int out = OpenPlainFile(to.c_str(), O_WRONLY | O_NOFOLLOW);
  if (out < 0) return false;
  bool written = ::pwrite(out, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
  written = written && ::ftruncate(out, static_cast<off_t>(bytes.size())) == 0 && ::fsync(out) == 0;
  return ::close(out) == 0 && written;
}

// A new file beside the target, under a name no other save uses: the target's name, the
// program's process number and a count. Created exclusively, so nothing found under that name
// (a file of another game, a link, a pipe, a folder) is ever used; the next name is tried.
int CreateBeside(const std::string& target, const struct stat* old, std::string& tempName) {
  static unsigned count = 0;
  const unsigned mode = old ? old->st_mode & 07777 : 0666;
  for (int tries = 0; tries < MaxNewFileTries; ++tries) {
    tempName = target + "." + std::to_string(::getpid()) + "." + std::to_string(count++);
    const int fd = CreateNewFile(tempName.c_str(), mode);
    if (fd >= 0) {
      if (old) {
        // The old file's owner where allowed (only root may give a file away; a group of the
        // program's user it may), then its permissions, the process's mask left out.
#ifndef __EMSCRIPTEN__
        if (::fchown(fd, old->st_uid, old->st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
          // The new file stays the program's.
        }
#endif
        ::fchmod(fd, old->st_mode & 07777);
      }
      return fd;
    }
    if (errno != EEXIST) break;
  }
  tempName.clear();
  return -1;
}
}  // namespace

FileReplacedProc OnFileReplaced = nullptr;

int CreateNewFile(const char* name, unsigned mode) {
  return ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(mode));
}

bool ResetFile(RecordFile& file, const char* name) {
  CloseFile(file);
  if (ExistsAsOtherThanFile(name)) return false;
  const int fd = OpenPlainFile(name, O_RDONLY);
  if (fd < 0) return false;
  file.handle = ::fdopen(fd, "rb");
  if (!file.handle) {
    ::close(fd);
    return false;
  }
  file.name = name;
  file.writing = false;
  return true;
}

void ReadBytes(RecordFile& file, void* buffer, std::size_t size) {
  if (!file.handle || std::fread(buffer, 1, size, file.handle) != size) {
    CloseFile(file);
    RunError(100);
  }
}

bool RewriteFile(RecordFile& file, const char* name, bool quiet) {
  CloseFile(file);
  file.quiet = quiet;
  file.failed = false;
  std::string target;
  if (!FileBehindName(name, target)) return false;
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // Something else than a file, or a file that may not be written, is left alone: nothing is
  // saved.
  if (exists && !S_ISREG(old.st_mode)) return false;
  if (exists && ::access(target.c_str(), W_OK) != 0) return false;
  // The new contents go to a file beside the old one, which they replace only when whole.
  std::string temp;
  int fd = CreateBeside(target, exists ? &old : nullptr, temp);
  bool inPlace = false;
  if (fd < 0) {
    // No new file can be made there (a folder the player may not write): a file that may be
    // written is rewritten in place.
    if (!exists) return false;
    fd = OpenPlainFile(target.c_str(), O_WRONLY | O_NOFOLLOW);
    if (fd < 0) return false;
    inPlace = true;
  }
  file.handle = ::fdopen(fd, "wb");
  if (!file.handle) {
    ::close(fd);
    if (!inPlace) std::remove(temp.c_str());
    return false;
  }
  file.name = name;
  file.target = target;
  file.tempName = temp;
  file.inPlace = inPlace;
  file.writing = true;
  return true;
}

// The new version cannot be written whole: it is removed, the old file stays as it was.
static void AbandonWrite(RecordFile& file) {
  if (file.handle) std::fclose(file.handle);
  file.handle = nullptr;
  if (!file.inPlace && !file.tempName.empty()) std::remove(file.tempName.c_str());
  file.tempName.clear();
  file.writing = false;
  file.inPlace = false;
  if (!file.quiet) RunError(101);
  file.failed = true;
}

void WriteBytes(RecordFile& file, const void* buffer, std::size_t size) {
  if (file.failed) return;
  if (!file.handle || std::fwrite(buffer, 1, size, file.handle) != size ||
      std::fflush(file.handle) != 0)
    AbandonWrite(file);
}

bool CloseFile(RecordFile& file) {
  if (!file.handle) return !file.failed;
  if (!file.writing) {
    std::fclose(file.handle);
    file.handle = nullptr;
    return true;
  }
  const int fd = ::fileno(file.handle);
  bool flushed = std::fflush(file.handle) == 0;
  // A file rewritten in place ends where the new contents end.
  if (flushed && file.inPlace) {
    const long length = std::ftell(file.handle);
    flushed = length >= 0 && ::ftruncate(fd, static_cast<off_t>(length)) == 0;
  }
  flushed = flushed && ::fsync(fd) == 0;
  if (std::fclose(file.handle) != 0 || !flushed) {
    file.handle = nullptr;
    AbandonWrite(file);
    return false;
  }
  file.handle = nullptr;
  file.writing = false;
  if (!file.inPlace) {
    if (std::rename(file.tempName.c_str(), file.target.c_str()) == 0) {
      SyncFolder(FolderOf(file.target));
    } else if ((errno == EPERM || errno == EACCES) && CopyOver(file.tempName, file.target)) {
      // A shared folder that lets the program make files but not replace another user's
      // (the sticky bit): the file itself takes the new bytes.
      std::remove(file.tempName.c_str());
    } else {
      AbandonWrite(file);
      return false;
    }
  }
  file.tempName.clear();
  file.inPlace = false;
  if (OnFileReplaced) OnFileReplaced(file.name.c_str());
  return true;
}
