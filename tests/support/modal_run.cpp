// Test support: in-process runs of modal screens, with a snapshot at every wait for input.
#include "support/modal_run.h"

#include <stdexcept>

#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

// Runs a modal screen on a chain of scripts by hooking OnScriptEnd. When a script is used up,
// NextAtEnd takes a Snapshot, keeps the session's tones and time, and either starts the next
// script or throws RunStopped, which unwinds the screen back into RunModal. The file-level
// pointers refer to RunModal's own result and its caller's scripts, so they are valid only during
// a run and runs cannot be nested.
struct RunStopped {};

ModalRun* Current = nullptr;
const std::vector<std::string>* Scripts = nullptr;
std::size_t NextScript = 0;
uint64_t ClockBefore = 0;

std::vector<ScriptEvent> Parse(const std::string& script) {
  ScriptParseResult parsed = ParseScript(script);
  if (!parsed.error.empty()) throw std::runtime_error("bad test script: " + parsed.error);
  return std::move(parsed.events);
}

// Keeps the tones and the time of the session that is about to be replaced.
void KeepSession() {
  const std::vector<ToneRecord>& tones = HeadlessTones();
  for (ToneRecord tone : tones) {
    // Tone times count from the start of their own session. If the earlier sessions took 300 ms, a
    // tone at 50 is kept as 350.
    tone.startMs += ClockBefore;
    tone.endMs += ClockBefore;
    Current->tones.push_back(tone);
  }
  ClockBefore += HeadlessClock();
}

WaitSnapshot Snapshot() {
  WaitSnapshot s;
  s.pointerShown = PointerShown != 0;
  s.mouseX = MouseX;
  s.mouseY = MouseY;
  // The pointer is taken off before the copy and put back after it, so its pixels never hide what
  // a test compares.
  if (s.pointerShown) HideMouse();
  s.screen = CopyScreen();
  if (s.pointerShown) ShowMouse();
  if (TopWindow) {
    s.hasWindow = true;
    s.x1 = TopWindow->X1;
    s.y1 = TopWindow->Y1;
    s.x2 = TopWindow->X2;
    s.y2 = TopWindow->Y2;
    s.movable = TopWindow->Movable;
    for (uint16_t n = 1; n <= TopWindow->AreaCount; ++n)
      if (const ClickArea* a = FindClickArea(TopWindow, n))
        s.areas.push_back({a->Number, a->X1, a->Y1, a->X2, a->Y2, a->Enabled});
  }
  s.clock = ClockBefore + HeadlessClock();
  return s;
}

void NextAtEnd() {
  // The snapshot comes before KeepSession, which adds the session's time to ClockBefore; the other
  // way round, that time would count twice in the snapshot's clock.
  Current->waits.push_back(Snapshot());
  KeepSession();
  if (NextScript >= Scripts->size()) throw RunStopped{};
  HeadlessStart(Parse((*Scripts)[NextScript++]));
}

}  // namespace

ModalRun RunModal(const std::vector<std::string>& scripts, const std::function<void()>& screen) {
  ModalRun run;
  Current = &run;
  Scripts = &scripts;
  NextScript = 0;
  ClockBefore = 0;
  const ScriptEndProc before = OnScriptEnd;
  OnScriptEnd = NextAtEnd;
  // With no scripts an empty session is started, so the first wait is still recorded before the
  // run stops.
  HeadlessStart(scripts.empty() ? std::vector<ScriptEvent>{} : Parse(scripts[NextScript++]));
  try {
    screen();
    run.finished = true;
    // A screen that returns by itself leaves its last session unkept; a stopped one was already
    // kept by NextAtEnd before the throw.
    KeepSession();
  } catch (const RunStopped&) {
  }
  OnScriptEnd = before;
  Current = nullptr;
  Scripts = nullptr;
  run.clock = ClockBefore;
  return run;
}

testing::AssertionResult FixedWindowAt(const WaitSnapshot& wait, int x1, int y1, int x2, int y2) {
  // A snapshot without a window keeps movable at 1, so it fails here whatever the coordinates.
  if (wait.x1 == x1 && wait.y1 == y1 && wait.x2 == x2 && wait.y2 == y2 && wait.movable == 0)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the top window is " << wait.x1 << "," << wait.y1 << " - " << wait.x2 << "," << wait.y2
         << (wait.movable == 0 ? ", fixed" : ", movable") << "; expected " << x1 << "," << y1
         << " - " << x2 << "," << y2 << ", fixed";
}

testing::AssertionResult AreaAt(const AreaSnapshot& area, int x1, int y1, int x2, int y2) {
  if (area.x1 == x1 && area.y1 == y1 && area.x2 == x2 && area.y2 == y2)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "area " << area.number << " is " << area.x1 << "," << area.y1 << " - " << area.x2 << ","
         << area.y2 << "; expected " << x1 << "," << y1 << " - " << x2 << "," << y2;
}

std::string ClickIn(int x1, int y1, int x2, int y2) {
  // Integer division rounds down for these coordinates: 10 to 15 gives 12, still inside the
  // rectangle.
  return "click " + std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2) + "\n";
}
