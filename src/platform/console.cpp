// Console services on top of the backend: tones, delays, the key test and the key read.
#include "platform/console.h"

#include "platform/backend.h"
#include "platform/keyboard.h"

void Sound(uint16_t hz) { BackendSound(hz); }
void NoSound() { BackendNoSound(); }
void Delay(uint16_t ms) { BackendDelay(ms); }

namespace {
int PendingScanCode = -1;  // the second half of an extended key
}

bool KeyPressed() {
  if (PendingScanCode >= 0) return true;
  BackendPollInput();
  return BiosKeyWaiting();
}

char ReadKey() {
  if (PendingScanCode >= 0) {
    const char code = static_cast<char>(PendingScanCode);
    PendingScanCode = -1;
    return code;
  }
  while (!BiosKeyWaiting()) BackendPollInput();
  const uint16_t key = BiosReadKey();
  const char ch = static_cast<char>(key & 0xFF);
  if (ch == 0) PendingScanCode = key >> 8;
  return ch;
}
