// Test support: the main screen in a fresh headless machine with a game set up by the test.
#include "support/game_table.h"

#include <cstring>

#include "app/main_screen.h"
#include "game/board.h"
#include "platform/graph.h"
#include "support/headless_graphics.h"
#include "support/input_session.h"
#include "ui/input.h"
#include "ui/windows.h"

void OpenGameTable() {
  StartHeadlessGraphics();
  StartInput(true);
  // The reset comes before the settings below so that it cannot undo them, and the table is drawn
  // only once seats and cars are in place.
  ResetGameState();
  SoundOn = 1;
  DelayFactor = 15;
  DragRaceOption = 0;
  SetSeatTypes({PlayerType::Human, PlayerType::Human, PlayerType::Human, PlayerType::Human});
  PlaceCars({});
  DrawMainScreen();
  CurrentPlayer = 1;
}

void CloseGameTable() {
  HideMouse();
  while (TopWindow) PopWindow();
  MainWindow = nullptr;
  StopInput();
  CloseGraph();
  ResetGameState();
}

void SetSeatTypes(std::initializer_list<PlayerType> types) {
  int s = 1;
  // Seats are filled from 1 on; a list shorter than four leaves the remaining seats as they were.
  for (PlayerType type : types) Players[s++].Type = type;
}

void PlaceCars(std::initializer_list<PlacedCar> cars) {
  for (int s = 1; s <= SeatCount; ++s)
    for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][s] = static_cast<int16_t>(k);
  for (const PlacedCar& car : cars) CarPositions[car.car][car.seat] = car.position;
  for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][MoveKindSlot] = MoveKindNone;
}

int16_t PositionOn(int16_t p, int from, int to) {
  // Seats number the same hole differently, but BoardEntry gives equal text for it, so the texts
  // are compared.
  for (int16_t q = FirstTrackPosition; q <= MiddlePosition; ++q)
    if (std::strcmp(BoardEntry(q, to), BoardEntry(p, from)) == 0) return q;
  return 0;
}

uint32_t SeedForRoll(uint8_t value, uint8_t before) {
  for (uint32_t seed = 1;; ++seed) {
    uint32_t s = seed;
    uint8_t die = before;
    // The die shows six faces in a row and the last one is the roll. A face equal to the one
    // before is drawn again, which uses up another number.
    for (int shown = 0; shown < 6; ++shown) {
      uint8_t next;
      do {
        // This repeats the generator's step on a local copy, leaving RandSeed alone. The product's
        // high half is 0 to 5: s = 2147483648 gives 3, so the face is 4.
        s = s * 134775813u + 1u;
        next = static_cast<uint8_t>(((static_cast<uint64_t>(s) * 6) >> 32) + 1);
      } while (next == die);
      die = next;
    }
    if (die == value) return seed;
  }
}

std::vector<unsigned> TonesSince(uint64_t since) {
  std::vector<unsigned> tones;
  for (const ToneRecord& tone : HeadlessTones())
    if (tone.startMs >= since) tones.push_back(tone.hz);
  return tones;
}
