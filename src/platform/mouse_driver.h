// The mouse driver: interrupt 33h services 0, 4, 7, 8, 0Ch, 1Ah and 1Bh.
#pragma once
#include <cstdint>

using MouseEventHandler = void (*)(uint16_t events, uint16_t buttons, uint16_t x, uint16_t y);

struct MouseRegs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  MouseEventHandler handler = nullptr;  // ES:DX of service 0Ch
};

// Event mask bits of service 0Ch and of the handler's events argument.
constexpr uint16_t MouseMoved = 0x01, LeftPressed = 0x02, LeftReleased = 0x04, RightPressed = 0x08,
                   RightReleased = 0x10, MiddlePressed = 0x20, MiddleReleased = 0x40;

// Interrupt 33h: the service in ax; results in the registers as the driver documents them.
void MouseInt(MouseRegs& regs);
// What vector 33h points at while the driver is installed.
void MouseDriverEntry();

// Driver state as the backends see it.
struct MouseDriverState {
  bool installed = true;
  int x = 320, y = 240;
  int minX = 0, maxX = 639, minY = 0, maxY = 479;
  uint16_t buttons = 0;
  uint16_t eventMask = 0;
  MouseEventHandler handler = nullptr;
  uint16_t horizontalSpeed = 50, verticalSpeed = 50, doubleSpeedThreshold = 50;
  double fracX = 0, fracY = 0;  // sub-pixel motion carried between relative moves
};
extern MouseDriverState MouseDriver;
// The driver and its speeds back to their state at program load.
void ResetMouseDriverModule();

// Installs the driver on vector 33h (or leaves the vector empty when installed is false).
void InstallMouseDriver(bool installed);
// Backends: the pointer to an absolute place (clamped to the ranges), no speed scaling.
void MouseDriverMoveTo(int x, int y);
// Backends: relative motion in mickeys, scaled by the speeds and the double-speed threshold.
void MouseDriverMotion(int mickeysX, int mickeysY, double seconds);
// Backends: the new button state (bit 0 left, bit 1 right, bit 2 middle).
void MouseDriverSetButtons(uint16_t buttons);
// Pointer pixels per scaled mickey; the SDL backend tunes it to the desktop's feel.
extern double MouseBaseRate;
