// Record files: reading with run-time error 100, replacing a file whole with error 101.
#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos.h"

namespace {
// Something else under the file's name (a folder, a device, a pipe) is no file of records:
// it cannot be opened as one, as a folder could not be under DOS, and is never replaced.
bool ExistsAsOtherThanFile(const char* name) {
  struct stat info;
  return ::stat(name, &info) == 0 && !S_ISREG(info.st_mode);
}
}  // namespace

FileReplacedProc OnFileReplaced = nullptr;

bool ResetFile(RecordFile& file, const char* name) {
  CloseFile(file);
  if (ExistsAsOtherThanFile(name)) return false;
  file.handle = std::fopen(name, "rb");
  if (!file.handle) return false;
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
  // An existing file that may not be written is left alone: nothing is saved.
  if (::access(name, F_OK) == 0 && ::access(name, W_OK) != 0) return false;
  if (ExistsAsOtherThanFile(name)) return false;
  // The new contents go to a file beside the old one, which they replace only when whole.
  std::string temp = std::string(name) + ".new";
  file.handle = std::fopen(temp.c_str(), "wb");
  if (!file.handle) return false;
  file.name = name;
  file.tempName = temp;
  file.writing = true;
  return true;
}

// The new version cannot be written whole: it is removed, the old file stays as it was.
static void AbandonWrite(RecordFile& file) {
  if (file.handle) std::fclose(file.handle);
  file.handle = nullptr;
  std::remove(file.tempName.c_str());
  file.tempName.clear();
  file.writing = false;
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
  const bool flushed = std::fflush(file.handle) == 0 && ::fsync(::fileno(file.handle)) == 0;
  if (std::fclose(file.handle) != 0 || !flushed) {
    file.handle = nullptr;
    AbandonWrite(file);
    return false;
  }
  file.handle = nullptr;
  file.writing = false;
  if (std::rename(file.tempName.c_str(), file.name.c_str()) != 0) {
    AbandonWrite(file);
    return false;
  }
  file.tempName.clear();
  if (OnFileReplaced) OnFileReplaced(file.name.c_str());
  return true;
}
