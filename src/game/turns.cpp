// Dice and turns: the die-button handlers, the car windows, the pick of a car and the end of a
// turn.
#include "game/turns.h"

#include "assets/fonts.h"
#include "game/board.h"
#include "game/choice_windows.h"
#include "game/computer_player.h"
#include "game/drag_race.h"
#include "game/free_ride.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "records/high_scores.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {

bool GameInProgress() { return CurrentPlayer != 0 && Winner == 0; }

bool ComputerToPlay() {
  return GameInProgress() && CurrentPlayer <= SeatCount &&
         Players[CurrentPlayer].Type == PlayerType::Computer;
}

// A foreign player file can leave every seat Empty: then nobody can ever race or roll.
bool AnySeatPresent() {
  for (int s = 1; s <= SeatCount; ++s)
    if (Players[s].Type != PlayerType::Empty) return true;
  return false;
}

// The die's answer when no seat can play: a low double beep, and nothing else happens.
void RefusalBeep() { Beep(200, 2); }

void PassTurn() {
  const bool keep = (Die == 1 || Die == 6) && CurrentPlayer >= 1 && CurrentPlayer <= SeatCount &&
                    Players[CurrentPlayer].Type != PlayerType::Empty;
  if (keep) return;
  // At most one round of the table: with every seat Empty the turn stays where it is.
  for (int step = 0; step < SeatCount; ++step) {
    CurrentPlayer = static_cast<uint8_t>(CurrentPlayer >= SeatCount ? 1 : CurrentPlayer + 1);
    if (Players[CurrentPlayer].Type != PlayerType::Empty) break;
  }
}

// The game is over: the die button waits for the next game, the Hall of Fame takes over.
void EndGame() {
  SetClickHandler(MainWindow, 1, StartButtonHandler);
  EnableClickArea(MainWindow, 1, 0);
  ShowHallOfFame();
}

}  // namespace

uint16_t StartButtonHandler(WindowRecord*, ClickArea*) {
  WaitButtonRelease();
  HideMouse();
  if (CurrentPlayer == 0) {
    if (!AnySeatPresent()) {
      RefusalBeep();
    } else {
      PrepareNewGame();
      DragRace(OpeningRace, 1, 1);
      ShowCurrentPlayer(PlayerName(Players[CurrentPlayer]));
      AnnounceSeatToPlay();
      if (ComputerToPlay()) ComputerTurns();
    }
  }
  if (CurrentPlayer != 0) SetClickHandler(MainWindow, 1, DiceButtonHandler);
  ShowMouse();
  EnableMainButtons(true);
  return 1;
}

uint16_t DiceButtonHandler(WindowRecord* window, ClickArea*) {
  HideMouse();
  if (!AnySeatPresent()) {
    while (PollClick(window) != nullptr) {
    }
    RefusalBeep();
    ShowMouse();
    return 1;
  }
  // Only a foreign file leaves a computer to play at the start: the click lets it play, as
  // the end of the turn before would have, and never rolls for it as for a person.
  if (ComputerToPlay()) {
    ComputerTurns();
    ShowMouse();
    return 1;
  }
  Delay(static_cast<uint16_t>(7 * DelayFactor));
  for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][MoveKindSlot] = MoveKindNone;
  RollDie();
  ComputeMoves();
  bool movable = false;
  for (int k = 1; k <= CarsPerSeat; ++k) movable = movable || CarPositions[k][MoveKindSlot] > 0;
  if (movable) {
    OfferMovableCars();
  } else {
    EndTurn();
    SetMousePos(82, 334);
  }
  if (ComputerToPlay()) ComputerTurns();
  ShowMouse();
  return 1;
}

void OfferMovableCars() {
  HideMouse();
  SelectedCar = 0;
  const uint8_t colour = static_cast<uint8_t>(Players[CurrentPlayer].Colour);
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font9B;
  OutlinedText(50, 199, "Move", 0, colour);
  OutlinedText(50, 212, "Available", 0, colour);
  OutlinedText(50, 232, "Pick the car", 0, 14);
  OutlinedText(50, 245, "to move.", 0, 14);
  for (int k = 1; k <= CarsPerSeat; ++k) CarWindows[k] = nullptr;
  for (uint8_t k = 1; k <= CarsPerSeat; ++k) {
    if (CarPositions[k][MoveKindSlot] <= 0) continue;
    const HolePoint hole = ParseHole(CarEntry(CurrentPlayer, k));
    const uint16_t x = static_cast<uint16_t>(hole.X), y = static_cast<uint16_t>(hole.Y);
    PushWindow(x - 14, y - 14, x + 14, y + 10);  // exactly the car's marker
    SetWindowMovable(TopWindow, 0);
    CarWindows[k] = TopWindow;
    AddClickArea(TopWindow, 0, 0, 28, 24, 1, CarClickHandler, 0);
    SetMousePos(x + 10, y + 6);
  }
  ShowMouse();
  EnableClickArea(MainWindow, 1, 0);
  // The other main buttons rest while a car is picked: a window they open would lie over the
  // car windows, which the pick closes as the topmost ones.
  EnableMainButtons(false);
}

bool PickingCar() {
  for (int k = 1; k <= CarsPerSeat; ++k)
    if (CarWindows[k] != nullptr) return true;
  return false;
}

uint8_t CarOfWindow(WindowRecord* window) {
  for (uint8_t k = 1; k <= CarsPerSeat; ++k)
    if (window != nullptr && CarWindows[k] == window) return k;
  return 0;
}

uint16_t CarClickHandler(WindowRecord*, ClickArea*) {
  WindowRecord* window = WindowAt(MouseX, MouseY);
  HideMouse();
  while (window != nullptr && PollClick(window) != nullptr) {
  }
  Beep(800, 1);
  HideMouse();
  SelectedCar = CarOfWindow(window);
  DrawPanel(7, 190, 92, 253, 7, 7, 7, SolidFill, 1, false);  // the message box cleared
  EnableClickArea(MainWindow, 1, 1);
  for (int k = 1; k <= CarsPerSeat; ++k) {
    if (CarWindows[k] == nullptr) continue;
    PopWindow();  // the car windows are the topmost ones
    CarWindows[k] = nullptr;
  }
  EnableMainButtons(true);
  const int16_t moveKind = SelectedCar != 0 ? CarPositions[SelectedCar][MoveKindSlot] : 0;
  if (moveKind == MoveKindMiddle) {
    ChooseMiddleExit();
    MoveFromMiddle();
  } else if (moveKind == MoveKindCorner) {
    ChooseCornerOption();
    MoveViaCorner();
  } else if ((moveKind >= 1 && moveKind <= MoveKindLeaveStart) || moveKind == MoveKindPlain) {
    MoveAlongTrack();
  }
  if (ComputerToPlay()) ComputerTurns();
  return 1;
}

void (*TurnObserver)() = nullptr;

void EndTurn() {
  if (TurnObserver != nullptr) TurnObserver();
  if (FreeRidePlayer != 0) AwardFreeRide(CarEntry(FreeRidePlayer, FreeRideCar));
  for (uint8_t s = 1; s <= SeatCount; ++s) {
    int home = 0;
    for (int k = 1; k <= CarsPerSeat; ++k)
      if (CarPositions[k][s] >= FirstHomePosition && CarPositions[k][s] <= LastHomePosition) ++home;
    if (home == CarsPerSeat) Winner = s;
  }
  PassTurn();
  ShowCurrentPlayer(PlayerName(Players[CurrentPlayer]));
  AnnounceSeatToPlay();
  EnableClickArea(MainWindow, 1, 1);
  SetMousePos(82, 334);
  ShowMouse();
  if (Winner != 0) EndGame();
}
