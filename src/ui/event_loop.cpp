// Press tracking with the pushed-in area frame, the one-shot poll of dialogs and the
// program's endless event loop.
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
constexpr uint16_t LeftOnly = 1, RightOnly = 2;

struct EventLoopState {
  ClickHandler BreakHandler = NullHandler;
  void (*EventLoopRest)() = nullptr;
  bool LoopRunning = false;  // RunEventLoop has started
  int HandlerDepth = 0;      // handlers running now; modal loops run inside them
  // Buttons already down when the window on top opened or the last handler returned: that
  // press was meant for something else, so it counts only once it has been let go.
  uint16_t StaleButtons = 0;
};
EventLoopState EventLoop;
}  // namespace

ClickHandler& BreakHandler = EventLoop.BreakHandler;
void (*&EventLoopRest)() = EventLoop.EventLoopRest;

namespace {

// The buttons of a poll that belong to presses begun since then.
uint16_t FreshButtons(uint16_t buttons) {
  EventLoop.StaleButtons &= buttons;
  return static_cast<uint16_t>(buttons & ~EventLoop.StaleButtons);
}

uint16_t CallHandler(ClickHandler handler, WindowRecord* window, ClickArea* area) {
  ++EventLoop.HandlerDepth;
  const uint16_t result = handler(window, area);
  --EventLoop.HandlerDepth;
  return result;
}

bool HasHandler(const ClickArea* area) {
  return area->Handler != nullptr && area->Handler != NullHandler;
}

// A one-pixel frame round the area: top and left in the first colour, right and bottom in
// the second. Raised is white over black, pushed in black over white.
void DrawAreaFrame(const WindowRecord* window, const ClickArea* area, bool pushedIn) {
  const uint16_t x1 = static_cast<uint16_t>(window->X1 + area->X1);
  const uint16_t y1 = static_cast<uint16_t>(window->Y1 + area->Y1);
  const uint16_t x2 = static_cast<uint16_t>(window->X1 + area->X2);
  const uint16_t y2 = static_cast<uint16_t>(window->Y1 + area->Y2);
  const uint16_t light = pushedIn ? 0 : 15, dark = pushedIn ? 15 : 0;
  HideMouse();
  FastLine(x1, y1, x2, y1, light);
  FastLine(x1, y2, x1, y1, light);
  FastLine(x2, y1, x2, y2, dark);
  FastLine(x2, y2, x1, y2, dark);
  ShowMouse();
}

// Ctrl-Break hands the break handler its one call; the program never sets one.
void BreakCheck() {
  if (!BreakPressed || BreakHandler == NullHandler || BreakHandler == nullptr) return;
  const ClickHandler handler = BreakHandler;
  BreakHandler = NullHandler;
  CallHandler(handler, nullptr, nullptr);
}
}  // namespace

bool TrackPress(ClickArea* area, WindowRecord* window) {
  HideMouse();
  // A pointer already off the area at the first look is a press moved off: no click.
  bool shown = false, result = false;
  ClickArea* hit = nullptr;
  uint16_t buttons = 0;
  do {
    uint16_t x, y;
    buttons = GetMouseState(x, y);
    hit = ClickAreaAt(window, x, y);
    if (hit != area && shown) {
      DrawAreaFrame(window, area, false);
      shown = false;
      result = false;
    } else if (hit == area && !shown) {
      DrawAreaFrame(window, area, true);
      shown = true;
      result = true;
    }
  } while (hit == area && buttons == LeftOnly);
  DrawAreaFrame(window, area, false);
  return result;
}

ClickArea* PollClick(WindowRecord* window) {
  uint16_t x, y;
  const uint16_t buttons = FreshButtons(GetMouseState(x, y));
  BreakCheck();
  WindowRecord* under = WindowAt(x, y);
  // A press over the bare desktop (no window, also when nil was asked for) hits nothing.
  if (buttons == LeftOnly && under == window && under != nullptr) {
    ClickArea* area = ClickAreaAt(under, x, y);
    if (area && TrackPress(area, under)) return area;
  } else if (buttons == RightOnly && under) {
    DragWindow(x, y);
  }
  return nullptr;
}

void IgnoreHeldButtons() { EventLoop.StaleButtons = MouseButtons; }

void EventStep() {
  uint16_t x, y;
  const uint16_t buttons = FreshButtons(GetMouseState(x, y));
  BreakCheck();
  WindowRecord* window = WindowAt(x, y);
  if (!window) return;
  ClickArea* area = ClickAreaAt(window, x, y);
  if (buttons == RightOnly) {
    DragWindow(x, y);
    return;
  }
  if (area && HasHandler(area) && (area->Hover == 1 || buttons == LeftOnly)) {
    CallHandler(area->Handler, window, area);
    // The main screen is back: a button still held from the handler's time is no new press.
    IgnoreHeldButtons();
    if (EventLoopRest != nullptr && EventLoop.HandlerDepth == 0) EventLoopRest();
  }
}

bool EventLoopIdle() { return EventLoop.LoopRunning && EventLoop.HandlerDepth == 0; }

void RunEventLoop() {
  EventLoop.LoopRunning = true;
  if (EventLoopRest != nullptr) EventLoopRest();
  ShowMouse();
  for (;;) EventStep();
}

void ResetEventLoopModule() { EventLoop = EventLoopState{}; }
