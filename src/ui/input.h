// Mouse and keyboard input: the pointer position and buttons, the keypad emulation, the
// software pointer drawn into video memory, Ctrl-Break.
#pragma once
#include <cstdint>

// The fields of the input module's state, by their names.
extern uint16_t& MouseX;
extern uint16_t& MouseY;
extern uint16_t& MouseButtons;  // bit 0 left, bit 1 right
extern uint8_t& MousePresent;
extern uint8_t& PointerShown;
extern uint16_t& PointerDrawn;
extern volatile uint8_t& InputBusy;
extern uint8_t& BreakPressed;
extern uint16_t (&PointerShape)[32];
extern uint16_t& PointerColour;
// Puts the module's state back to its values at program load (the saved vectors and exit
// procedure included: nothing is put back into them).
void ResetInputModule();
// Forgets what lies under the drawn pointer.
void ResetPointerModule();

void InitInput();
uint8_t DetectMouse();
void HideMouse();
void ShowMouse();
void SetMousePos(uint16_t x, uint16_t y);
void SetCursorShape(const uint16_t shape[32]);
// An input poll: x := MouseX, y := MouseY; returns MouseButtons.
uint16_t GetMouseState(uint16_t& x, uint16_t& y);
void GetMouseSensitivity(uint16_t& horizontal, uint16_t& vertical, uint16_t& threshold);
void SetMouseSensitivity(uint16_t horizontal, uint16_t vertical, uint16_t threshold);
void FlushKeyboard();

// The pointer picture itself, for the window drag, which draws it in step with the outline.
void DrawPointerImage(uint16_t x, uint16_t y);
void ErasePointerImage();
void MovePointerImage(uint16_t x, uint16_t y);
