// Keyboard hardware: PC set-1 scan codes through "port 60h", the BIOS key buffer and flags.
#pragma once
#include <cstdint>

// Ports as the keyboard interrupt handler sees them.
uint8_t InPort60();  // the scan code being delivered
uint8_t InPort61();
void OutPort61(uint8_t value);
void OutPort20(uint8_t value);  // end of interrupt

// BIOS keyboard flags (0040:0017h): bit 0 right Shift, bit 1 left Shift, bit 2 Ctrl, bit 3 Alt.
uint8_t BiosKeyboardFlags();

// The BIOS keyboard interrupt handler, on vector 09h at start: reads port 60h, keeps the
// flags, turns Ctrl-Break into interrupt 1Bh and puts keys into the key buffer (characters
// as typed, other keys as 0 + scan code).
void BiosKeyboardHandler();
bool BiosKeyWaiting();
uint16_t BiosReadKey();    // low byte character (0 for an extended key), high byte scan code
void BiosClearKeyboard();  // buffer and flags back to their start state
// The whole keyboard hardware back to its state at program load (the ports included).
void ResetKeyboardModule();

// Used by the backends: one scan code byte reaches the handler on vector 09h. typed is the
// character the user's keyboard layout gives for a key press (0: the BIOS's own US table).
void DeliverScanCode(uint8_t code, char typed = 0);
