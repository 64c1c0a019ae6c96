// Keyboard hardware: the scan-code port, the BIOS keyboard handler, key buffer and flags.
#include "platform/keyboard.h"

#include <deque>

#include "platform/dos.h"

namespace {
// The one state shared by the port side and the BIOS side. DeliverScanCode fills the port, the
// typed character and the count, the handler on vector 09h turns them into flags and buffered
// keys, and BiosReadKey takes the keys out in order.
struct KeyboardState {
  uint8_t Port60 = 0;
  uint8_t Port61 = 0;
  // Set only while one delivery runs; 0 leaves the choice of character to the tables below.
  char PendingTyped = 0;
  uint32_t Delivered = 0;  // scan codes delivered so far
  uint32_t PrefixAt = 0;   // the delivery number of the last E0h prefix (0 = none)
  uint8_t Flags = 0x20;    // NumLock on, as after a PC's start
  std::deque<uint16_t> KeyBuffer;
};
KeyboardState Keyboard;
constexpr std::size_t KeyBufferSize = 15;

constexpr uint8_t RightShift = 0x01, LeftShift = 0x02, CtrlKey = 0x04, AltKey = 0x08,
                  NumLock = 0x20;

// US layout, scan codes 00h..39h: unshifted and shifted characters (0 = no character).
constexpr char Plain[0x3A] = {0,   27,  '1', '2', '3',  '4', '5', '6',  '7', '8', '9', '0',
                              '-', '=', 8,   9,   'q',  'w', 'e', 'r',  't', 'y', 'u', 'i',
                              'o', 'p', '[', ']', 13,   0,   'a', 's',  'd', 'f', 'g', 'h',
                              'j', 'k', 'l', ';', '\'', '`', 0,   '\\', 'z', 'x', 'c', 'v',
                              'b', 'n', 'm', ',', '.',  '/', 0,   '*',  0,   ' '};
constexpr char Shifted[0x3A] = {0,   27,  '!', '@', '#', '$', '%', '^', '&', '*', '(', ')',
                                '_', '+', 8,   0,   'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I',
                                'O', 'P', '{', '}', 13,  0,   'A', 'S', 'D', 'F', 'G', 'H',
                                'J', 'K', 'L', ':', '"', '~', 0,   '|', 'Z', 'X', 'C', 'V',
                                'B', 'N', 'M', '<', '>', '?', 0,   '*', 0,   ' '};
// Keypad 47h..53h with NumLock on.
constexpr char Keypad[0x0D] = {'7', '8', '9', '-', '4', '5', '6', '+', '1', '2', '3', '0', '.'};

// Packs the character in the low byte and the scan code in the high byte: 'a' with scan 1Eh is
// kept as 1E61h. With 15 keys waiting the new one is dropped and the older ones stay.
void PutKey(uint8_t ch, uint8_t scan) {
  if (Keyboard.KeyBuffer.size() < KeyBufferSize)
    Keyboard.KeyBuffer.push_back(static_cast<uint16_t>(ch | scan << 8));
}

void KeyMade(uint8_t scan, bool grey, char typed) {
  const bool shift = Keyboard.Flags & (RightShift | LeftShift);
  // Grey keys are settled first, so NumLock, Shift and the typed character do not touch them: E0h
  // 48h is stored as 4800h.
  if (grey) {
    if (scan == 0x1C) return PutKey(13, scan);
    if (scan == 0x35) return PutKey('/', scan);
    return PutKey(0, scan);
  }
  if (scan >= 0x47 && scan <= 0x53 && scan != 0x4A && scan != 0x4E) {
    if (typed) return PutKey(static_cast<uint8_t>(typed), scan);
    // Shift inverts NumLock: scan 47h gives '7' when exactly one of the two is on, otherwise
    // character 0 with the scan code.
    if (static_cast<bool>(Keyboard.Flags & NumLock) != shift)
      return PutKey(Keypad[scan - 0x47], scan);
    return PutKey(0, scan);
  }
  if (scan == 0x4A) return PutKey('-', scan);
  if (scan == 0x4E) return PutKey('+', scan);
  if (scan >= 0x3B && scan <= 0x44) return PutKey(0, scan);  // F1..F10
  if (scan == 0x57 || scan == 0x58) return PutKey(0, scan);  // F11, F12
  // Keeps the index inside the two tables, which end at 39h.
  if (scan >= 0x3A) return;
  // Tested before the lookup, so Alt gives character 0 even when a typed character came along.
  if (Keyboard.Flags & AltKey) return PutKey(0, scan);
  char ch = typed ? typed : (shift ? Shifted[scan] : Plain[scan]);
  if (!ch) return;
  // Letters become 1 to 26, so 'c' and 'C' both give 3; other characters pass unchanged.
  if (Keyboard.Flags & CtrlKey) {
    if (ch >= 'a' && ch <= 'z')
      ch = static_cast<char>(ch - 'a' + 1);
    else if (ch >= 'A' && ch <= 'Z')
      ch = static_cast<char>(ch - 'A' + 1);
  }
  PutKey(static_cast<uint8_t>(ch), scan);
}
}  // namespace

uint8_t InPort60() { return Keyboard.Port60; }
uint8_t InPort61() { return Keyboard.Port61; }
void OutPort61(uint8_t value) { Keyboard.Port61 = value; }
void OutPort20(uint8_t) {}

uint8_t BiosKeyboardFlags() { return Keyboard.Flags; }

void BiosKeyboardHandler() {
  const uint8_t code = InPort60();
  const char typed = Keyboard.PendingTyped;
  Keyboard.PendingTyped = 0;
  if (code == 0xE0) {
    // With the prefix as delivery 7, only delivery 8 counts as grey; a byte arriving as delivery 9
    // is a plain key.
    Keyboard.PrefixAt = Keyboard.Delivered;
    return;
  }
  // The prefix belongs to the byte right after it, even when a handler before this one
  // consumed that byte.
  const bool grey = Keyboard.PrefixAt != 0 && Keyboard.PrefixAt + 1 == Keyboard.Delivered;
  Keyboard.PrefixAt = 0;
  const bool released = code & 0x80;
  const uint8_t scan = code & 0x7F;
  switch (scan) {
    case 0x2A:  // left Shift (a grey key's fake shift is ignored)
      if (!grey)
        Keyboard.Flags = released ? Keyboard.Flags & ~LeftShift : Keyboard.Flags | LeftShift;
      return;
    case 0x36:
      if (!grey)
        Keyboard.Flags = released ? Keyboard.Flags & ~RightShift : Keyboard.Flags | RightShift;
      return;
    case 0x1D:
      // Both Ctrl keys share one bit, so the prefix is not looked at.
      Keyboard.Flags = released ? Keyboard.Flags & ~CtrlKey : Keyboard.Flags | CtrlKey;
      return;
    case 0x38:
      Keyboard.Flags = released ? Keyboard.Flags & ~AltKey : Keyboard.Flags | AltKey;
      return;
    case 0x45:
      if (!released && !grey) Keyboard.Flags ^= NumLock;
      return;
    case 0x46:  // Ctrl-Break: grey Pause or Scroll Lock with Ctrl held
      if (!released && (Keyboard.Flags & CtrlKey)) CallInterrupt(0x1B);
      return;
    default:
      break;
  }
  if (!released) KeyMade(scan, grey, typed);
}

bool BiosKeyWaiting() { return !Keyboard.KeyBuffer.empty(); }

// Does not wait: an empty buffer gives 0 at once.
uint16_t BiosReadKey() {
  if (Keyboard.KeyBuffer.empty()) return 0;
  const uint16_t key = Keyboard.KeyBuffer.front();
  Keyboard.KeyBuffer.pop_front();
  return key;
}

// Held Shift, Ctrl and Alt are forgotten too, until their next press code; the ports and the
// delivery count stay.
void BiosClearKeyboard() {
  Keyboard.KeyBuffer.clear();
  Keyboard.Flags = NumLock;
  Keyboard.PrefixAt = 0;
  Keyboard.PendingTyped = 0;
}

// Port, count and character must be in place before the interrupt, as the handler reads them
// there. The character is cleared afterwards in case the handler on the vector did not take it, or
// it would stick to a later key.
void DeliverScanCode(uint8_t code, char typed) {
  Keyboard.Port60 = code;
  ++Keyboard.Delivered;
  Keyboard.PendingTyped = typed;
  CallInterrupt(0x09);
  Keyboard.PendingTyped = 0;
}

void ResetKeyboardModule() { Keyboard = KeyboardState{}; }
