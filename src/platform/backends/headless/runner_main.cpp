// zarvok-script: runs the whole program headless from a script on a virtual clock.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/zarvok_main.h"
#include "platform/backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/dos.h"
#include "platform/random.h"

namespace {
int Usage(const char* message) {
  std::fprintf(stderr,
               "zarvok-script: %s\n"
               "usage: zarvok-script [--seed N] [--tones FILE] [--frames DIR] [--no-display]\n"
               "                     [--no-mouse-driver] SCRIPT [program parameters...]\n",
               message);
  return 2;
}
}  // namespace

// Options come first and end at the first word that does not start with "--". That word is the
// script, and the words after it become the program's own parameters. A bad option or script
// returns 2 before PlatformStartup is reached.
int main(int argc, char** argv) {
  bool mouseDriver = true;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string option = argv[i];
    if (option == "--seed" || option == "--tones" || option == "--frames") {
      if (i + 1 >= argc) return Usage((option + " needs a value").c_str());
      // The value is stepped over here, so the loop's own ++i lands on the next option. A value
      // may itself start with "--".
      const std::string value = argv[++i];
      if (option == "--tones") {
        Headless.tonesFile = value;
        continue;
      }
      if (option == "--frames") {
        std::error_code error;
        std::filesystem::create_directories(value, error);
        // The result of create_directories is not looked at: what counts is that the folder exists
        // afterwards, so one that was already there will do.
        if (value.empty() || !std::filesystem::is_directory(value, error))
          return Usage(("cannot make the folder " + value).c_str());
        Headless.framesDir = value;
        continue;
      }
      // Only --seed gets this far, as the other two options have continued.
      if (!FixSeed(value.c_str())) return Usage("--seed needs a number from 0 to 4294967295");
    } else if (option == "--no-display") {
      Headless.displayAvailable = false;
    } else if (option == "--no-mouse-driver") {
      mouseDriver = false;
    } else {
      return Usage(("unknown option " + option).c_str());
    }
  }
  if (i >= argc) return Usage("no script given");
  const char* scriptPath = argv[i++];
  // Binary mode passes the bytes on unchanged; ParseScript itself drops the carriage return of a
  // CR LF line end.
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "zarvok-script: cannot read %s\n", scriptPath);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  ScriptParseResult script = ParseScript(text.str());
  if (!script.error.empty()) {
    std::fprintf(stderr, "%s:%d: %s\n", scriptPath, script.errorLine, script.error.c_str());
    return 2;
  }
  // A whole game sounds thousands of tones; without a file to write them to, none is kept.
  Headless.keepTones = !Headless.tonesFile.empty();
  // i is already past the script's name, so the count is 0 when no parameters follow.
  SetProgramParameters(argc - i, argv + i, "Zarvok.exe");
  PlatformStartup(mouseDriver);
  HeadlessStart(std::move(script.events));
  ZarvokMain();
}
