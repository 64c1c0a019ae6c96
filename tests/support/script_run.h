// Runs zarvok-script in a fresh folder for a test, and reads back what a user would see.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Tone {
  uint64_t startMs;
  unsigned hz;
  uint64_t endMs;
  bool operator==(const Tone&) const = default;
};

struct Screen {
  std::vector<uint8_t> pixels;  // 640 x 480 colour numbers; empty when the shot is missing
  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * 640 + x]; }
  bool Valid() const { return pixels.size() == 640u * 480u; }
  // True when every pixel of the rectangle (corners included) has the colour.
  bool Filled(int x1, int y1, int x2, int y2, int colour) const;
  // The number of pixels of the rectangle that have the colour.
  int Count(int x1, int y1, int x2, int y2, int colour) const;
};

struct RunOptions {
  long long seed = 1;                          // < 0: no --seed
  std::vector<std::string> runnerOptions;      // e.g. "--no-display"
  std::vector<std::string> programParameters;  // e.g. "/NOMOUSE"
  std::map<std::string, std::string> files;    // files put into the folder first
  std::string shellPrefix;                     // e.g. "ulimit -f 1;" before the runner
};

struct ScriptRun {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
  std::string dir;  // the folder it ran in
  std::vector<Tone> tones;
  Screen Shot(const std::string& name) const;
  // The frames the runner's --frames wrote into the folder, in their order.
  std::vector<Screen> Frames(const std::string& folder) const;
  std::string File(const std::string& name) const;  // the bytes of a file it left ("" if none)
  bool HasFile(const std::string& name) const;
};

ScriptRun RunScript(const std::string& script, const RunOptions& options = {});

// A shell prefix that runs the program as an ordinary user after the setup commands (run first,
// as the test's own user), so that file permissions hold also when the tests run as root. The
// runner's own output files exist beforehand, since the folder may not take new ones.
std::string AsOrdinaryUser(const std::string& setup);

// A shell prefix that runs the program on a disk with no room left: its folder is copied onto a
// small memory file system (mounted in a mount namespace of its own, as root or in a user
// namespace), which is then filled up. The names in keep (files or folders already in the
// folder, the runner's own outputs) stay on the real disk; the game files come back to the
// folder afterwards. Where no such disk can be made, the run ends with exit code 3 and says why.
std::string OnAFullDisk(const std::vector<std::string>& keep);

// Helpers for building scripts.
std::string Click(int x, int y);
