// Free rides: the FREERIDE window and the car's jump to the highest free home hole.
#include "game/free_ride.h"

#include "assets/icons.h"
#include "game/board.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {

// The window over the message box of the left column, until its OK button is clicked.
void ShowFreeRideWindow(uint8_t seat) {
  PushWindow(8, 191, 91, 252);
  SetWindowMovable(TopWindow, 0);
  DrawPanel(8, 191, 91, 252, 15, 0, 7, SolidFill, 1, true);
  DrawPanel(11, 211, 88, 231, 15, 0, 0, SolidFill, 1, false);
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font19;
  OutlinedText(50, 200, "FREERIDE", 0, 14);
  CurrentFont = Font9A;
  OutlinedText(50, 216, "Awarded to", 15, 0);
  OutlinedText(50, 224, PlayerName(Players[seat]), 15, 0);
  DrawPanel(72, 234, 88, 249, 15, 0, 0, SolidFill, 1, true);
  DrawIcon(73, 235, OkIcon, 0);
  AddClickArea(TopWindow, 64, 43, 80, 58, 1, NullHandler, 0);

  SetMousePos(85, 246);
  ShowMouse();
  while (!PollClick(TopWindow)) {
  }
  Beep(500, 1);
  HideMouse();
  PopWindow();
}

bool HomeHoleTaken(uint8_t seat, int16_t position) {
  for (int car = 1; car <= CarsPerSeat; ++car)
    if (CarPositions[car][seat] == position) return true;
  return false;
}

}  // namespace

void AwardFreeRide(const char* entry) {
  const uint8_t s = FreeRidePlayer;
  const uint8_t k = FreeRideCar;
  if (s >= 1 && s <= SeatCount && k >= 1 && k <= CarsPerSeat) {
    DrawCarMarker(entry, true, false, s, k);
    ShowFreeRideWindow(s);
    DrawCarMarker(entry, false, true, s, k);
    // The free home hole nearest the middle; the car itself is not at home yet, so one is free.
    for (int16_t h = LastHomePosition; h >= FirstHomePosition; --h) {
      if (HomeHoleTaken(s, h)) continue;
      CarPositions[k][s] = h;
      DrawCarMarker(BoardEntry(h, s), true, true, s, k);
      break;
    }
  }
  FreeRidePlayer = 0;
  FreeRideCar = 0;
}
