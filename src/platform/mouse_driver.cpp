// The mouse driver behind interrupt 33h: position, ranges, event handler and speeds.
#include "platform/mouse_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/dos.h"

// Keeps one shared pointer state that two sides work on: the program through MouseInt, and the
// backends through the move, motion and button calls. Backend input updates the state first, then
// Notify calls the program's handler on the spot if its mask asks for the event. Position changes
// end in ClampPosition, apart from the reset, which sets a place inside its own ranges. With the
// driver not installed, the backend calls do nothing.
MouseDriverState MouseDriver;
double MouseBaseRate = 1.0;

void ResetMouseDriverModule() {
  MouseDriver = MouseDriverState{};
  MouseBaseRate = 1.0;
}

namespace {
void ClampPosition() {
  // std::clamp needs min <= max, which services 7 and 8 keep by sorting their two limits.
  MouseDriver.x = std::clamp(MouseDriver.x, MouseDriver.minX, MouseDriver.maxX);
  MouseDriver.y = std::clamp(MouseDriver.y, MouseDriver.minY, MouseDriver.maxY);
}

void Notify(uint16_t events) {
  // The handler gets just the bits it asked for: events 0Ch with mask 08h arrive as 08h. A null
  // handler or a zero mask turns the calls off.
  if (MouseDriver.handler && (events & MouseDriver.eventMask))
    MouseDriver.handler(static_cast<uint16_t>(events & MouseDriver.eventMask), MouseDriver.buttons,
                        static_cast<uint16_t>(MouseDriver.x), static_cast<uint16_t>(MouseDriver.y));
}

// The speed factor of one axis: 1 at 50, about 3 at 100, 0 stops the pointer.
double SpeedFactor(uint16_t speed) {
  // Zero needs its own case, since the formula would still give about 1/3.
  if (speed == 0) return 0.0;
  const double v = speed;
  // At 50 this is 49 * 49 / 3600 + 1/3, about 1.0003.
  return (v - 1) * (v - 1) / 3600.0 + 1.0 / 3.0;
}
}  // namespace

// Only gives vector 33h a non-null address; the services themselves run in MouseInt.
void MouseDriverEntry() {}

void InstallMouseDriver(bool installed) {
  // Puts the speeds, ranges and handler back to their defaults too, but leaves MouseBaseRate
  // alone.
  MouseDriver = MouseDriverState{};
  MouseDriver.installed = installed;
  SetIntVec(0x33, installed ? MouseDriverEntry : nullptr);
}

void MouseInt(MouseRegs& regs) {
  if (!MouseDriver.installed) {
    if (regs.ax == 0) regs.ax = 0;
    return;
  }
  switch (regs.ax) {
    case 0x00:  // reset: the speeds the user set are kept
      MouseDriver.minX = 0;
      MouseDriver.maxX = 639;
      MouseDriver.minY = 0;
      MouseDriver.maxY = 479;
      MouseDriver.x = 320;
      MouseDriver.y = 240;
      MouseDriver.handler = nullptr;
      MouseDriver.eventMask = 0;
      regs.ax = 0xFFFF;
      regs.bx = 2;
      break;
    case 0x04:
      // Read as signed, so FFFFh is -1 and is clamped to the left limit.
      MouseDriver.x = static_cast<int16_t>(regs.cx);
      MouseDriver.y = static_cast<int16_t>(regs.dx);
      // Drops the carried fraction so that it can't shift the newly set place.
      MouseDriver.fracX = MouseDriver.fracY = 0;
      ClampPosition();
      break;
    case 0x07:
      MouseDriver.minX = std::min<int16_t>(regs.cx, regs.dx);
      MouseDriver.maxX = std::max<int16_t>(regs.cx, regs.dx);
      ClampPosition();
      break;
    case 0x08:
      MouseDriver.minY = std::min<int16_t>(regs.cx, regs.dx);
      MouseDriver.maxY = std::max<int16_t>(regs.cx, regs.dx);
      ClampPosition();
      break;
    case 0x0C:
      MouseDriver.eventMask = regs.cx;
      MouseDriver.handler = regs.handler;
      break;
    case 0x1A:
      MouseDriver.horizontalSpeed = regs.bx;
      MouseDriver.verticalSpeed = regs.cx;
      MouseDriver.doubleSpeedThreshold = regs.dx;
      break;
    case 0x1B:
      regs.bx = MouseDriver.horizontalSpeed;
      regs.cx = MouseDriver.verticalSpeed;
      regs.dx = MouseDriver.doubleSpeedThreshold;
      break;
    default:
      break;
  }
}

void MouseDriverMoveTo(int x, int y) {
  if (!MouseDriver.installed) return;
  MouseDriver.x = x;
  MouseDriver.y = y;
  ClampPosition();
  Notify(MouseMoved);
}

void MouseDriverMotion(int mickeysX, int mickeysY, double seconds) {
  if (!MouseDriver.installed || (mickeysX == 0 && mickeysY == 0)) return;
  // Double speed above the threshold: 50 means about 64 mickeys a second.
  double rate = 1.0;
  if (seconds > 0 && MouseDriver.doubleSpeedThreshold > 0) {
    const double mickeysPerSecond = std::hypot(mickeysX, mickeysY) / seconds;
    if (mickeysPerSecond > MouseDriver.doubleSpeedThreshold * 64.0 / 50.0) rate = 2.0;
  }
  // With speeds and threshold at 50 and base rate 1, 3 and 4 mickeys in 0.05 s make 100 a second,
  // above 64, so x gains about 6.
  MouseDriver.fracX += mickeysX * SpeedFactor(MouseDriver.horizontalSpeed) * rate * MouseBaseRate;
  MouseDriver.fracY += mickeysY * SpeedFactor(MouseDriver.verticalSpeed) * rate * MouseBaseRate;
  // Truncation goes toward zero, so slow motion acts alike both ways: -0.6 moves nothing, and
  // another -0.6 makes -1.2, which moves -1 and carries -0.2.
  const int dx = static_cast<int>(std::trunc(MouseDriver.fracX));
  const int dy = static_cast<int>(std::trunc(MouseDriver.fracY));
  MouseDriver.fracX -= dx;
  MouseDriver.fracY -= dy;
  if (dx == 0 && dy == 0) return;
  const int oldX = MouseDriver.x, oldY = MouseDriver.y;
  MouseDriver.x += dx;
  MouseDriver.y += dy;
  ClampPosition();
  // Compared after clamping, so pushing against a limit reports no movement.
  if (MouseDriver.x != oldX || MouseDriver.y != oldY) Notify(MouseMoved);
}

void MouseDriverSetButtons(uint16_t buttons) {
  if (!MouseDriver.installed) return;
  const uint16_t old = MouseDriver.buttons;
  // Stored before Notify, which passes the new buttons to the handler. Going from 1 to 2 gives one
  // call with LeftReleased and RightPressed together.
  MouseDriver.buttons = buttons;
  uint16_t events = 0;
  if ((buttons & 1) && !(old & 1)) events |= LeftPressed;
  if (!(buttons & 1) && (old & 1)) events |= LeftReleased;
  if ((buttons & 2) && !(old & 2)) events |= RightPressed;
  if (!(buttons & 2) && (old & 2)) events |= RightReleased;
  if ((buttons & 4) && !(old & 4)) events |= MiddlePressed;
  if (!(buttons & 4) && (old & 4)) events |= MiddleReleased;
  if (events) Notify(events);
}
