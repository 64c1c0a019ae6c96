// Car movement: a chosen move carried out on the board, hole by hole, with its landing.
#include <cstring>

#include "game/board.h"
#include "game/drag_race.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "game/turns.h"
#include "platform/console.h"
#include "ui/input.h"
#include "widgets/widgets.h"

namespace {

bool SameHole(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

bool IsSeat(int16_t value) { return value >= 1 && value <= SeatCount; }

// How a landing sends the opponent back: the two beeps, and whether the landing car is
// redrawn on the hole before or after the opponent goes home.
struct LandingStyle {
  int16_t firstBeep;
  bool redrawFirst;
};
constexpr LandingStyle TrackLanding{600, false};
constexpr LandingStyle CornerLanding{500, true};
constexpr LandingStyle MiddleLanding{600, true};

// Car k of seat c has just arrived on `hole`, where a car of seat o stands.
void LandOnOpponent(const char* hole, uint8_t o, const LandingStyle& style) {
  const uint8_t c = CurrentPlayer;
  const uint8_t k = SelectedCar;
  if (DragRaceOption == 1) {
    Players[c].InRace = 1;
    Players[o].InRace = 1;
    DrawCarMarker(hole, false, false, c, k);  // the hole stands empty while the race runs
    for (uint8_t j = 1; j <= CarsPerSeat; ++j)
      if (SameHole(CarEntry(o, j), hole)) DragRace(LandingRace, o, j);
  } else {
    RaceWinner = c;
  }

  if (RaceWinner == c) {
    if (style.redrawFirst && DragRaceOption == 1) DrawCarMarker(hole, true, true, c, k);
    for (uint8_t j = 1; j <= CarsPerSeat; ++j) {
      if (!SameHole(CarEntry(o, j), hole)) continue;
      CarPositions[j][o] = j;  // back to the starting hole numbered like the car
      DrawCarMarker(BoardEntry(j, o), true, true, o, j);
      Beep(style.firstBeep, 1);
      Beep(400, 1);
    }
    if (!style.redrawFirst && DragRaceOption == 1) DrawCarMarker(hole, true, true, c, k);
    return;
  }

  for (uint8_t j = 1; j <= CarsPerSeat; ++j)
    if (SameHole(CarEntry(o, j), hole)) DrawCarMarker(hole, true, true, RaceWinner, j);
  CarPositions[k][c] = k;
  DrawCarMarker(BoardEntry(k, c), true, true, c, k);
  SweepSound(200, 1500, 2);
}

void FinishMove() {
  EndTurn();
  SetMousePos(82, 334);
  ShowMouse();
}

}  // namespace

void MoveAlongTrack() {
  const uint8_t c = CurrentPlayer;
  const uint8_t k = SelectedCar;
  int16_t p = CarPositions[k][c];
  const int16_t before = p;
  HideMouse();
  int16_t n = Die;
  if (p < FirstTrackPosition) {
    DrawCarMarker(BoardEntry(p, c), false, false, c, k);  // the starting hole is left vacated
    p = FirstTrackPosition;
    CarPositions[k][c] = p;
    n = 0;
  }
  const int16_t target = static_cast<int16_t>(p + n);
  for (int16_t i = p; i <= target; ++i) {
    const char* hole = BoardEntry(i, c);
    Occupant passed{0, 0};
    if (i < target && i != before) passed = FindOccupant(hole);
    DrawCarMarker(hole, true, true, c, k);
    if (i != before) ClickSound();
    Delay(static_cast<uint16_t>(10 * DelayFactor));
    if (i < target) {
      if (passed.Seat == 0)
        DrawCarMarker(hole, false, true, 0, 0);
      else
        DrawCarMarker(hole, true, true, passed.Seat, passed.Car);
    }
  }
  CarPositions[k][c] = target;
  const int16_t moveKind = CarPositions[k][MoveKindSlot];
  if (IsSeat(moveKind))
    LandOnOpponent(BoardEntry(target, c), static_cast<uint8_t>(moveKind), TrackLanding);
  FinishMove();
}

void MoveViaCorner() {
  const uint8_t c = CurrentPlayer;
  const uint8_t k = SelectedCar;
  int16_t p = CarPositions[k][c];
  DrawCarMarker(BoardEntry(p, c), false, true, c, k);  // the corner is left empty
  const int option = ChosenOption == CornerToMiddle ? CornerToMiddle : CornerToNextHole;
  p = option == CornerToMiddle ? MiddlePosition : static_cast<int16_t>(p + 1);
  CarPositions[k][c] = p;
  DrawCarMarker(BoardEntry(p, c), true, true, c, k);
  if (IsSeat(CornerOptions[option]))
    LandOnOpponent(BoardEntry(p, c), static_cast<uint8_t>(CornerOptions[option]), CornerLanding);
  FinishMove();
}

void MoveFromMiddle() {
  const uint8_t c = CurrentPlayer;
  const uint8_t k = SelectedCar;
  DrawCarMarker(BoardEntry(MiddlePosition, c), false, true, c, k);
  const int exit = ChosenOption >= 1 && ChosenOption <= 4 ? ChosenOption : 1;
  const int16_t p = MiddleExitPosition[exit];
  CarPositions[k][c] = p;
  DrawCarMarker(BoardEntry(p, c), true, true, c, k);
  if (IsSeat(MiddleExits[exit]))
    LandOnOpponent(BoardEntry(p, c), static_cast<uint8_t>(MiddleExits[exit]), MiddleLanding);
  FinishMove();
}
