// The options screen: its windows and texts, the name and type boxes, the "DRAG RACE" switch,
// the refused OK, the name entry offered until it holds a name, and the reset after OK.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/main_screen.h"
#include "assets/fonts.h"
#include "assets/icons.h"
#include "game/board.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "records/options_screen.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {

// Plays scripts of clicks and keys into OptionsScreen and checks the pictures, the beeps and the
// game state that result. Run passes the scripts to RunModal, and the tests read the snapshots it
// took at the waits, or the globals after the run. Expected pictures come from Drawn, which uses
// the program's own drawing calls, and SameRect compares them with a snapshot. Click places and
// picture checks both build on SeatY, which puts the four seats at rows 62, 147, 232 and 317.
int SeatY(int seat) { return 62 + 85 * (seat - 1); }
// Screen coordinates: seat 2 gives (352,177)-(388,213), which is click area 6 once the window's
// corner (302,52) is added to it.
std::string TypeClick(int seat) { return ClickIn(352, SeatY(seat) + 30, 388, SeatY(seat) + 66); }
std::string NameClick(int seat) { return ClickIn(307, SeatY(seat), 433, SeatY(seat) + 25); }
const std::string SwitchClick = ClickIn(366, 392, 396, 423);
const std::string OkClick = ClickIn(401, 392, 433, 423);

// The rectangle as these drawing calls leave it, drawn over a copy of `screen`.
ScreenCopy Drawn(const ScreenCopy& screen, const std::function<void()>& draw) {
  // The drawing calls write to VideoMemory, so its contents are set aside here and put back before
  // returning. A check therefore leaves the real screen as it was.
  std::vector<uint8_t> saved(sizeof VideoMemory);
  std::memcpy(saved.data(), VideoMemory, sizeof VideoMemory);
  // Starting from `screen` means that pixels the drawing calls leave alone match by themselves;
  // only what they paint is really tested.
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) VideoSetPixel(x, y, CopyPixel(screen, x, y));
  draw();
  // The result must be taken before the saved memory goes back, or the drawing would be lost.
  ScreenCopy result = CopyScreen();
  std::memcpy(VideoMemory, saved.data(), sizeof VideoMemory);
  return result;
}

// Both corners belong to the rectangle. The scan runs row by row and stops at the first
// difference, so the message names the topmost differing pixel, and the leftmost one in that row.
testing::AssertionResult SameRect(const ScreenCopy& a, const ScreenCopy& b, int x1, int y1, int x2,
                                  int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (CopyPixel(a, x, y) != CopyPixel(b, x, y))
        return testing::AssertionFailure() << "differs at (" << x << ", " << y << ")";
  return testing::AssertionSuccess();
}

// Seat s's type box shows the picture of the type, at its place.
testing::AssertionResult ShowsType(const ScreenCopy& screen, int seat, PlayerType type) {
  const int16_t y = static_cast<int16_t>(SeatY(seat));
  const ScreenCopy expected = Drawn(screen, [&] {
    // The type is a parameter because Players holds the state after the whole run, while an
    // earlier snapshot may show another type. The colour is read from Players, so this check
    // relies on the run not changing it.
    DrawPanel(352, y + 30, 388, y + 66, 15, 0, static_cast<uint8_t>(Players[seat].Colour),
              SolidFill, 1, true);
    if (type == PlayerType::Human) DrawIcon(355, y + 33, HumanIcon, 0);
    if (type == PlayerType::Computer) DrawIcon(355, y + 35, ComputerIcon, 0);
    if (type == PlayerType::Empty) DrawIcon(357, y + 35, EmptySeatIcon, 0);
  });
  return SameRect(screen, expected, 352, y + 30, 388, y + 66);
}

testing::AssertionResult ShowsSwitch(const ScreenCopy& screen, bool on) {
  const ScreenCopy expected = Drawn(screen, [&] {
    DrawPanel(366, 392, 396, 423, 15, 0, 3, SolidFill, 1, true);
    DrawIcon(368, 394, on ? SoundOnIcon : SoundOffIcon, 0);
  });
  return SameRect(screen, expected, 366, 392, 396, 423);
}

// Name box j (1..9) of a seat: the box, and whether a character stands in it (ink of `ink`).
bool BoxHoldsCharacter(const ScreenCopy& screen, int seat, int j, int ink) {
  // Boxes lie 13 pixels apart, from x 313 for box 1 to 417 for box 9. The count stays one pixel
  // inside the frame, whose top and left edges have colour 0, the same as the ink on the options
  // panel.
  const int x = 313 + 13 * (j - 1), y = SeatY(seat);
  return CountColour(screen, x + 1, y + 5, x + 9, y + 19, ink) > 0;
}

// How many boxes on the left are blank before the first character.
int BlankBoxesOnTheLeft(const ScreenCopy& screen, int seat, int ink) {
  // A right-aligned "Bob" gives 6, and a name with no characters gives 9.
  int blank = 0;
  while (blank < 9 && !BoxHoldsCharacter(screen, seat, blank + 1, ink)) ++blank;
  // With nine blanks this loop does not run. Otherwise every box from the first character on must
  // be filled; -1 equals no expected count, so a gap fails the test.
  for (int j = blank + 1; j <= 9; ++j)
    if (!BoxHoldsCharacter(screen, seat, j, ink)) return -1;  // a gap inside the name
  return blank;
}

class OptionsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    SetSeatTypes(
        {PlayerType::Human, PlayerType::Computer, PlayerType::Computer, PlayerType::Computer});
  }
  void TearDown() override { CloseGameTable(); }
  // Script i is played before snapshot i is taken. A script that closes the screen adds no
  // snapshot, so a finished run has one wait fewer than scripts.
  static ModalRun Run(const std::vector<std::string>& scripts) {
    return RunModal(scripts, [] { OptionsScreen(); });
  }
  // The tests expect one 400 Hz tone for each click on a type box, the switch or OK that they
  // count, including the refused ones.
  static int Beeps400(const ModalRun& run) {
    int n = 0;
    for (const ToneRecord& t : run.tones) n += t.hz == 400;
    return n;
  }
};

TEST_F(OptionsScreenTest, OpensThreeWindowsWithTheInstructionsAndTheSeatBoxes) {
  // With seat 3 empty, one snapshot shows all three type pictures: human on seat 1, computer on 2
  // and 4, empty on 3.
  Players[3].Type = PlayerType::Empty;
  const ModalRun run = Run({""});
  ASSERT_EQ(run.waits.size(), 1u);
  const WaitSnapshot& w = run.waits[0];
  EXPECT_TRUE(FixedWindowAt(w, 302, 52, 438, 428));
  EXPECT_TRUE(w.pointerShown);
  EXPECT_EQ(w.mouseX, 415);
  EXPECT_EQ(w.mouseY, 365);

  // Areas are relative to the window's corner (302,52): area 2 starts at (307,147), where
  // NameClick(2) clicks. Numbers 1 to 4 are the name panels, 5 to 8 the type boxes, 9 the switch
  // and 10 OK.
  const std::vector<AreaSnapshot> areas = {
      {1, 5, 10, 131, 35, 1},     {2, 5, 95, 131, 120, 1},  {3, 5, 180, 131, 205, 1},
      {4, 5, 265, 131, 290, 1},   {5, 50, 40, 86, 76, 1},   {6, 50, 125, 86, 161, 1},
      {7, 50, 210, 86, 246, 1},   {8, 50, 295, 86, 331, 1}, {9, 64, 340, 94, 371, 1},
      {10, 99, 340, 131, 371, 1},
  };
  // A fatal check, because the loop below indexes both lists by the same i.
  ASSERT_EQ(w.areas.size(), areas.size());
  for (std::size_t i = 0; i < areas.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "area " << areas[i].number);
    EXPECT_EQ(w.areas[i].number, areas[i].number);
    EXPECT_EQ(w.areas[i].x1, areas[i].x1);
    EXPECT_EQ(w.areas[i].y1, areas[i].y1);
    EXPECT_EQ(w.areas[i].x2, areas[i].x2);
    EXPECT_EQ(w.areas[i].y2, areas[i].y2);
    EXPECT_EQ(w.areas[i].enabled, 1);
  }

  const ScreenCopy& s = w.screen;
  // Sunken frames: dark top-left, light bottom-right, and the fills.
  const int frames[3][5] = {
      {152, 182, 301, 298, 11}, {439, 182, 588, 298, 11}, {302, 52, 438, 428, 3}};
  // A row holds the two corners and the fill colour. The fill is sampled two pixels in from the
  // bottom left corner, clear of the frame lines.
  for (const auto& f : frames) {
    EXPECT_EQ(CopyPixel(s, f[0], f[1]), 0);
    EXPECT_EQ(CopyPixel(s, f[2], f[3]), 15);
    EXPECT_EQ(CopyPixel(s, f[0] + 2, f[3] - 2), f[4]);
  }
  struct Text {
    int x, y;
    const char* text;
    uint8_t face;
  };
  // Columns 226 and 513 are the middles of the side frames, 152 to 301 and 439 to 588, and are
  // shared by lines of different lengths.
  const Text texts[] = {
      {226, 192, "To change names,", 3},   {226, 208, "click on name to", 3},
      {226, 224, "edit.  Use the", 3},     {226, 240, "alpha keys and the", 3},
      {226, 256, "backspace key to", 3},   {226, 272, "edit.", 3},
      {226, 288, "ESC to save name.", 14}, {513, 192, "DRAG RACE enabled", 3},
      {513, 208, "will add a twist", 3},   {513, 224, "when landing on an", 3},
      {513, 240, "opponent.  See the", 3}, {513, 256, "docs for more info", 3},
      {513, 272, "Press \"Ok\" when", 14}, {513, 288, "complete.", 14},
  };
  for (const Text& t : texts) EXPECT_TRUE(ShowsText(s, t.x, t.y, t.text, Font14A, 0, t.face));
  EXPECT_TRUE(ShowsText(s, 336, 402, "DRAG RACE", Font9A, 0, 14));
  EXPECT_TRUE(ShowsText(s, 336, 412, "OPTION", Font9A, 0, 14));

  for (int seat = 1; seat <= SeatCount; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << seat);
    const int y = SeatY(seat);
    EXPECT_EQ(CopyPixel(s, 307, y), 15);  // raised name panel in the seat's colour
    EXPECT_EQ(CopyPixel(s, 433, y + 25), 0);
    EXPECT_EQ(CopyPixel(s, 309, y + 2), Players[seat].Colour);
    // Here j counts from 0, while BoxHoldsCharacter counts its boxes from 1.
    for (int j = 0; j < 9; ++j) {
      EXPECT_EQ(CopyPixel(s, 313 + 13 * j, y + 4), 0);  // sunken boxes filled light cyan
      EXPECT_EQ(CopyPixel(s, 323 + 13 * j, y + 20), 15);
      EXPECT_EQ(CopyPixel(s, 314 + 13 * j, y + 5), 11);
    }
    // Names stand at the right end of the nine boxes, so a five-letter name must leave four blank.
    const int blanks = 9 - static_cast<int>(PlayerName(Players[seat]).size());
    EXPECT_EQ(BlankBoxesOnTheLeft(s, seat, 0), blanks);
    EXPECT_TRUE(ShowsType(s, seat, Players[seat].Type));
  }
  EXPECT_TRUE(ShowsSwitch(s, false));
  const ScreenCopy ok = Drawn(s, [] {
    DrawPanel(401, 392, 433, 423, 15, 0, 0, SolidFill, 1, true);
    DrawIcon(404, 395, LargeOkIcon, 0);
  });
  EXPECT_TRUE(SameRect(s, ok, 401, 392, 433, 423));
}

TEST_F(OptionsScreenTest, TypeClicksCycleSeatsTwoToFourAndSeatOneKeepsItsType) {
  const ModalRun run =
      Run({"", TypeClick(2), TypeClick(2), TypeClick(2), TypeClick(2), TypeClick(1), TypeClick(4)});
  ASSERT_EQ(run.waits.size(), 7u);
  // The first entry is the opening picture, from the empty script; the other four follow one click
  // each and bring the cycle round to Computer and on to Empty.
  const PlayerType order[] = {PlayerType::Computer, PlayerType::Empty, PlayerType::Human,
                              PlayerType::Computer, PlayerType::Empty};
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(ShowsType(run.waits[i].screen, 2, order[i])) << "click " << i;
  EXPECT_EQ(Players[2].Type, PlayerType::Empty);
  // Seat 1: a beep, nothing else.
  EXPECT_EQ(Players[1].Type, PlayerType::Human);
  // Comparing the whole window shows that the refused click changed none of its pixels.
  EXPECT_TRUE(SameRect(run.waits[4].screen, run.waits[5].screen, 302, 52, 438, 428));
  EXPECT_TRUE(ShowsType(run.waits[6].screen, 4, PlayerType::Empty));
  EXPECT_EQ(Beeps400(run), 6);
  EXPECT_EQ(run.waits[6].areas.size(), 10u);  // every click re-arms all ten areas
}

TEST_F(OptionsScreenTest, TheSwitchTogglesTheDragRaceOption) {
  // The last script toggles and confirms in one go, so the third toggle has no snapshot and shows
  // only in DragRaceOption: off, on, off, on.
  const ModalRun run = Run({"", SwitchClick, SwitchClick, SwitchClick + OkClick});
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(ShowsSwitch(run.waits[0].screen, false));
  EXPECT_TRUE(ShowsSwitch(run.waits[1].screen, true));
  EXPECT_TRUE(ShowsSwitch(run.waits[2].screen, false));
  EXPECT_EQ(DragRaceOption, 1);
}

TEST_F(OptionsScreenTest, OkIsRefusedWhileSeatsTwoToFourAreAllEmpty) {
  // One click takes each computer seat to Empty, so the first OK finds no opponent. The second
  // script takes seat 3 through Human back to Computer, after which OK is accepted.
  const ModalRun run = Run({TypeClick(2) + TypeClick(3) + TypeClick(4) + OkClick,
                            TypeClick(3) + TypeClick(3) + OkClick});
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.waits.size(), 1u);
  EXPECT_EQ(run.waits[0].x1, 302);  // still open after the first OK
  EXPECT_EQ(run.waits[0].y2, 428);
  EXPECT_EQ(Players[2].Type, PlayerType::Empty);
  EXPECT_EQ(Players[3].Type, PlayerType::Computer);
  EXPECT_EQ(Players[4].Type, PlayerType::Empty);
  // Five type clicks and two clicks on OK, the refused one among them.
  EXPECT_EQ(Beeps400(run), 7);
  EXPECT_EQ(TopWindow, MainWindow);
}

// The entry takes its input only after it has drawn its boxes: an empty script in between
// shows them.
TEST_F(OptionsScreenTest, TheNameEntryIsOfferedAgainUntilItHoldsAName) {
  // Waits 1 and 3 show the name entry, wait 4 the options panel again. Five backspaces wipe out
  // the five letters of "Tansy", and the final OK adds no wait.
  const ModalRun run = Run({NameClick(2), "",
                            "key backspace\nkey backspace\nkey backspace\nkey backspace\n"
                            "key backspace\nkey esc\n",
                            "", "type Bob\nkey esc\n", OkClick});
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.waits.size(), 5u);
  // The entry over seat 2's name panel, the name right-aligned in nine places (white on magenta).
  for (int i : {1, 3}) {
    EXPECT_EQ(run.waits[i].x1, 307);
    EXPECT_EQ(run.waits[i].y1, SeatY(2));
    EXPECT_EQ(run.waits[i].x2, 433);
    EXPECT_EQ(run.waits[i].y2, SeatY(2) + 25);
    // A pixel inside the leftmost box, which both names leave blank, so it shows the box's fill.
    EXPECT_EQ(CopyPixel(run.waits[i].screen, 314, SeatY(2) + 5), 5);
  }
  EXPECT_EQ(BlankBoxesOnTheLeft(run.waits[1].screen, 2, 15), 4);  // "    Tansy"
  // Wiped out and left with Esc: offered again from nine blank places.
  EXPECT_EQ(BlankBoxesOnTheLeft(run.waits[3].screen, 2, 15), 9);
  // Back on the options panel with the new name in its boxes.
  EXPECT_EQ(run.waits[4].x1, 302);
  EXPECT_EQ(BlankBoxesOnTheLeft(run.waits[4].screen, 2, 0), 6);
  EXPECT_EQ(PlayerName(Players[2]), "Bob");
}

TEST_F(OptionsScreenTest, OkResetsTheGame) {
  DragRaceOption = 1;
  SetSeatTypes({PlayerType::Human, PlayerType::Computer, PlayerType::Human, PlayerType::Empty});
  for (int s = 1; s <= SeatCount; ++s) {
    // The smallest value is 0 + 1, so no counter starts at the 0 that the reset must produce.
    for (int k = 0; k < CarsPerSeat; ++k) Players[s].RaceWins[k] = static_cast<int16_t>(k + s);
    for (int n = 0; n < DiceHistoryLength; ++n) Players[s].LastDice[n] = 5;
    // Agrees with the history just written: six dice of 5.
    Players[s].DiceSum = 30;
  }
  Players[2].InRace = 1;
  Winner = 3;
  CurrentPlayer = 2;
  PlaceCars({{1, 1, 20}, {2, 2, 68}, {3, 1, 72}});
  // Cars left on the board by the game that is ending.
  HideMouse();
  DrawCarMarker(BoardEntry(20, 1), true, true, 1, 1);
  DrawCarMarker(BoardEntry(68, 2), true, true, 2, 2);
  DrawCarMarker(BoardEntry(72, 1), true, true, 1, 3);
  DrawDiceHistory(0);

  const ModalRun run = Run({OkClick});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(TopWindow, MainWindow);
  for (int s = 1; s <= SeatCount; ++s) {
    SCOPED_TRACE(testing::Message() << "seat " << s);
    for (int k = 0; k < CarsPerSeat; ++k) EXPECT_EQ(Players[s].RaceWins[k], 0);
    // The reset history reads 1, 2, 3, 4, 5, 6, which is where the sum 21 comes from.
    for (int n = 0; n < DiceHistoryLength; ++n) EXPECT_EQ(Players[s].LastDice[n], n + 1);
    EXPECT_EQ(Players[s].DiceSum, 21);
  }
  EXPECT_EQ(Winner, 0);
  EXPECT_EQ(CurrentPlayer, 0);
  // The new game places the cars and marks the racers itself.
  EXPECT_EQ(CarPositions[1][1], 20);
  EXPECT_EQ(CarPositions[2][2], 68);
  EXPECT_EQ(Players[2].InRace, 1);

  // The pointer is hidden before the copy, so that its picture cannot count as something standing
  // in a hole.
  HideMouse();
  const ScreenCopy after = CopyScreen();
  const auto holeIsEmpty = [&](const char* entry) {
    const HolePoint p = ParseHole(entry);
    // The area is 27 pixels wide and 23 high. All 621 must have colour 7, so a single pixel of a
    // car makes the hole count as occupied.
    return CountColour(after, p.X - 13, p.Y - 13, p.X + 13, p.Y + 9, 7) == 27 * 23;
  };
  // Positions 1 to 4 are the starting holes: cars must stand there for the three seats in play
  // only.
  for (int k = 1; k <= CarsPerSeat; ++k) {
    SCOPED_TRACE(testing::Message() << "car " << k);
    EXPECT_FALSE(holeIsEmpty(BoardEntry(k, 1)));
    EXPECT_FALSE(holeIsEmpty(BoardEntry(k, 2)));
    EXPECT_FALSE(holeIsEmpty(BoardEntry(k, 3)));
    EXPECT_TRUE(holeIsEmpty(BoardEntry(k, 4)));  // the Empty seat
  }
  // Covers the holes where markers were drawn before the run, so a car left over from the old game
  // would be found here.
  for (int p = FirstTrackPosition; p <= MiddlePosition; ++p)
    for (int s = 1; s <= SeatCount; ++s)
      EXPECT_TRUE(holeIsEmpty(BoardEntry(p, s))) << p << " " << s;
  // Every dice history row as drawn from 1..6 and the sum 21.
  const ScreenCopy rows = Drawn(after, [] { DrawDiceHistory(0); });
  EXPECT_TRUE(SameRect(after, rows, 8, 116, 91, 116 + 19 * 3 + 13));
}

}  // namespace
