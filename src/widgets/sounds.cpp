// The game's sounds, all paced by the computer delay factor, also with the sound off.
#include "game/game_state.h"
#include "platform/console.h"
#include "widgets/widgets.h"

// Plays each tone by switching it on, holding it with Delay and switching it off; with the sound
// off, a wait that ignores count, range and repeats takes its place.
uint16_t ToneLength() { return static_cast<uint16_t>(2 * DelayFactor + 14); }

void Beep(int16_t frequency, int16_t count) {
  if (!SoundOn) {
    Delay(ToneLength());
    return;
  }
  for (int16_t i = 0; i < count; ++i) {
    Sound(static_cast<uint16_t>(frequency));
    Delay(ToneLength());
    NoSound();
  }
}

void SweepSound(int16_t from, int16_t to, int16_t repeats) {
  if (DelayFactor < 5) repeats = 1;
  if (!SoundOn) {
    Delay(ToneLength());
    Delay(ToneLength());
    return;
  }
  for (int16_t r = 0; r < repeats; ++r) {
    int32_t f = from;
    // The step comes before the tone, so from itself is not played and the last tone can pass to:
    // 100 to 130 with DelayFactor 2 plays 122 and 144.
    while (f < to) {
      f += 11 * DelayFactor;
      Beep(static_cast<int16_t>(f), 1);
    }
  }
}

void ClickSound() {
  if (!SoundOn) {
    Delay(static_cast<uint16_t>(DelayFactor + 14));
    return;
  }
  Sound(110);
  Delay(10);
  Sound(165);
  Delay(10);
  NoSound();
}
