// The page's input to the machine: scan codes to vector 09h, the pointer and buttons to the driver.
#include <emscripten.h>

#include "platform/backends/web/web_backend.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {
// One queued event as the page packs it: what, then its values.
enum EventKind : int32_t { NoEvent = 0, PointerMoved = 1, ButtonsChanged = 2, KeyCode = 3 };
struct PageEvent {
  int32_t kind;
  int32_t a, b, c;  // moved: x, y; buttons: state; key: make code, typed character, flags
};
constexpr int32_t GreyKey = 1, KeyReleased = 2;

// A button change or a key's release ends what one poll takes.
bool EndsPoll(const PageEvent& event) {
  return event.kind == ButtonsChanged || (event.kind == KeyCode && (event.c & KeyReleased));
}

// clang-format off
EM_JS(int, PeekPageEvent, (int32_t* out), {
  const event = Module.zarvokInput[0];
  if (!event) return 0;
  HEAP32.set(event, out >> 2);
  return 1;
});
EM_JS(void, DropPageEvent, (), { Module.zarvokInput.shift(); });
// clang-format on

uint16_t Buttons = 0;
// The pointer moved since the game last polled (during a pause, say): that poll is the
// move's, as when each event has a poll of its own, and a button change or key release behind
// it waits for the poll after, so that a loop that ends on the move does not take the press
// as well (a click on a window still zooming open would be lost to it).
bool MovedSincePoll = false;
}  // namespace

bool EventsDeliver(bool buttons) {
  bool delivered = false;
  PageEvent event;
  while (PeekPageEvent(&event.kind)) {
    if (!buttons && EndsPoll(event)) break;
    if (MovedSincePoll && EndsPoll(event)) {
      delivered = true;  // the poll had its input, the move; the change is the next one's
      break;
    }
    DropPageEvent();
    delivered = true;
    switch (event.kind) {
      case PointerMoved:
        if (event.a != MouseDriver.x || event.b != MouseDriver.y)
          MouseDriverMoveTo(event.a, event.b);
        MovedSincePoll = true;
        break;
      case ButtonsChanged:
        if (event.a == Buttons) break;
        Buttons = static_cast<uint16_t>(event.a);
        MouseDriverSetButtons(Buttons);
        break;
      case KeyCode:
        if (event.c & GreyKey) DeliverScanCode(0xE0);
        DeliverScanCode(static_cast<uint8_t>(event.c & KeyReleased ? event.a | 0x80 : event.a),
                        static_cast<char>(event.b));
        break;
      default:
        break;
    }
    if (EndsPoll(event)) break;  // the next change waits for the next poll
  }
  if (buttons) MovedSincePoll = false;
  return delivered;
}
