// Long-run support: robot events, state checks and child-process runs of the program.
#include "soak/robot.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/main_screen.h"
#include "app/zarvok_main.h"
#include "game/board.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "ui/click_areas.h"
#include "ui/windows.h"

// Builds scripted input events, checks the window stack and car positions for faults, and runs the
// program in a forked child process. The state checks return a text, empty when nothing is wrong,
// and leave it to the caller to pass that text to Fail. In the child, RunChild registers SendStats
// before the program starts, so Fail's exit still saves Stats to a file. The parent first waits
// for the child, then CollectProgram reads that file and the captured output from the run's
// folder.
RunStats Stats;
std::string FailureContext;
std::string (*FailureDetails)() = nullptr;

uint64_t Rng::Next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// For n of 0 or less the result is 0 and the state does not advance; otherwise one number of the
// stream is used up.
int Rng::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
// Between(1, 25) adds Below(25), which is 0..24, to 1. A high below low gives low.
int Rng::Between(int low, int high) { return low + Below(high - low + 1); }
bool Rng::Chance(int percent) { return Below(100) < percent; }

ScriptEvent MoveEvent(int x, int y, uint32_t delayMs) {
  ScriptEvent e;
  e.kind = ScriptEventKind::Move;
  e.x = x;
  e.y = y;
  e.delayMs = delayMs;
  return e;
}

ScriptEvent ButtonsEvent(uint16_t buttons, uint32_t delayMs) {
  ScriptEvent e;
  e.kind = ScriptEventKind::Buttons;
  e.buttons = buttons;
  e.delayMs = delayMs;
  return e;
}

// The button state is read when the event is built, not when it is played, so button events still
// queued at that moment are not taken into account.
ScriptEvent WaitEvent(uint32_t delayMs) { return ButtonsEvent(MouseDriver.buttons, delayMs); }

// The delay belongs to the move alone; press and release follow with no delay of their own.
std::vector<ScriptEvent> ClickAt(int x, int y, uint32_t delayMs) {
  return {MoveEvent(x, y, delayMs), ButtonsEvent(1), ButtonsEvent(0)};
}

std::vector<ScriptEvent> KeyEvents(const std::string& name, uint32_t delayMs) {
  std::vector<uint8_t> codes;
  if (!KeyScanCodes(name, codes)) Fail("the robot asked for an unknown key " + name);
  std::vector<ScriptEvent> events;
  for (uint8_t code : codes) {
    ScriptEvent e;
    e.kind = ScriptEventKind::ScanCode;
    e.code = code;
    // Only the first scan code carries the delay, so the codes of one key follow each other
    // without a pause.
    e.delayMs = events.empty() ? delayMs : 0;
    events.push_back(e);
  }
  return events;
}

// Area corners are relative to the window's top left corner: an area starting at (10,20) in a
// window at (302,299) starts at (312,319) on the screen.
ScreenRect AreaOnScreen(const WindowRecord* window, const ClickArea* area) {
  return {window->X1 + area->X1, window->Y1 + area->Y1, window->X1 + area->X2,
          window->Y1 + area->Y2};
}

ClickArea* LastEnabledArea(WindowRecord* window) {
  ClickArea* best = nullptr;
  for (ClickArea* a = window ? window->Areas : nullptr; a; a = a->Next)
    if (a->Enabled && (best == nullptr || a->Number > best->Number)) best = a;
  return best;
}

std::vector<ClickArea*> EnabledAreas(WindowRecord* window) {
  std::vector<ClickArea*> areas;
  for (ClickArea* a = window ? window->Areas : nullptr; a; a = a->Next)
    if (a->Enabled) areas.push_back(a);
  return areas;
}

std::vector<WindowRecord*> WindowStack() {
  std::vector<WindowRecord*> windows;
  // The limit ends the walk when the Below links form a loop. GameDump needs this, because it also
  // runs when WindowStackFault has just found a broken chain.
  for (WindowRecord* w = TopWindow; w && windows.size() < 1000; w = w->Below) windows.push_back(w);
  return windows;
}

bool SameRect(const WindowRecord* window, int x1, int y1, int x2, int y2) {
  return window && window->X1 == x1 && window->Y1 == y1 && window->X2 == x2 && window->Y2 == y2;
}

namespace {
constexpr int MaxWindows = 40;  // the deepest stack a screen builds is far below this
constexpr int MaxAreas = 32;    // the most buttons of one window (the options panel) is 10

std::string WindowName(const WindowRecord* w, int depth) {
  std::ostringstream s;
  s << "window " << depth << " from the top (" << w->X1 << "," << w->Y1 << ")-(" << w->X2 << ","
    << w->Y2 << ")";
  return s.str();
}

std::string AreaFault(const WindowRecord* w) {
  int count = 0;
  // With AreaCount 3 the list must read 3, 2, 1; a gap, a duplicate or a wrong order shows at the
  // first number that differs.
  uint16_t expected = w->AreaCount;
  for (const ClickArea* a = w->Areas; a; a = a->Next) {
    if (++count > MaxAreas) return "more than " + std::to_string(MaxAreas) + " click areas";
    // The list runs from the area added last: numbers AreaCount, AreaCount - 1, ... 1.
    if (a->Number != expected)
      return "area numbered " + std::to_string(a->Number) + " where " + std::to_string(expected) +
             " belongs";
    --expected;
    // The corners are relative, so they are held against the window's extent: in a window from x
    // 302 to 438, X2 may be at most 136.
    if (a->X1 > a->X2 || a->Y1 > a->Y2 || a->X2 > w->X2 - w->X1 || a->Y2 > w->Y2 - w->Y1)
      return "area " + std::to_string(a->Number) + " (" + std::to_string(a->X1) + "," +
             std::to_string(a->Y1) + ")-(" + std::to_string(a->X2) + "," + std::to_string(a->Y2) +
             ") reaches outside the window";
  }
  // Catches a list that stops early: with AreaCount 3, the areas 3 and 2 pass the numbering but
  // count only 2.
  if (count != w->AreaCount)
    return "AreaCount " + std::to_string(w->AreaCount) + " but " + std::to_string(count) +
           " areas in the list";
  return "";
}

bool SeatPresent(int seat) { return Players[seat].Type != PlayerType::Empty; }
}  // namespace

// Walks from the top down and reports the first fault found. Each window's Above must be the
// window just visited, and null for the top one.
std::string WindowStackFault() {
  int depth = 0;
  bool mainFound = false;
  const WindowRecord* above = nullptr;
  for (const WindowRecord* w = TopWindow; w; w = w->Below) {
    if (++depth > MaxWindows) return "more than " + std::to_string(MaxWindows) + " windows";
    if (w->Above != above) return WindowName(w, depth) + ": its Above link is wrong";
    if (w->X1 > w->X2 || w->Y1 > w->Y2 || w->X2 > 639 || w->Y2 > 479)
      return WindowName(w, depth) + ": not a rectangle on the screen";
    const std::string areas = AreaFault(w);
    if (!areas.empty()) return WindowName(w, depth) + ": " + areas;
    if (w == MainWindow) mainFound = true;
    above = w;
  }
  // Without a main window, the two checks on it are skipped.
  if (MainWindow != nullptr) {
    if (!mainFound) return "the main screen's window is not on the stack";
    if (MainWindow->AreaCount != 8)
      return "the main screen's window has " + std::to_string(MainWindow->AreaCount) +
             " click areas, not 8";
  }
  return "";
}

std::string CarFault(bool moveEnded) {
  for (int s = 1; s <= SeatCount; ++s)
    for (int k = 1; k <= CarsPerSeat; ++k) {
      // The first index is the car and the second the seat. RaceWins below is indexed by seat and
      // then by car, counted from 0.
      const int p = CarPositions[k][s];
      // Between games the positions are whatever the last game or the file left.
      if (CurrentPlayer != 0 && p != k && (p < FirstTrackPosition || p > MiddlePosition))
        return "car " + std::to_string(k) + " of seat " + std::to_string(s) + " on position " +
               std::to_string(p);
      if (Players[s].RaceWins[k - 1] < 0)
        return "car " + std::to_string(k) + " of seat " + std::to_string(s) + " has " +
               std::to_string(Players[s].RaceWins[k - 1]) + " race wins";
    }
  // Sharing a hole counts as a fault only after a finished move in a running game, so calls made
  // in the middle of a move stop here.
  if (!moveEnded || CurrentPlayer == 0) return "";
  for (int s = 1; s <= SeatCount; ++s)
    for (int k = 1; k <= CarsPerSeat; ++k)
      for (int t = s; t <= SeatCount; ++t)
        for (int j = t == s ? k + 1 : 1; j <= CarsPerSeat; ++j) {
          if (!SeatPresent(s) || !SeatPresent(t)) continue;
          // Holes are compared through CarEntry because position numbers repeat between seats: car
          // 1 of every seat starts on position 1.
          if (std::strcmp(CarEntry(s, k), CarEntry(t, j)) == 0)
            return "car " + std::to_string(k) + " of seat " + std::to_string(s) + " and car " +
                   std::to_string(j) + " of seat " + std::to_string(t) + " share hole " +
                   CarEntry(s, k);
        }
  return "";
}

std::string GameDump() {
  std::ostringstream out;
  out << "CurrentPlayer " << int(CurrentPlayer) << ", Winner " << int(Winner) << ", Die "
      << int(Die) << ", DragRaceOption " << int(DragRaceOption) << ", DelayFactor " << DelayFactor
      << ", virtual time " << HeadlessClock() << " ms\n";
  for (int seat = 1; seat <= SeatCount; ++seat) {
    out << "  seat " << seat << " type " << static_cast<int>(Players[seat].Type) << ": positions";
    for (int k = 1; k <= CarsPerSeat; ++k) out << ' ' << CarPositions[k][seat];
    out << ", race wins";
    for (int k = 1; k <= CarsPerSeat; ++k) out << ' ' << Players[seat].RaceWins[k - 1];
    out << '\n';
  }
  out << "  windows (top first):";
  for (const WindowRecord* w : WindowStack())
    out << " (" << w->X1 << "," << w->Y1 << ")-(" << w->X2 << "," << w->Y2 << ")/" << w->AreaCount;
  return out.str();
}

void Fail(const std::string& message) {
  // The temporary strings live until the call to fprintf ends, so their c_str pointers stay valid
  // while it prints. In a child run this text lands in program.err and reaches the parent as
  // ChildResult::err.
  std::fprintf(stderr, "FAILED: %s\n%s%s%s\n%s", message.c_str(), FailureContext.c_str(),
               FailureContext.empty() ? "" : "\n", GameDump().c_str(),
               FailureDetails ? FailureDetails().c_str() : "");
  std::fflush(stderr);
  // std::exit, unlike _Exit, runs the atexit handlers, so a failed run still delivers its
  // statistics.
  std::exit(3);
}

namespace {
// Runs at exit in the child, whose current folder is the run folder. The raw bytes can be read
// back because parent and child are the same program with the same RunStats layout. A child ended
// by a signal never gets here and leaves no file.
void SendStats() {
  Stats.clockMs = HeadlessClock();
  std::FILE* file = std::fopen("robot.stats", "wb");
  if (!file) return;
  std::fwrite(&Stats, sizeof Stats, 1, file);
  std::fclose(file);
}

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void RunChild(const std::string& folder, uint32_t seed, ScriptEndProc robot,
                           unsigned wallSeconds) {
  // Changing folder first makes the relative file names below land in the run folder. Until the
  // output is redirected, failures leave through _Exit with code 4, which skips the handlers and
  // buffers inherited from the parent.
  if (::chdir(folder.c_str()) != 0) std::_Exit(4);
  const int out = ::open("program.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open("program.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0) std::_Exit(4);
  ::dup2(out, 1);
  ::dup2(err, 2);
  ::close(out);
  ::close(err);
  ::unlink("robot.stats");
  ::alarm(wallSeconds);
  std::atexit(SendStats);
  const char* const noParameters[] = {nullptr};
  SetProgramParameters(0, noParameters, "Zarvok.exe");
  PlatformStartup(true);
  RandSeed = seed;
  FixedSeed = true;
  // The robot must be in place before the start, since the script given to HeadlessStart is empty
  // and the input has to come from the robot.
  OnScriptEnd = robot;
  HeadlessStart({});
  ZarvokMain();
}
}  // namespace

int StartProgram(const std::string& folder, uint32_t seed, ScriptEndProc robot,
                 unsigned wallSeconds) {
  // Text still buffered at the fork would be copied into the child and written a second time when
  // it exits.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid == 0) RunChild(folder, seed, robot, wallSeconds);
  return pid;
}

// Call this only after the child has been waited for, when its files are complete.
ChildResult CollectProgram(const std::string& folder, int status) {
  ChildResult result;
  result.exited = WIFEXITED(status);
  // Fail gives exited true with code 3; running out of wall time gives exited false with the
  // number of SIGALRM.
  result.code = result.exited ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? WTERMSIG(status) : -1);
  const std::string bytes = ReadAll(folder + "/robot.stats");
  // A missing or partly written file has another size, so haveStats stays false and the counters
  // stay 0.
  if (bytes.size() == sizeof(RunStats)) {
    std::memcpy(&result.stats, bytes.data(), sizeof(RunStats));
    result.haveStats = true;
  }
  result.out = ReadAll(folder + "/program.out");
  result.err = ReadAll(folder + "/program.err");
  return result;
}

ChildResult RunProgram(const std::string& folder, uint32_t seed, ScriptEndProc robot,
                       unsigned wallSeconds) {
  const int pid = StartProgram(folder, seed, robot, wallSeconds);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
    ChildResult failed;
    failed.err = "the child process could not be started";
    return failed;
  }
  return CollectProgram(folder, status);
}

std::string MakeRunFolder(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs a writable buffer with a closing zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  return buffer.data();
}

void RemoveFolder(const std::string& folder) {
  std::error_code ignored;
  // With the error_code overload, a folder that is missing or cannot be removed raises no
  // exception.
  std::filesystem::remove_all(folder, ignored);
}

// Replaces an existing file. The folder must already exist, as ofstream does not create it.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}
