// Help pages 1 to 4: the objective, the starting options, playing the game and the board.
#include <string>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "dialogs/help.h"
#include "dialogs/help_pages.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "widgets/widgets.h"

namespace {
// A raised grey box with the usual white and black edges.
void RaisedBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The last argument raises the panel; the picture frames on page 1 pass false with the same
  // colours to look sunken.
  DrawPanel(x1, y1, x2, y2, 15, 0, 7, SolidFill, 1, true);
}

struct SeatPicture {
  int16_t x;  // the raised panel's left edge
  // Given separately from the panel because the three icons differ in size and each needs its own
  // offset to look centred.
  int16_t iconX, iconY;
  const char* label;
};

void ObjectiveContents() {
  DrawHelpLines(1);
  const SeatPicture pictures[3] = {
      {257, 265, 218, "Human"}, {347, 355, 220, "Computer"}, {437, 447, 220, "Empty"}};
  const IconImage icons[3] = {HumanIcon, ComputerIcon, EmptySeatIcon};
  // Set after DrawHelpLines, which draws its own lines left-aligned and in other fonts. The labels
  // need centring on p.x + 23, the middle of a panel 46 wide.
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font9A;
  for (int i = 0; i < 3; ++i) {
    const SeatPicture& p = pictures[i];
    RaisedBox(p.x, 210, p.x + 46, 271);
    DrawPanel(p.x + 5, 215, p.x + 41, 251, 15, 0, 7, SolidFill, 1, false);
    DrawIcon(p.iconX, p.iconY, icons[i], 0);
    OutlinedText(p.x + 23, 261, p.label, 0, 14);
  }
}

void StartingOptionsContents() { DrawHelpLines(2); }
void PlayingContents() { DrawHelpLines(3); }

void BoardContents() {
  // A reference to the live record: the page shows seat 1's present name and race wins, while the
  // human picture below is fixed.
  const PlayerRecord& seat = Players[1];
  // A player area with its type box and name box.
  DrawPanel(403, 181, 540, 298, 15, 0, 12, SolidFill, 1, false);
  // Holds for the whole page, down to the win counts and the last heading; only the font changes
  // on the way.
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font14A;
  RaisedBox(498, 187, 534, 223);
  DrawIcon(501, 190, HumanIcon, 0);
  RaisedBox(409, 272, 498, 292);
  OutlinedText(454, 283, PlayerName(seat), 15, 0);
  CurrentFont = Font9B;
  FastLine(454, 295, 454, 318, 14);
  OutlinedText(454, 325, "Player Name", 0, 15);
  FastLine(537, 200, 566, 200, 14);
  FastLine(566, 200, 566, 223, 14);
  OutlinedText(566, 230, "Player", 0, 14);
  OutlinedText(566, 242, "Type", 0, 14);

  // A corner point, the home lane and the short cut's arrows.
  RaisedBox(240, 150, 258, 164);
  DrawPanel(233, 205, 263, 277, 15, 0, 12, XHatchFill, 1, true);
  // The two lines mirror each other about column 249, the middle of the corner box: 249 - 11 and
  // 249 + 11 at the top, 249 - 49 and 249 + 49 below.
  FastLine(238, 166, 200, 208, 14);
  FastLine(260, 166, 298, 208, 14);
  DrawIcon(209, 180, CornerArrowIcon[ArrowUpRight], 0);
  DrawIcon(272, 180, CornerArrowIcon[ArrowDownRight], 0);
  OutlinedText(345, 145, "From corner to center", 0, 2);
  OutlinedText(345, 157, "and from center to", 0, 2);
  OutlinedText(345, 169, "corner reqs a 1.", 0, 2);

  // The board points round the home lane.
  for (int r = 1; r <= 5; ++r) {
    // Gives 210, 226, 242, 258 and 274. The bottom row at 290 continues the same step of 16.
    const int16_t y = static_cast<int16_t>(210 + 16 * (r - 1));
    RaisedBox(180, y, 198, y + 14);
    RaisedBox(300, y, 318, y + 14);
    // The home lane has one box fewer than the sides: the fourth ends at 272, inside the hatched
    // panel that ends at 277.
    if (r <= 4) RaisedBox(240, y, 258, y + 14);
  }
  RaisedBox(160, 210, 178, 224);
  RaisedBox(320, 210, 338, 224);
  RaisedBox(340, 210, 358, 224);
  for (int16_t x = 180; x <= 300; x += 20) RaisedBox(x, 290, x + 18, 304);
  // Has to follow the boxes: at y = 250 it crosses the right-hand box that spans 242 to 256, which
  // would otherwise cover it.
  FastLine(266, 250, 340, 250, 14);
  OutlinedText(367, 250, "Home", 0, 12);
  OutlinedText(367, 262, "Position", 0, 12);
  // Starts just below the second box of the bottom row, 200 to 218, and so marks that one as the
  // starting position.
  FastLine(210, 307, 210, 325, 14);
  FastLine(210, 325, 225, 325, 14);
  OutlinedText(295, 325, "Starting Position", 0, 11);
  OutlinedText(295, 337, "(1 or 6 reqd)", 0, 11);

  // Seat 1's four cars with their race wins.
  SetColor(0);
  CurrentFont = Font9A;
  for (int r = 1; r <= CarsPerSeat; ++r) {
    // Steps of 32 and 27 set the boxes on a diagonal, from (409, 187) to (505, 268), leaving the
    // upper right free for the type box and the lower left for the name box.
    const int16_t x = static_cast<int16_t>(409 + 32 * (r - 1));
    const int16_t y = static_cast<int16_t>(187 + 27 * (r - 1));
    RaisedBox(x, y, x + 28, y + 24);
    DrawIcon(x + 2, y + 4, RaceCarIcon[1], 0);
    // Cars count from 1 here but RaceWins from 0. The car ends at y + 15, so the number stands
    // clear below it.
    DrawText(x + 24, y + 19, std::to_string(seat.RaceWins[r - 1]));
  }
  CurrentFont = Font9B;
  FastLine(440, 190, 480, 165, 14);
  OutlinedText(525, 145, "FREE RIDE Points", 0, 13);
  OutlinedText(525, 157, "(Race Wins)", 0, 13);
}
}  // namespace

// Each page names its neighbours, so putting in a new one means changing the pages on both sides,
// their numbers and the declarations in help.h.
uint16_t HelpPage1(WindowRecord*, ClickArea*) {
  return ShowHelpPage(1, "OBJECTIVE", NullHandler, HelpPage2, ObjectiveContents);
}

uint16_t HelpPage2(WindowRecord*, ClickArea*) {
  return ShowHelpPage(2, "STARTING OPTIONS", HelpPage1, HelpPage3, StartingOptionsContents);
}

uint16_t HelpPage3(WindowRecord*, ClickArea*) {
  return ShowHelpPage(3, "PLAYING ZARVOK", HelpPage2, HelpPage4, PlayingContents);
}

uint16_t HelpPage4(WindowRecord*, ClickArea*) {
  return ShowHelpPage(4, "EXPLANATION OF GAME BOARD", HelpPage3, HelpPage5, BoardContents);
}
