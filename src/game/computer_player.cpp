// The computer player: rolls, chooses and moves for Computer seats until a human is to play.
#include "game/computer_player.h"

#include "game/game_state.h"
#include "game/moves.h"
#include "game/turns.h"
#include "platform/console.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "widgets/widgets.h"

namespace {

bool ComputerIsNext() {
  return CurrentPlayer >= 1 && CurrentPlayer <= SeatCount && Winner == 0 &&
         Players[CurrentPlayer].Type == PlayerType::Computer;
}

void PlayOneTurn() {
  HideMouse();
  Delay(static_cast<uint16_t>(7 * DelayFactor));
  for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][MoveKindSlot] = MoveKindNone;
  RollDie();
  ComputeMoves();
  PickComputerCar();
  if (SelectedCar == 0) {
    EndTurn();
    return;
  }
  const int16_t kind = CarPositions[SelectedCar][MoveKindSlot];
  PickComputerOption();
  if (kind == MoveKindMiddle)
    MoveFromMiddle();
  else if (kind == MoveKindCorner)
    MoveViaCorner();
  else
    MoveAlongTrack();
}

}  // namespace

void ComputerTurns() {
  EnableClickArea(MainWindow, 1, 0);  // no rolling while the computers play
  do {
    PlayOneTurn();
  } while (ComputerIsNext());
  EnableClickArea(MainWindow, 1, 1);
  SetMousePos(82, 334);
  ShowMouse();
}
