// Long-run support: input robots' events, checks of the program's state, and one program run
// in a child process on the headless backend.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/headless/headless.h"

struct WindowRecord;
struct ClickArea;

// A small seeded generator (splitmix64): the same seed gives the same stream everywhere.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed) {}
  uint64_t Next();
  int Below(int n);                // 0..n-1
  int Between(int low, int high);  // low..high
  bool Chance(int percent);
};

// Events for HeadlessAppendEvents; delayMs is the virtual time before the first one.
std::vector<ScriptEvent> ClickAt(int x, int y, uint32_t delayMs = 0);
std::vector<ScriptEvent> KeyEvents(const std::string& name, uint32_t delayMs = 0);
ScriptEvent MoveEvent(int x, int y, uint32_t delayMs = 0);
ScriptEvent ButtonsEvent(uint16_t buttons, uint32_t delayMs = 0);
// Nothing happens for delayMs: the buttons stay as they are.
ScriptEvent WaitEvent(uint32_t delayMs);

// The screen rectangle of a click area (corners included).
struct ScreenRect {
  int x1, y1, x2, y2;
};
ScreenRect AreaOnScreen(const WindowRecord* window, const ClickArea* area);
// The enabled click area with the highest number (the last added), nil when none.
ClickArea* LastEnabledArea(WindowRecord* window);
std::vector<ClickArea*> EnabledAreas(WindowRecord* window);
std::vector<WindowRecord*> WindowStack();  // from the top down
bool SameRect(const WindowRecord* window, int x1, int y1, int x2, int y2);

// What is unsound, or "" when all is well:
// the window chain, each window's rectangle and click areas (counted, numbered 1..AreaCount,
// inside the window), the main screen's window on the stack with its eight buttons;
std::string WindowStackFault();
// race wins not below 0 and, while a game is in progress, every car on a position of its own
// seat (its starting hole or 5..72) and, once a move has ended, no two cars on one hole.
std::string CarFault(bool moveEnded);
// The cars and the turn, for a failure report.
std::string GameDump();

// What a child run reports back to its parent when it ends (any way it ends).
struct RunStats {
  uint64_t clockMs = 0;     // virtual time of the run
  uint64_t robotSteps = 0;  // calls of the robot
  uint64_t longestPollGapMs = 0;
  uint64_t games = 0;  // games played to their end
  uint64_t moves = 0;  // EndTurn calls
  uint64_t races = 0;  // drag race screens seen (opening races included)
  uint64_t freeRides = 0;
  uint64_t screenChecks = 0;
  uint64_t wins[5] = {0, 0, 0, 0, 0};
};
extern RunStats Stats;

// Ends the run as failed (exit code 3) with the message and the state of the game.
[[noreturn]] void Fail(const std::string& message);
// Extra text for failure reports (the game or run being played), and more of it from the
// robot when set (its last actions).
extern std::string FailureContext;
extern std::string (*FailureDetails)();

struct ChildResult {
  bool exited = false;  // ended through exit (not a signal)
  int code = -1;        // the exit code, or the signal number
  std::string out;      // the program's standard output
  std::string err;      // standard error: robot failures, sanitizer reports
  bool haveStats = false;
  RunStats stats;
};

// Runs the whole program in a child process in `folder`, with the random generator seeded
// with `seed`, driven by `robot` (installed as OnScriptEnd before the program starts) and
// killed after `wallSeconds` of real time.
ChildResult RunProgram(const std::string& folder, uint32_t seed, ScriptEndProc robot,
                       unsigned wallSeconds);
// The same in two halves, for runs side by side: the child's process id (below 0: no child),
// and the result from the status waitpid gave for it.
int StartProgram(const std::string& folder, uint32_t seed, ScriptEndProc robot,
                 unsigned wallSeconds);
ChildResult CollectProgram(const std::string& folder, int status);

// A fresh folder under $TMPDIR (or /tmp) and its removal.
std::string MakeRunFolder(const std::string& prefix);
void RemoveFolder(const std::string& folder);
void WriteFile(const std::string& path, const std::string& bytes);
