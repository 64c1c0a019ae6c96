// The computer's choices: which car to move, by fixed preferences and weighted random
// overrides, and which way a car on a corner or in the middle goes.
#include "game/computer_player.h"
#include "game/game_state.h"
#include "platform/random.h"

namespace {

int16_t KindOf(int k) { return CarPositions[k][MoveKindSlot]; }
int16_t PositionOf(int k) { return CarPositions[k][CurrentPlayer]; }

bool IsCapture(int k) { return KindOf(k) >= 1 && KindOf(k) <= 4; }
bool LeavesStart(int k) { return KindOf(k) == MoveKindLeaveStart; }
bool IsPlain(int k) { return KindOf(k) == MoveKindPlain; }

// Ascending: cars 1..4, every match replaces the choice (the highest-numbered match wins).
// Descending: cars 4..1 (the lowest-numbered match wins). Without a match the choice stays.
uint8_t Ascending(uint8_t choice, bool (*matches)(int)) {
  for (int k = 1; k <= CarsPerSeat; ++k)
    if (matches(k)) choice = static_cast<uint8_t>(k);
  return choice;
}
uint8_t Descending(uint8_t choice, bool (*matches)(int)) {
  for (int k = CarsPerSeat; k >= 1; --k)
    if (matches(k)) choice = static_cast<uint8_t>(k);
  return choice;
}

bool IsAdvancedForChoice(int k) { return KindOf(k) > 0 && PositionOf(k) > 60; }

}  // namespace

void PickComputerCar() {
  int movable = 0;
  uint8_t onlyCar = 0;
  bool choiceCar = false, advancedCar = false;
  for (int k = 1; k <= CarsPerSeat; ++k) {
    if (KindOf(k) > 0) {
      ++movable;
      onlyCar = static_cast<uint8_t>(k);
      if (PositionOf(k) > 50) advancedCar = true;
    }
    if (KindOf(k) == MoveKindCorner || KindOf(k) == MoveKindMiddle) choiceCar = true;
  }

  uint8_t choice = 0;
  if (movable == 1) choice = onlyCar;
  if (movable > 1) {
    if (choiceCar)
      for (int k = CarsPerSeat; k >= 1; --k)
        if (KindOf(k) == MoveKindCorner || KindOf(k) == MoveKindMiddle)
          choice = static_cast<uint8_t>(k);
    if (advancedCar) choice = Ascending(choice, IsAdvancedForChoice);

    if (choice == 0)
      choice = Ascending(choice, IsCapture);
    else if (Random(100) > 70)
      choice = Ascending(choice, IsCapture);

    if (choice == 0)
      choice = Descending(choice, LeavesStart);
    else if (Random(100) > 80)
      choice = Descending(choice, LeavesStart);

    if (choice == 0 || Random(100) > 90)
      choice = Random(100) > 70 ? Ascending(choice, IsPlain) : Descending(choice, IsPlain);
  }
  SelectedCar = choice;
}

void PickComputerOption() {
  const int16_t kind = KindOf(SelectedCar);
  if (kind == MoveKindMiddle) {
    ChosenOption = 1;  // never without an open exit: a seat has too few cars to block all four
    for (int i = 4; i >= 1; --i)
      if (MiddleExits[i] != OptionBlocked) ChosenOption = static_cast<uint8_t>(i);
  } else if (kind == MoveKindCorner) {
    if (PositionOf(SelectedCar) == 59 && CornerOptions[CornerToNextHole] != OptionBlocked)
      ChosenOption = CornerToNextHole;  // on towards home rather than into the middle
    else
      ChosenOption =
          CornerOptions[CornerToMiddle] != OptionBlocked ? CornerToMiddle : CornerToNextHole;
  }
}
