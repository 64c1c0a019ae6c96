// The monkey's robot: random input, the way back to the main screen, the quit, and the checks
// of the screen, the windows and the cars along the way.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "app/main_screen.h"
#include "game/game_state.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"
#include "soak/monkey.h"
#include "soak/robot.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

std::string Reference;
uint64_t RunBudgetMs = 0;
Rng Monkey(0);

namespace {
constexpr uint64_t MaxPollGapMs = 60000;
constexpr uint64_t MaxWindDownMs = 30 * 60000;
constexpr int ParkX = 620, ParkY = 240;  // on the board, away from the left column

// The panels of the left column that never change: the title with its pillars, the column's
// bevelled edges, the strip below the button bar and main buttons 2 to 8.
struct Region {
  int x1, y1, x2, y2;
};
constexpr Region FixedRegions[] = {
    {0, 0, 99, 114},    {0, 0, 6, 479},     {93, 0, 99, 479},   {0, 472, 99, 479},
    {13, 341, 47, 377}, {13, 382, 47, 407}, {13, 412, 47, 431}, {13, 436, 47, 466},
    {52, 341, 86, 377}, {52, 382, 86, 422}, {52, 427, 86, 466},
};

std::string FixedPixels() {
  std::string pixels;
  for (const Region& r : FixedRegions)
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) pixels.push_back(static_cast<char>(VideoPixel(x, y)));
  return pixels;
}

std::string FirstDifference(const std::string& actual, const std::string& expected) {
  std::size_t i = 0;
  for (const Region& r : FixedRegions)
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x, ++i)
        if (i < actual.size() && i < expected.size() && actual[i] != expected[i])
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is colour " +
                 std::to_string(int(actual[i])) + ", not " + std::to_string(int(expected[i]));
  return "";
}

bool AtMainScreen() { return EventLoopIdle() && TopWindow == MainWindow; }
bool Parked() { return MouseX == ParkX && MouseY == ParkY; }

void Require(const std::string& fault) {
  if (!fault.empty()) Fail(fault);
}

void Append(const std::vector<ScriptEvent>& events) { HeadlessAppendEvents(events); }

// The robot's last actions, for failure reports.
std::vector<std::string> Actions;
std::size_t NextAction = 0;
constexpr std::size_t ActionsKept = 40;

std::string Where() {
  std::string top = "no window";
  if (TopWindow)
    top = "top (" + std::to_string(TopWindow->X1) + "," + std::to_string(TopWindow->Y1) + ")-(" +
          std::to_string(TopWindow->X2) + "," + std::to_string(TopWindow->Y2) + ")";
  return "at " + std::to_string(HeadlessClock()) + " ms, " + top +
         (EventLoopIdle() ? ", event loop" : ", in a screen") + ": ";
}

void Log(const std::string& action) {
  const std::string line = Where() + action;
  if (Actions.size() < ActionsKept)
    Actions.push_back(line);
  else
    Actions[NextAction] = line;
  NextAction = (NextAction + 1) % ActionsKept;
}

std::string LastActions() {
  std::string text = "last actions of the robot, oldest first:\n";
  for (std::size_t i = 0; i < Actions.size(); ++i)
    text += "  " + Actions[(NextAction + i) % Actions.size()] + "\n";
  return text;
}

std::string Point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// The reference run: the fresh main screen's fixed panels, written to a file.

void ReferenceRobot() {
  if (AtMainScreen()) {
    if (!Parked()) {
      Append({MoveEvent(ParkX, ParkY)});
      return;
    }
    WriteFile(ReferenceFile, FixedPixels());
    std::exit(0);
  }
  ClickArea* area = LastEnabledArea(TopWindow);
  if (area == nullptr) {
    Append({WaitEvent(1)});
    return;
  }
  const ScreenRect r = AreaOnScreen(TopWindow, area);
  Append(ClickAt((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2));
}

// The monkey: random input first, then the way back and the quit.

const char* const KeypadKeys[] = {
    "kp1",  "kp2",     "kp3",       "kp4",       "kp5",       "kp6",       "kp7",  "kp8",
    "kp9",  "kpenter", "up",        "down",      "left",      "right",     "home", "end",
    "pgup", "pgdn",    "shift+kp2", "shift+kp4", "shift+kp6", "shift+kp8", "enter"};
const char* const TypedKeys[] = {"esc",   "backspace", "space", "tab",
                                 "enter", "backspace", "esc",   "f1"};

enum class Phase { Random, WindDown, Quitting };

Phase State = Phase::Random;
bool CheckWanted = true;
bool WinnerSeen = false;
uint64_t WindDownStart = 0;

void CountWinner() {
  if (Winner == 0) {
    WinnerSeen = false;
  } else if (!WinnerSeen) {
    WinnerSeen = true;
    ++Stats.games;
    if (Winner <= SeatCount) ++Stats.wins[Winner];
  }
}

// The main screen's fixed panels compared with the fresh one's, the pointer parked first.
// Returns true while the check is still on its way (the pointer being parked).
bool ScreenCheck() {
  if (!Parked()) {
    Log("pointer parked for the screen check");
    Append({MoveEvent(ParkX, ParkY, static_cast<uint32_t>(Monkey.Below(200)))});
    return true;
  }
  const std::string difference = FirstDifference(FixedPixels(), Reference);
  if (!difference.empty()) Fail("back at the main screen, its fixed panels differ: " + difference);
  ++Stats.screenChecks;
  CheckWanted = false;
  return false;
}

void ClickInside(const ScreenRect& r, uint32_t delay) {
  const int x = Monkey.Between(r.x1, r.x2), y = Monkey.Between(r.y1, r.y2);
  Log("click " + Point(x, y));
  if (Monkey.Chance(10)) {
    // A press that slides off before it is let go.
    Append(
        {MoveEvent(x, y, delay), ButtonsEvent(1),
         MoveEvent(Monkey.Below(640), Monkey.Below(480), static_cast<uint32_t>(Monkey.Below(100))),
         ButtonsEvent(0)});
    return;
  }
  Append({MoveEvent(x, y, delay), ButtonsEvent(1, static_cast<uint32_t>(Monkey.Below(3) * 40)),
          ButtonsEvent(0, static_cast<uint32_t>(Monkey.Below(3) * 30))});
}

// A click on one of the buttons of a window: mostly the top one, the one modal screens read.
void ClickSomeButton(uint32_t delay) {
  const std::vector<WindowRecord*> windows = WindowStack();
  if (windows.empty()) return;
  WindowRecord* window =
      Monkey.Chance(75) ? windows.front() : windows[Monkey.Below(int(windows.size()))];
  std::vector<ClickArea*> areas;
  for (ClickArea* a = window->Areas; a; a = a->Next) areas.push_back(a);
  if (areas.empty()) {
    ClickInside({window->X1, window->Y1, window->X2, window->Y2}, delay);
    return;
  }
  ClickArea* area = areas[Monkey.Below(int(areas.size()))];
  // The die more often than the other main buttons, so that games go on.
  if (window == MainWindow && Monkey.Chance(30)) area = FindClickArea(MainWindow, 1);
  // The quit button ends the run when confirmed: pressed only now and then.
  if (window == MainWindow && area->Number == 8 && !Monkey.Chance(10))
    area = FindClickArea(MainWindow, static_cast<uint16_t>(Monkey.Between(1, 7)));
  if (area == nullptr) return;
  if (window == MainWindow) Log("main button " + std::to_string(area->Number));
  ClickInside(AreaOnScreen(window, area), delay);
}

void RightDrag(uint32_t delay) {
  int x = Monkey.Below(640), y = Monkey.Below(480);
  if (TopWindow && Monkey.Chance(60)) {
    x = Monkey.Between(TopWindow->X1, TopWindow->X2);
    y = Monkey.Between(TopWindow->Y1, TopWindow->Y2);
  }
  Log("right-button drag from " + Point(x, y));
  std::vector<ScriptEvent> events = {MoveEvent(x, y, delay), ButtonsEvent(2)};
  for (int n = Monkey.Between(1, 6); n > 0; --n) {
    x = std::clamp(x + Monkey.Between(-120, 120), 0, 639);
    y = std::clamp(y + Monkey.Between(-90, 90), 0, 479);
    events.push_back(MoveEvent(x, y, static_cast<uint32_t>(Monkey.Below(60))));
  }
  events.push_back(ButtonsEvent(0, static_cast<uint32_t>(Monkey.Below(60))));
  Append(events);
}

void Keys(const char* const* names, int count, int presses, uint32_t delay) {
  for (int n = 0; n < presses; ++n) {
    const char* name = names[Monkey.Below(count)];
    Log(std::string("key ") + name);
    Append(KeyEvents(name, delay));
    delay = static_cast<uint32_t>(Monkey.Below(120));
  }
}

void TypeText(int presses, uint32_t delay) {
  for (int n = 0; n < presses; ++n) {
    std::string key;
    const int pick = Monkey.Below(40);
    if (pick < 26)
      key = std::string(1, static_cast<char>('a' + pick));
    else if (pick < 36)
      key = std::string(1, static_cast<char>('0' + pick - 26));
    else
      key = TypedKeys[Monkey.Below(int(std::size(TypedKeys)))];
    Log("key " + key);
    Append(KeyEvents(key, delay));
    delay = static_cast<uint32_t>(Monkey.Below(150));
  }
}

void RandomInput() {
  const uint32_t delay = static_cast<uint32_t>(Monkey.Below(300));
  const int pick = Monkey.Below(100);
  if (pick < 45) {
    ClickSomeButton(delay);
  } else if (pick < 65) {
    ClickInside({0, 0, 639, 479}, delay);
  } else if (pick < 73) {
    RightDrag(delay);
  } else if (pick < 85) {
    Keys(KeypadKeys, int(std::size(KeypadKeys)), Monkey.Between(1, 8), delay);
  } else if (pick < 96) {
    TypeText(Monkey.Between(1, 10), delay);
  } else {
    const uint32_t pause = static_cast<uint32_t>(Monkey.Between(300, 5000));
    Log("a pause of " + std::to_string(pause) + " ms");
    Append({WaitEvent(pause)});
  }
}

// Back to the main screen: buttons let go, the screens' last buttons (OK, close, a car), now
// and then another button or Esc for a name being typed.
void WindDown() {
  if (HeadlessClock() - WindDownStart > MaxWindDownMs)
    Fail("the monkey found no way back to the main screen in 30 virtual minutes");
  if (MouseDriver.buttons != 0) {
    Append({ButtonsEvent(0, 50)});
    return;
  }
  if (MouseButtons & 1) {  // a keypad hold of the left button
    Log("key kp7 (the keypad's held left button let go)");
    Append(KeyEvents("kp7", 50));
    return;
  }
  if (MouseButtons & 2) {
    Log("key kp9 (the keypad's held right button let go)");
    Append(KeyEvents("kp9", 50));
    return;
  }
  if (AtMainScreen()) {
    if (CheckWanted || State == Phase::WindDown) {
      CheckWanted = true;
      if (ScreenCheck()) return;
    }
    State = Phase::Quitting;
    const ScreenRect quit = AreaOnScreen(MainWindow, FindClickArea(MainWindow, 8));
    ClickInside(quit, 200);
    return;
  }
  if (State == Phase::Quitting && SameRect(TopWindow, 152, 182, 588, 298) &&
      TopWindow->AreaCount == 2) {
    ClickInside(AreaOnScreen(TopWindow, FindClickArea(TopWindow, 1)), 200);  // OK: saved, ended
    return;
  }
  const std::vector<ClickArea*> areas = EnabledAreas(TopWindow);
  const int pick = Monkey.Below(100);
  if (areas.empty() || pick >= 90) {
    Log("key esc");
    Append(KeyEvents("esc", 100));
    return;
  }
  ClickArea* area = pick < 65 ? LastEnabledArea(TopWindow) : areas[Monkey.Below(int(areas.size()))];
  ClickInside(AreaOnScreen(TopWindow, area), 100);
}

void MonkeyRobot() {
  ++Stats.robotSteps;
  const uint64_t gap = HeadlessTakeLongestPollGap();
  if (gap > Stats.longestPollGapMs) Stats.longestPollGapMs = gap;
  if (gap > MaxPollGapMs) Fail("no input poll for " + std::to_string(gap) + " virtual ms");
  Require(WindowStackFault());
  Require(CarFault(AtMainScreen()));
  CountWinner();

  if (State == Phase::Random && HeadlessClock() >= RunBudgetMs) {
    State = Phase::WindDown;
    WindDownStart = HeadlessClock();
  }
  if (State != Phase::Random) {
    WindDown();
    return;
  }
  if (AtMainScreen() && (CheckWanted || Monkey.Chance(3))) {
    CheckWanted = true;
    if (ScreenCheck()) return;
  }
  RandomInput();
}

// The help window is the one screen that stays open while the game goes on.
bool HelpWindow(const WindowRecord* w) {
  return SameRect(w, 140, 100, 600, 200) || SameRect(w, 140, 200, 600, 390);
}

void AfterMove() {
  ++Stats.moves;
  Log("a move of seat " + std::to_string(CurrentPlayer) + " ended");
  Require(CarFault(true));
  Require(WindowStackFault());
  for (const WindowRecord* w = TopWindow; w && w != MainWindow; w = w->Below)
    if (!HelpWindow(w)) Fail("a move ended with a window other than help over the main screen");
}
}  // namespace

void StartMonkeyRun(uint32_t seed, uint64_t budgetMs) {
  Monkey = Rng(seed);
  RunBudgetMs = budgetMs;
}

void MonkeyReferenceRobot() { ReferenceRobot(); }
void MonkeyInputRobot() { MonkeyRobot(); }
void MonkeyMoveEnded() { AfterMove(); }
std::string MonkeyLastActions() { return LastActions(); }
