// The desktop's own settings: how the picture is scaled, from the command line or the user's
// settings file ($XDG_CONFIG_HOME/zarvok/settings, else ~/.config/zarvok/settings).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backends/sdl/sdl_backend.h"

namespace {
bool WholeScale = false;
constexpr const char* WholeWord = "scaling=whole";
constexpr const char* SharpWord = "scaling=sharp";

std::string SettingsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute XDG_CONFIG_HOME counts; a relative or empty one falls through to HOME. The
  // empty string returned without either tells callers there is nowhere to read or save.
  if (config && *config == '/') return std::string(config) + "/zarvok";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/zarvok";
  return std::string();
}

void ReadSettingsFile() {
  const std::string folder = SettingsFolder();
  if (folder.empty()) return;
  std::FILE* file = std::fopen((folder + "/settings").c_str(), "r");
  if (!file) return;
  char line[128];
  while (std::fgets(line, sizeof line, file)) {
    line[std::strcspn(line, "\r\n")] = 0;
    if (std::strcmp(line, WholeWord) == 0) WholeScale = true;
    if (std::strcmp(line, SharpWord) == 0) WholeScale = false;
  }
  std::fclose(file);
}

bool MakeFolder(const std::string& folder) {
  // Makes each parent in turn, since mkdir creates one level: /home/u/.config/zarvok tries /home,
  // /home/u, /home/u/.config, then the whole path. Starting at 1 skips the leading slash, which
  // would give an empty name.
  for (size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}
}  // namespace

int TakeSettingsArguments(int count, char** arguments) {
  int kept = 0;
  // The file is read first so that the command line overrides it, for this run only: nothing is
  // written here.
  ReadSettingsFile();
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(arguments[i], "--whole-scale") == 0) {
      WholeScale = true;
    } else if (std::strcmp(arguments[i], "--sharp-scale") == 0) {
      WholeScale = false;
    } else {
      // kept never passes i, so the array is compacted in place: "--whole-scale", "a" becomes "a"
      // with a count of 1.
      arguments[kept++] = arguments[i];
    }
  }
  return kept;
}

bool SettingsWholeScale() { return WholeScale; }

void SettingsSetWholeScale(bool whole) {
  WholeScale = whole;
  const std::string folder = SettingsFolder();
  if (folder.empty() || !MakeFolder(folder)) return;
  // Written beside the old file and put in its place whole.
  const std::string path = folder + "/settings", fresh = path + ".new";
  std::FILE* file = std::fopen(fresh.c_str(), "w");
  if (!file) return;
  const bool written = std::fprintf(file, "%s\n", whole ? WholeWord : SharpWord) > 0;
  // Buffered output may fail only at fclose, so both results must be good before the rename
  // replaces the old settings.
  if (std::fclose(file) == 0 && written)
    std::rename(fresh.c_str(), path.c_str());
  else
    std::remove(fresh.c_str());
}
