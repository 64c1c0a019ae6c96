// The page's input events to the machine: one move, button change or scan code per poll.
#include <deque>

#include "platform/backends/room/room.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/recording.h"

namespace {
enum PageKind : int32_t { PointerMoved = 1, ButtonsChanged = 2, KeyCode = 3 };
constexpr int32_t GreyKey = 1, KeyReleased = 2;

enum class MachineKind { Move, Buttons, ScanCode };
struct MachineEvent {
  MachineKind kind;
  int x = 0, y = 0;      // Move
  uint16_t buttons = 0;  // Buttons: the new state, one button changed
  uint8_t code = 0;      // ScanCode
  char typed = 0;
};

std::deque<MachineEvent> Queue;
uint16_t QueuedButtons = 0;  // the button state once the queue is delivered
uint16_t Buttons = 0;        // the state the driver has

int32_t Int32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

void QueueButtons(uint16_t state) {
  // A change of both buttons at once reaches the game as two changes, left first.
  for (uint16_t bit : {uint16_t{1}, uint16_t{2}}) {
    if ((state & bit) == (QueuedButtons & bit)) continue;
    QueuedButtons = static_cast<uint16_t>(QueuedButtons ^ bit);
    MachineEvent event{MachineKind::Buttons};
    event.buttons = QueuedButtons;
    Queue.push_back(event);
  }
}

void QueueScanCode(uint8_t code, char typed) {
  MachineEvent event{MachineKind::ScanCode};
  event.code = code;
  event.typed = typed;
  Queue.push_back(event);
}
}  // namespace

void InputQueueEvents(const uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + 16 <= size; at += 16) {
    const int32_t kind = Int32(data + at), a = Int32(data + at + 4), b = Int32(data + at + 8),
                  c = Int32(data + at + 12);
    switch (kind) {
      case PointerMoved: {
        MachineEvent event{MachineKind::Move};
        event.x = Clamp(a, 0, 639);
        event.y = Clamp(b, 0, 479);
        // A move the game has not seen yet is overtaken by the next one.
        if (!Queue.empty() && Queue.back().kind == MachineKind::Move)
          Queue.back() = event;
        else
          Queue.push_back(event);
        break;
      }
      case ButtonsChanged:
        QueueButtons(static_cast<uint16_t>(a & 3));
        break;
      case KeyCode: {
        const uint8_t code = static_cast<uint8_t>(a & 0x7F);
        if (code == 0) break;
        if (c & GreyKey) QueueScanCode(0xE0, 0);
        const char typed = (c & KeyReleased) || b <= 0 || b > 255 ? 0 : static_cast<char>(b);
        QueueScanCode(static_cast<uint8_t>(c & KeyReleased ? code | 0x80 : code), typed);
        break;
      }
      default:
        break;
    }
  }
}

bool InputDeliverNext(uint64_t clockMs) {
  while (!Queue.empty()) {
    const MachineEvent event = Queue.front();
    Queue.pop_front();
    switch (event.kind) {
      case MachineKind::Move:
        if (event.x == MouseDriver.x && event.y == MouseDriver.y) continue;  // no change
        RecordMove(clockMs, event.x, event.y);
        MouseDriverMoveTo(event.x, event.y);
        break;
      case MachineKind::Buttons:
        RecordButtons(clockMs, Buttons, event.buttons);
        Buttons = event.buttons;
        MouseDriverSetButtons(Buttons);
        break;
      case MachineKind::ScanCode:
        RecordScanCode(clockMs, event.code, event.typed);
        DeliverScanCode(event.code, event.typed);
        break;
    }
    return true;
  }
  return false;
}
