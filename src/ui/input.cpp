// Mouse and keyboard input: pointer state, mouse driver set-up, the keypad standing in for
// the mouse on interrupt 09h, the Ctrl-Break hook and the pointer's show and hide.
#include "ui/input.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "assets/icons.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {
// The input module's state, with its values at program load.
struct InputState {
  uint16_t MouseX = 319, MouseY = 144;
  uint16_t MouseButtons = 0;
  uint8_t MousePresent = 0;
  uint8_t PointerShown = 0;
  uint16_t PointerDrawn = 0;
  volatile uint8_t InputBusy = 0;
  uint8_t BreakPressed = 0;
  uint16_t PointerShape[32] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                               0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
                               0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                               0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
  uint16_t PointerColour = 15;
  InterruptHandler SavedKeyboardVector = nullptr;
  InterruptHandler SavedBreakVector = nullptr;
  ExitProcedure SavedExitProc = nullptr;
};
constinit InputState Input;
}  // namespace

uint16_t& MouseX = Input.MouseX;
uint16_t& MouseY = Input.MouseY;
uint16_t& MouseButtons = Input.MouseButtons;
uint8_t& MousePresent = Input.MousePresent;
uint8_t& PointerShown = Input.PointerShown;
uint16_t& PointerDrawn = Input.PointerDrawn;
volatile uint8_t& InputBusy = Input.InputBusy;
uint8_t& BreakPressed = Input.BreakPressed;
uint16_t (&PointerShape)[32] = Input.PointerShape;
uint16_t& PointerColour = Input.PointerColour;

void ResetInputModule() { Input = InputState{}; }

namespace {

constexpr uint16_t LeftButton = 1, RightButton = 2;
constexpr int MaxX = 639, MaxY = 479;
constexpr uint8_t ShiftKeys = 0x03;  // right and left Shift in the BIOS flags

// The main thread's side of the lock. The handlers run to their end inside an input poll,
// so whenever the main thread gets here the lock is free; the wait is bounded all the same.
void WaitInputFree() {
  for (int tries = 0; InputBusy && tries < 1000; ++tries) {
  }
}

void TakeInput() {
  WaitInputFree();
  InputBusy = 1;
}

void ReleaseInput() { InputBusy = 0; }

bool DriverInstalled() {
  const InterruptHandler vector = GetIntVec(0x33);
  return vector != nullptr && vector != IretStub;
}

void TellDriver(uint16_t x, uint16_t y) {
  MouseRegs regs;
  regs.ax = 4;
  regs.cx = x;
  regs.dx = y;
  MouseInt(regs);
}

void MouseEvent(uint16_t events, uint16_t buttons, uint16_t x, uint16_t y) {
  if (events & (LeftPressed | LeftReleased | RightPressed | RightReleased)) MouseButtons = buttons;
  if ((events & MouseMoved) && !InputBusy) {
    InputBusy = 1;
    MouseX = x;
    MouseY = y;
    if (PointerShown) MovePointerImage(MouseX, MouseY);
    InputBusy = 0;
  }
}

// One stroke of a pointer key: dx, dy are -1, 0 or 1.
void PointerKey(int dx, int dy) {
  if (InputBusy) return;
  InputBusy = 1;
  const bool small = BiosKeyboardFlags() & ShiftKeys;
  const int stepX = small ? 2 : 12, stepY = small ? 1 : 8;
  const int limitX = dx > 0 ? MaxX : 0, limitY = dy > 0 ? MaxY : 0;
  int x = MouseX, y = MouseY;
  if (dx != 0 && x != limitX) x = std::clamp(x + dx * stepX, 0, MaxX);
  if (dy != 0 && y != limitY) y = std::clamp(y + dy * stepY, 0, MaxY);
  if (x != MouseX || y != MouseY) {
    MouseX = static_cast<uint16_t>(x);
    MouseY = static_cast<uint16_t>(y);
    if (MousePresent) TellDriver(MouseX, MouseY);
    if (PointerShown) MovePointerImage(MouseX, MouseY);
  }
  InputBusy = 0;
}

// The keypad as a mouse. Returns false for a key that goes on to the BIOS.
bool KeypadKey(uint8_t code) {
  switch (code) {
    case 0x1C:  // Enter, keypad 7: left press (a repeat of a held key changes nothing)
    case 0x47:
      if (!(MouseButtons & LeftButton)) MouseButtons |= LeftButton;
      return true;
    case 0x9C:
    case 0xC7:
      MouseButtons &= ~LeftButton;
      return true;
    case 0x49:  // keypad 9: right press
      if (!(MouseButtons & RightButton)) MouseButtons |= RightButton;
      return true;
    case 0xC9:
      MouseButtons &= ~RightButton;
      return true;
    case 0x4F:  // keypad 1 and 3 hold a button; their releases go on to the BIOS
      MouseButtons |= LeftButton;
      return true;
    case 0x51:
      MouseButtons |= RightButton;
      return true;
    case 0x48:
      PointerKey(0, -1);
      return true;
    case 0x50:
      PointerKey(0, 1);
      return true;
    case 0x4B:
      PointerKey(-1, 0);
      return true;
    case 0x4D:
      PointerKey(1, 0);
      return true;
    default:
      return false;
  }
}

// Interrupt 09h. A key the keypad uses is acknowledged and ended here, so it never reaches
// the key buffer; every other byte, the grey keys' E0h prefix too, goes to the BIOS handler.
void KeyboardHandler() {
  const uint8_t code = InPort60();
  if (!KeypadKey(code)) {
    if (Input.SavedKeyboardVector) Input.SavedKeyboardVector();
    return;
  }
  const uint8_t control = InPort61();
  OutPort61(static_cast<uint8_t>(control | 0x80));
  OutPort61(control);
  OutPort20(0x20);
}

// Interrupt 1Bh: Ctrl-Break is noted and never ends the program. The driver is set up
// again (a reset loses the handler and the position) and told where the pointer is.
void BreakKeyHandler() {
  BreakPressed = 1;
  if (!MousePresent) return;
  MousePresent = DetectMouse();
  if (MousePresent) TellDriver(MouseX, MouseY);
  if (PointerShown && !InputBusy) MovePointerImage(MouseX, MouseY);
}

void InputExit() {
  SetIntVec(0x09, Input.SavedKeyboardVector);
  SetIntVec(0x1B, Input.SavedBreakVector);
  if (MousePresent) {
    MouseRegs regs;
    regs.ax = 0;
    MouseInt(regs);
  }
  ExitProc = Input.SavedExitProc;
}

bool MentionsNoMouse(std::string parameter) {
  std::transform(parameter.begin(), parameter.end(), parameter.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return parameter.find("/NOMOUSE") != std::string::npos;
}
}  // namespace

uint8_t DetectMouse() {
  if (!DriverInstalled()) return 0;
  MouseRegs regs;
  regs.ax = 0;
  MouseInt(regs);
  if (regs.ax == 0) return 0;
  regs = MouseRegs{};
  regs.ax = 7;
  regs.cx = 0;
  regs.dx = MaxX;
  MouseInt(regs);
  regs = MouseRegs{};
  regs.ax = 8;
  regs.cx = 0;
  regs.dx = MaxY;
  MouseInt(regs);
  regs = MouseRegs{};
  regs.ax = 0x0C;
  regs.cx = MouseMoved | LeftPressed | LeftReleased | RightPressed | RightReleased;
  regs.handler = MouseEvent;
  MouseInt(regs);
  return 1;
}

void InitInput() {
  MousePresent = 1;
  for (int i = 1; i <= ParamCount(); ++i)
    if (MentionsNoMouse(ParamStr(i))) MousePresent = 0;
  if (MousePresent) MousePresent = DetectMouse();

  Input.SavedKeyboardVector = GetIntVec(0x09);
  Input.SavedBreakVector = GetIntVec(0x1B);
  SetIntVec(0x09, KeyboardHandler);
  SetIntVec(0x1B, BreakKeyHandler);

  Input.SavedExitProc = ExitProc;
  ExitProc = InputExit;

  SetCursorShape(ArrowPointerShape);
}

void HideMouse() {
  if (!PointerShown) return;
  PointerShown = 0;  // first, so that no handler draws it again
  WaitInputFree();
  ErasePointerImage();
}

void ShowMouse() {
  if (PointerShown) return;
  DrawPointerImage(MouseX, MouseY);
  PointerShown = 1;
}

void SetMousePos(uint16_t x, uint16_t y) {
  TakeInput();
  MouseX = x;
  MouseY = y;
  if (MousePresent) TellDriver(x, y);
  if (PointerShown) MovePointerImage(x, y);
  ReleaseInput();
}

void SetCursorShape(const uint16_t shape[32]) {
  uint16_t copy[32];
  std::memcpy(copy, shape, sizeof copy);
  TakeInput();
  std::memcpy(PointerShape, copy, sizeof copy);
  if (PointerShown) MovePointerImage(MouseX, MouseY);
  ReleaseInput();
}

uint16_t GetMouseState(uint16_t& x, uint16_t& y) {
  BackendPollInput();
  x = MouseX;
  y = MouseY;
  return MouseButtons;
}

void GetMouseSensitivity(uint16_t& horizontal, uint16_t& vertical, uint16_t& threshold) {
  if (!DriverInstalled()) {
    // No driver to ask: the speeds a driver starts with.
    horizontal = vertical = threshold = 50;
    return;
  }
  MouseRegs regs;
  regs.ax = 0x1B;
  MouseInt(regs);
  horizontal = regs.bx;
  vertical = regs.cx;
  threshold = regs.dx;
}

void SetMouseSensitivity(uint16_t horizontal, uint16_t vertical, uint16_t threshold) {
  if (!DriverInstalled()) return;
  MouseRegs regs;
  regs.ax = 0x1A;
  regs.bx = horizontal;
  regs.cx = vertical;
  regs.dx = threshold;
  MouseInt(regs);
}

void FlushKeyboard() {
  while (KeyPressed()) ReadKey();
}
