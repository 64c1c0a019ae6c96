// The corner and middle choice windows: one arrow button per way a human's car may go.
#include "game/choice_windows.h"

#include <cstdint>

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

// Half the side of a choice window around its hole.
constexpr int16_t Reach = 55;

// A button as offsets from the hole's centre: its panel and the top left of its arrow.
struct ArrowButton {
  int16_t X1, Y1, X2, Y2;
  int16_t IconX, IconY;
  bool Track;  // a straight arrow along the track, else a diagonal one to or from the middle
  int Arrow;   // index into TrackArrowIcon or CornerArrowIcon
  IconImage Icon() const;
};

IconImage ArrowButton::Icon() const {
  return Track ? TrackArrowIcon[Arrow] : CornerArrowIcon[Arrow];
}

// The two buttons by each corner of the ring: 1 into the middle, 2 on along the track. The
// layout depends on the screen corner only, not on whose car stands there.
struct CornerLayout {
  int16_t X, Y;
  ArrowButton Buttons[2];
};
constexpr CornerLayout CornerLayouts[4] = {
    {280,
     320,
     {{20, -44, 48, -20, 25, -40, false, ArrowUpRight},
      {-44, -44, -16, -20, -42, -38, true, ArrowLeft}}},
    {280,
     164,
     {{20, 16, 48, 40, 25, 20, false, ArrowDownRight}, {20, -40, 48, -16, 26, -37, true, ArrowUp}}},
    {460,
     164,
     {{-48, 16, -20, 40, -43, 20, false, ArrowDownLeft},
      {16, 16, 44, 40, 19, 21, true, ArrowRight}}},
    {460,
     320,
     {{-48, -44, -20, -20, -43, -40, false, ArrowUpLeft},
      {-48, 12, -20, 36, -42, 16, true, ArrowDown}}},
};

// The middle window's buttons, drawn in this order: up-left, lower left, lower right, up-right.
constexpr int16_t MiddleX = 370, MiddleY = 242;
enum MiddleButton : int { UL = 0, LL = 1, LR = 2, UR = 3 };
constexpr ArrowButton MiddleButtons[4] = {
    {-48, -44, -20, -20, -43, -40, false, ArrowUpLeft},
    {-48, 16, -20, 40, -43, 20, false, ArrowDownLeft},
    {20, 16, 48, 40, 25, 20, false, ArrowDownRight},
    {20, -44, 48, -20, 25, -40, false, ArrowUpRight},
};
// Per current player, the buttons of the corners that are its positions 59, 43, 27 and 11:
// click areas 1..4 in this order, matching MiddleExits[1..4].
constexpr int MiddleAreaOrder[1 + SeatCount][4] = {
    {}, {LR, UR, UL, LL}, {LL, LR, UR, UL}, {UL, LL, LR, UR}, {UR, UL, LL, LR},
};

uint8_t PlayerColour() { return static_cast<uint8_t>(Players[CurrentPlayer].Colour); }

void ShowPrompt() {
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font9B;
  OutlinedText(50, 199, "Middle", 0, PlayerColour());
  OutlinedText(50, 212, "Option", 0, PlayerColour());
  OutlinedText(50, 232, "Pick the car", 0, 14);
  OutlinedText(50, 245, "direction.", 0, 14);
}

void OpenWindow(int16_t x, int16_t y) {
  PushWindow(static_cast<uint16_t>(x - Reach), static_cast<uint16_t>(y - Reach),
             static_cast<uint16_t>(x + Reach), static_cast<uint16_t>(y + Reach));
  SetWindowMovable(TopWindow, 0);
}

void DrawButton(int16_t x, int16_t y, const ArrowButton& b) {
  DrawPanel(static_cast<int16_t>(x + b.X1), static_cast<int16_t>(y + b.Y1),
            static_cast<int16_t>(x + b.X2), static_cast<int16_t>(y + b.Y2), 15, 0, 4, SolidFill, 1,
            true);
  DrawIcon(static_cast<uint16_t>(x + b.IconX), static_cast<uint16_t>(y + b.IconY), b.Icon(), 0);
}

// The button's panel as a click area of the window around (x, y).
void AddButtonArea(const ArrowButton& b) {
  AddClickArea(TopWindow, static_cast<uint16_t>(Reach + b.X1), static_cast<uint16_t>(Reach + b.Y1),
               static_cast<uint16_t>(Reach + b.X2), static_cast<uint16_t>(Reach + b.Y2), 1,
               NullHandler, 0);
}

// Waits for a click on an enabled button, closes the window and clears the message box.
void TakeChoice(uint16_t mouseX, uint16_t mouseY) {
  SetMousePos(mouseX, mouseY);
  ShowMouse();
  ClickArea* area = nullptr;
  while (!(area = PollClick(TopWindow))) {
  }
  Beep(500, 1);
  HideMouse();
  ChosenOption = static_cast<uint8_t>(area->Number);
  PopWindow();
  DrawPanel(7, 190, 92, 253, 7, 7, 7, SolidFill, 1, false);
}

}  // namespace

void ChooseCornerOption() {
  ChosenOption = 0;
  HideMouse();
  const HolePoint hole = ParseHole(CarEntry(CurrentPlayer, SelectedCar));
  const CornerLayout* layout = nullptr;
  for (const CornerLayout& l : CornerLayouts)
    if (l.X == hole.X && l.Y == hole.Y) layout = &l;
  // Only a car on a corner hole has this choice.
  if (!layout) return;

  ShowPrompt();
  const int16_t x = hole.X, y = hole.Y;
  OpenWindow(x, y);
  for (const ArrowButton& b : layout->Buttons) {
    DrawButton(x, y, b);
    AddButtonArea(b);
  }
  for (uint16_t i = 1; i <= 2; ++i)
    if (CornerOptions[i] == OptionBlocked) EnableClickArea(TopWindow, i, 0);
  TakeChoice(static_cast<uint16_t>(x + 10), static_cast<uint16_t>(y + 6));
}

void ChooseMiddleExit() {
  ChosenOption = 0;
  HideMouse();
  if (CurrentPlayer < 1 || CurrentPlayer > SeatCount) return;

  ShowPrompt();
  OpenWindow(MiddleX, MiddleY);
  for (const ArrowButton& b : MiddleButtons) DrawButton(MiddleX, MiddleY, b);
  for (int button : MiddleAreaOrder[CurrentPlayer]) AddButtonArea(MiddleButtons[button]);
  for (uint16_t i = 1; i <= 4; ++i)
    if (MiddleExits[i] == OptionBlocked) EnableClickArea(TopWindow, i, 0);
  TakeChoice(380, 248);
}
