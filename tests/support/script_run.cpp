// Test support: runs the script runner as a user would and collects its results.
#include "support/script_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/video.h"

namespace {
// Inside single quotes the shell takes everything literally except the quote itself, which is
// therefore closed, escaped and opened again: it's becomes 'it'\''s'. The result can be quoted
// once more, as RunScript does with its whole command line.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// A file that cannot be opened gives an empty string, so callers cannot tell it from an empty
// file; HasFile can.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string NewFolder() {
  std::string base = std::string(ZARVOK_BINARY_DIR) + "/test-runs";
  std::system(("mkdir -p " + Quote(base)).c_str());
  std::string pattern = base + "/run-XXXXXX";
  // mkdtemp writes the final name over the X characters, so it needs a writable buffer with its
  // own terminating zero.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  return buf.data();
}
}  // namespace

// Corners are included, so columns 3 to 5 count as three. The pixels are read without a bounds
// check: call it on a valid screen only.
bool Screen::Filled(int x1, int y1, int x2, int y2, int colour) const {
  return Count(x1, y1, x2, y2, colour) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

int Screen::Count(int x1, int y1, int x2, int y2, int colour) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += At(x, y) == colour;
  return n;
}

Screen ScriptRun::Shot(const std::string& name) const {
  Screen screen;
  std::vector<uint8_t> pixels(640 * 480);
  // The pixels are handed over only after a successful read; otherwise the screen stays empty and
  // Valid() is false.
  if (ReadIndexedPng((dir + "/" + name).c_str(), pixels.data())) screen.pixels = std::move(pixels);
  return screen;
}

// The next file name comes from the number of frames read so far: 00000.png, 00001.png and so on.
// The first missing or unreadable picture ends the list, even if later ones exist.
std::vector<Screen> ScriptRun::Frames(const std::string& folder) const {
  std::vector<Screen> frames;
  for (;;) {
    char name[16];
    std::snprintf(name, sizeof name, "%05zu.png", frames.size());
    Screen frame = Shot(folder + "/" + name);
    if (!frame.Valid()) return frames;
    frames.push_back(std::move(frame));
  }
}

std::string ScriptRun::File(const std::string& name) const { return ReadAll(dir + "/" + name); }

bool ScriptRun::HasFile(const std::string& name) const {
  return ::access((dir + "/" + name).c_str(), F_OK) == 0;
}

ScriptRun RunScript(const std::string& script, const RunOptions& options) {
  ScriptRun run;
  run.dir = NewFolder();
  WriteAll(run.dir + "/test.zs", script);
  for (const auto& [name, bytes] : options.files) WriteAll(run.dir + "/" + name, bytes);
  // The prefix goes in unquoted so that the shell runs it as commands, while paths and options are
  // quoted. After the cd, the script, the tones and both outputs can be named relative to the new
  // folder.
  std::string command = "cd " + Quote(run.dir) + " && " + options.shellPrefix + " " +
                        Quote(ZARVOK_SCRIPT_BIN) + " --tones tones.txt";
  if (options.seed >= 0) command += " --seed " + std::to_string(options.seed);
  for (const auto& o : options.runnerOptions) command += " " + Quote(o);
  command += " test.zs";
  for (const auto& p : options.programParameters) command += " " + Quote(p);
  command += " > stdout.txt 2> stderr.txt";
  const int status = std::system(("bash -c " + Quote(command)).c_str());
  // A run ended by a signal is reported the shell's way, as 128 plus the signal number: 137 for
  // signal 9.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadAll(run.dir + "/stdout.txt");
  run.err = ReadAll(run.dir + "/stderr.txt");
  std::istringstream tones(ReadAll(run.dir + "/tones.txt"));
  Tone t{};
  while (tones >> t.startMs >> t.hz >> t.endMs) run.tones.push_back(t);
  return run;
}

// The setup text is followed directly by setpriv when the tests run as root, so it must end with a
// separator such as a semicolon.
std::string AsOrdinaryUser(const std::string& setup) {
  const std::string outputs =
      "touch stdout.txt stderr.txt tones.txt; chmod 666 stdout.txt stderr.txt tones.txt; "
      "chmod 777 .;";
  if (::geteuid() != 0) return outputs + setup;
  return outputs + setup + " setpriv --reuid=65534 --regid=65534 --clear-groups";
}

// The bind mount keeps the real folder reachable once the tmpfs covers it. The second cd is needed
// because the shell would otherwise still stand in the covered folder. The kept names are bound
// after the copy, when their mount points exist, and before the filler takes the remaining room.
// They are pasted in unquoted, so they must be plain words.
std::string OnAFullDisk(const std::vector<std::string>& keep) {
  std::string binds;
  for (const std::string& name : keep)
    binds += "mount --bind \"$real\"/" + name + " " + name + " || exit 3; ";
  const std::string inside =
      "real=$(mktemp -d) && mount --bind . \"$real\" && mount -t tmpfs -o size=256k tmpfs . && "
      "cd \"$PWD\" && cp -a \"$real\"/. . || { echo cannot make a full disk >&2; exit 3; }; " +
      binds +
      "cat /dev/zero > filler 2>/dev/null; "
      "\"$0\" \"$@\"; status=$?; "
      "cp zarvok.usr zarvok.hgh \"$real\"/ 2>/dev/null; exit $status";
  // Mounting needs root rights; for other users -r maps them to root inside a new user namespace.
  const std::string unshare = ::geteuid() == 0 ? "unshare -m" : "unshare -rm";
  return "touch tones.txt; " + unshare + " sh -c " + Quote(inside);
}

std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
