// Click areas of windows, press tracking, polling and the endless event loop.
#pragma once
#include <cstdint>

struct WindowRecord;
struct ClickArea;

using ClickHandler = uint16_t (*)(WindowRecord* window, ClickArea* area);

struct ClickArea {
  ClickArea* Next = nullptr;                // the area added before this one
  uint16_t Number = 0;                      // 1, 2, 3 ... in the order of adding
  uint16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // relative to the window's X1, Y1
  uint8_t Enabled = 1;
  ClickHandler Handler = nullptr;
  uint8_t Hover = 0;
};

// The do-nothing handler, also the "no handler" value: the event loop never calls it.
uint16_t NullHandler(WindowRecord* window, ClickArea* area);
extern ClickHandler& BreakHandler;

void AddClickArea(WindowRecord* window, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2,
                  uint8_t enabled, ClickHandler handler, uint8_t hover);
ClickArea* FindClickArea(WindowRecord* window, uint16_t number);
void SetClickHandler(WindowRecord* window, uint16_t number, ClickHandler handler);
void EnableClickArea(WindowRecord* window, uint16_t number, uint8_t enabled);
void DropClickAreas(WindowRecord* window, ClickArea* stop);
ClickArea* ClickAreaAt(WindowRecord* window, uint16_t x, uint16_t y);
bool TrackPress(ClickArea* area, WindowRecord* window);
ClickArea* PollClick(WindowRecord* window);
void EventStep();
// From now on the buttons that are down count only once they have been let go: a window
// that opens, or the main screen that comes back, acts only on presses begun after it.
void IgnoreHeldButtons();
[[noreturn]] void RunEventLoop();
// True while RunEventLoop waits between clicks: it has started and no handler is running.
bool EventLoopIdle();
// Called when the event loop starts and after every handler it called has returned; nil when
// nobody needs to know.
extern void (*&EventLoopRest)();
// The event loop's state back to its values at program load: not running, no handlers.
void ResetEventLoopModule();
