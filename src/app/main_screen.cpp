// The main screen: the left column with title and dice history, the board with its track
// and holes, and the button bar with the eight main buttons.
#include "app/main_screen.h"

#include "app/credits.h"
#include "assets/fonts.h"
#include "assets/icons.h"
#include "dialogs/help.h"
#include "dialogs/settings_dialogs.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "records/high_scores.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
// The handlers of the main buttons 2..8; the die's depends on whether a game is in progress.
const ClickHandler MainButtonHandlers[9] = {
    nullptr,          nullptr,         MouseControlClick,  SoundToggleClick,
    CreditsQuitClick, HallOfFameClick, ComputerDelayClick, HelpClick,
    CreditsQuitClick};

struct Line {
  int16_t x1, y1, x2, y2;
  uint8_t colour;
};

// The two nested cross outlines of the track: the outer one black on its top and left
// sides and white on its bottom and right, the inner one the other way round.
constexpr Line TrackLines[24] = {
    {263, 17, 477, 17, 0},    {297, 47, 443, 47, 15},   {263, 463, 477, 463, 15},
    {297, 433, 443, 433, 0},  {297, 47, 297, 177, 15},  {263, 17, 263, 147, 0},
    {477, 17, 477, 147, 15},  {443, 47, 443, 177, 0},   {113, 147, 263, 147, 0},
    {147, 177, 297, 177, 15}, {477, 147, 627, 147, 0},  {443, 177, 593, 177, 15},
    {113, 147, 113, 333, 0},  {147, 177, 147, 303, 15}, {627, 147, 627, 333, 15},
    {593, 177, 593, 303, 0},  {147, 303, 297, 303, 0},  {113, 333, 263, 333, 15},
    {443, 303, 593, 303, 0},  {477, 333, 627, 333, 15}, {263, 333, 263, 463, 0},
    {297, 303, 297, 433, 15}, {477, 333, 477, 463, 15}, {443, 303, 443, 433, 0},
};

struct Panel {
  int16_t x1, y1, x2, y2;
};
// Indexed by seat number; entry 0 is a filler so that seats 1 to 4 need no offset. HomeLanes and
// SeatCornerColour are laid out the same way, so the three tables must keep one seat order.
constexpr Panel SeatCorners[5] = {{0, 0, 0, 0},
                                  {490, 346, 627, 463},
                                  {113, 346, 250, 463},
                                  {113, 17, 250, 134},
                                  {490, 17, 627, 134}};
constexpr Panel HomeLanes[5] = {{0, 0, 0, 0},
                                {343, 293, 397, 421},
                                {163, 215, 307, 265},
                                {343, 59, 397, 187},
                                {433, 215, 577, 265}};
// Colours both the corner panel and the home lane of a seat, so a change here shows in both.
constexpr uint8_t SeatCornerColour[5] = {0, 12, 14, 9, 2};

// The same rectangle is kept twice, screen for drawing and area for clicks. area is screen less
// the bar's corner: button 2 at (13, 341) gives 13 - 1 = 12 and 341 - 275 = 66. Moving a button
// means changing both, and its icon position as well.
struct MainButton {
  Panel screen;
  Panel area;  // relative to the button bar at (1, 275)
  int16_t iconX, iconY;
};
// Buttons 2..8; button 1 is the die.
const MainButton Buttons[9] = {
    {},
    {{13, 287, 86, 336}, {12, 12, 85, 61}, 0, 0},
    {{13, 341, 47, 377}, {12, 66, 46, 102}, 23, 345},
    {{13, 382, 47, 407}, {12, 107, 46, 132}, 16, 384},
    {{13, 412, 47, 431}, {12, 137, 46, 156}, 17, 414},
    {{13, 436, 47, 466}, {12, 161, 46, 191}, 18, 439},
    {{52, 341, 86, 377}, {51, 66, 85, 102}, 59, 345},
    {{52, 382, 86, 422}, {51, 107, 85, 147}, 57, 387},
    {{52, 427, 86, 466}, {51, 152, 85, 191}, 54, 432},
};

// DrawButtonBar asks for 2 to 8 only, so the default case is button 8, the quit button.
IconImage ButtonIcon(int n) {
  switch (n) {
    case 2:
      return MouseIcon;
    case 3:
      return MusicIcon;
    case 4:
      return InfoIcon;
    case 5:
      return ChartIcon;
    case 6:
      return ClockIcon;
    case 7:
      return QuestionIcon;
    default:
      return DoorIcon;
  }
}

void DrawLeftColumn() {
  DrawPanel(1, 1, 98, 479, 15, 8, 7, SolidFill, 3, true);
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, HorizDir, 1);
  DrawPanel(8, 17, 91, 79, 15, 0, 0, SolidFill, 1, false);
  EmbossText(50, 27, 5, "ZARVOK");
  CurrentFont = Font9A;
  SetColor(0);
  DrawText(50, 44, "Version 2.0");
  DrawIcon(10, 80, PillarIcon, 0);
  DrawIcon(75, 80, PillarIcon, 0);
  DrawDiceHistory(0);
  ClearTurnLabel();
  CurrentFont = Font14A;
}

// Paints from back to front: panels, then holes, then cars. What appears depends on CurrentPlayer,
// Players and CarPositions, so these must be set before the call.
void DrawBoard() {
  DrawPanel(100, 1, 639, 479, 15, 8, 7, SolidFill, 3, true);
  for (int s = 1; s <= SeatCount; ++s) {
    const Panel& c = SeatCorners[s];
    DrawPanel(c.x1, c.y1, c.x2, c.y2, 15, 0, SeatCornerColour[s], SolidFill, 1, false);
  }
  for (int s = 1; s <= SeatCount; ++s) {
    const Panel& h = HomeLanes[s];
    DrawPanel(h.x1, h.y1, h.x2, h.y2, 15, 0, SeatCornerColour[s], XHatchFill, 1, true);
  }
  for (const Line& line : TrackLines) FastLine(line.x1, line.y1, line.x2, line.y2, line.colour);

  // Positions 1 to 4 and the home positions belong to one seat each, so they are drawn once per
  // seat with its number. The others are drawn once, along seat 1's way, with seat number 0.
  for (int p = 1; p <= MiddlePosition; ++p) {
    const bool startOrHome = p <= 4 || (p >= FirstHomePosition && p <= LastHomePosition);
    if (startOrHome) {
      for (int s = 1; s <= SeatCount; ++s) {
        // With no game in progress, each occupied seat shows its cars waiting in its start holes.
        // During a game the holes are drawn empty here and the cars are added below.
        const bool showCar = CurrentPlayer == 0 && p <= 4 && Players[s].Type != PlayerType::Empty;
        DrawCarMarker(BoardEntry(p, s), showCar, true, static_cast<uint8_t>(s),
                      static_cast<uint8_t>(p));
      }
    } else {
      DrawCarMarker(BoardEntry(p, 1), false, true, 0, 0);
    }
  }
  // The one ring hole seat 1's way never passes.
  DrawCarMarker(BoardEntry(20, 4), false, true, 1, 0);

  // Must follow the holes, since a car's marker goes over the empty hole already drawn at that
  // entry. CarPositions is indexed by car first and seat second, while BoardEntry takes the
  // position first and the seat second.
  if (CurrentPlayer != 0) {
    for (int s = 1; s <= SeatCount; ++s) {
      if (Players[s].Type == PlayerType::Empty) continue;
      for (int c = 1; c <= CarsPerSeat; ++c)
        DrawCarMarker(BoardEntry(CarPositions[c][s], s), true, true, static_cast<uint8_t>(s),
                      static_cast<uint8_t>(c));
    }
  }
}

// Leaves its window pushed and keeps it in MainWindow for later use. The areas must be added in
// button order, the die first, because their numbers come from that order: CreditsQuitClick
// recognises quit by area number 8, and ZarvokMain addresses the die as area 1.
void DrawButtonBar() {
  PushWindow(1, 275, 98, 479);
  SetWindowMovable(TopWindow, 0);
  MainWindow = TopWindow;
  DrawPanel(8, 282, 91, 471, 15, 0, 0, SolidFill, 1, false);
  DrawPanel(13, 287, 86, 336, 15, 0, 7, SolidFill, 3, true);
  DrawDie(42, 293, static_cast<uint8_t>(Random(6) + 1), false);
  const MainButton& die = Buttons[1];
  // The handler is chosen once, when the bar is drawn. ZarvokMain sets it again after the start-up
  // choice.
  AddClickArea(MainWindow, die.area.x1, die.area.y1, die.area.x2, die.area.y2, 1,
               CurrentPlayer == 0 ? StartButtonHandler : DiceButtonHandler, 0);
  for (int n = 2; n <= 8; ++n) {
    const MainButton& b = Buttons[n];
    DrawPanel(b.screen.x1, b.screen.y1, b.screen.x2, b.screen.y2, 15, 0, 0, SolidFill, 1, true);
    DrawIcon(b.iconX, b.iconY, ButtonIcon(n), 0);
    AddClickArea(MainWindow, b.area.x1, b.area.y1, b.area.x2, b.area.y2, 1, MainButtonHandlers[n],
                 0);
  }
}
}  // namespace

// The column's panel reaches down to y 479 and the bar starts inside it at y 275, so the column
// must be drawn before the bar or it would paint over the buttons.
void DrawMainScreen() {
  DrawLeftColumn();
  DrawBoard();
  DrawButtonBar();
}
