// Test support: a fresh, empty current directory for the length of one test.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Makes a uniquely named folder under the build tree, turns it into the process's current
// directory, and on destruction goes back to the earlier directory and removes the folder with its
// contents. The static helpers know nothing of that folder: they take relative names against the
// current directory, so they reach it only while an object lives. The current directory belongs to
// the whole process, so overlapping objects must end in reverse order of creation.
class WorkFolder {
 public:
  WorkFolder() {
    char* cwd = ::getcwd(nullptr, 0);
    before_ = cwd ? cwd : ".";
    std::free(cwd);
    std::string pattern = std::string(ZARVOK_BINARY_DIR) + "/test-runs/unit-XXXXXX";
    std::system(("mkdir -p '" + std::string(ZARVOK_BINARY_DIR) + "/test-runs'").c_str());
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
    // null byte.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
    if (::chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
  }
  ~WorkFolder() {
    // The folder is left before it is removed; if the way back fails, it stays on disk.
    if (::chdir(before_.c_str()) != 0) return;
    std::system(("rm -rf '" + path_ + "'").c_str());
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool Exists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }
  // The names beside a file that begin with its name and a dot: new versions of it left
  // half-way by a save.
  static std::vector<std::string> LeftBeside(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    // The dot belongs to the prefix: for "a/zarvok.usr" the folder "a" is searched and
    // "zarvok.usr.1" counts, but "zarvok.usr" itself does not.
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
      while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
          names.push_back(name);
      }
      ::closedir(d);
    }
    return names;
  }

 private:
  std::string before_;
  std::string path_;
};
