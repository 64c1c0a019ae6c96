// The corner and middle choice windows: their buttons and click areas, blocked ways, the
// prompt in the message box and the choice they leave behind.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_screen.h"
#include "game/board.h"
#include "game/choice_windows.h"
#include "game/game_state.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

// Corners are inclusive: a button from x 300 to 328 is 29 pixels wide, and its inside, without the
// border, 27.
struct Rect {
  int x1, y1, x2, y2;
};

// The two buttons by a screen corner: 1 into the middle, 2 on along the track.
struct CornerLayout {
  // Centre of the corner hole. The window reaches 55 pixels from it to each side, so hole (280,
  // 320) puts its top left at (225, 265).
  int x, y;
  // Index 0 belongs to option 1 and index 1 to option 2, here and in the areas.
  Rect panels[2];  // on the screen
  // The same rectangle as the panel less the window's top left: for hole (280, 320), 300 - 225 =
  // 75 and 276 - 265 = 11. Change both together.
  Rect areas[2];   // relative to the window
};
const CornerLayout CornerLayouts[] = {
    {280, 320, {{300, 276, 328, 300}, {236, 276, 264, 300}}, {{75, 11, 103, 35}, {11, 11, 39, 35}}},
    {280,
     164,
     {{300, 180, 328, 204}, {300, 124, 328, 148}},
     {{75, 71, 103, 95}, {75, 15, 103, 39}}},
    {460, 164, {{412, 180, 440, 204}, {476, 180, 504, 204}}, {{7, 71, 35, 95}, {71, 71, 99, 95}}},
    {460, 320, {{412, 276, 440, 300}, {412, 332, 440, 356}}, {{7, 11, 35, 35}, {7, 67, 35, 91}}},
};

// Finds the layout by the exact centre of the hole. A hole that is no corner throws, which fails
// the test instead of checking it against some other corner's buttons.
const CornerLayout& LayoutAt(HolePoint p) {
  for (const CornerLayout& l : CornerLayouts)
    if (l.x == p.X && l.y == p.Y) return l;
  throw std::runtime_error("not a corner");
}

// The middle window's buttons on the screen and as areas of the window (315,187)-(425,297).
enum Button { UL, LL, LR, UR };
// Indexed by Button, so the order must stay UL, LL, LR, UR, here and in the areas below.
const Rect MiddlePanels[4] = {
    {322, 198, 350, 222}, {322, 258, 350, 282}, {390, 258, 418, 282}, {390, 198, 418, 222}};
const Rect MiddleAreas[4] = {
    {7, 11, 35, 35}, {7, 71, 35, 95}, {75, 71, 103, 95}, {75, 11, 103, 35}};
// Areas 1..4 per current player.
const std::array<Button, 4> MiddleOrder[5] = {
    {}, {LR, UR, UL, LL}, {LL, LR, UR, UL}, {UL, LL, LR, UR}, {UR, UL, LL, LR}};

std::string ClickOn(const Rect& r) { return ClickIn(r.x1, r.y1, r.x2, r.y2); }

// A raised button panel filled red with an arrow on it.
void ExpectButton(const ScreenCopy& screen, const Rect& r) {
  // Light top left and dark bottom right make the panel look raised. The two red pixels just
  // inside show the fill reaching both corners. The arrow's shape isn't compared: fewer red pixels
  // than the inside holds (27 x 23 = 621 for a 29 x 25 button) is proof enough that something is
  // drawn there.
  EXPECT_EQ(CopyPixel(screen, r.x1, r.y1), 15) << "at " << r.x1 << ", " << r.y1;
  EXPECT_EQ(CopyPixel(screen, r.x2, r.y2), 0) << "at " << r.x1 << ", " << r.y1;
  EXPECT_EQ(CopyPixel(screen, r.x1 + 1, r.y1 + 1), 4) << "at " << r.x1 << ", " << r.y1;
  EXPECT_EQ(CopyPixel(screen, r.x2 - 1, r.y2 - 1), 4) << "at " << r.x1 << ", " << r.y1;
  const int inside = (r.x2 - r.x1 - 1) * (r.y2 - r.y1 - 1);
  EXPECT_LT(CountColour(screen, r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, 4), inside)
      << "an arrow on the button at " << r.x1 << ", " << r.y1;
}

void ExpectArea(const AreaSnapshot& a, const Rect& r) {
  EXPECT_TRUE(AreaAt(a, r.x1, r.y1, r.x2, r.y2));
}

// The first two lines take the colour passed in, the player's own, while the request below them is
// always in colour 14.
void ExpectPrompt(const ScreenCopy& screen, uint8_t colour) {
  EXPECT_TRUE(ShowsText(screen, 50, 199, "Middle", Font9B, 0, colour));
  EXPECT_TRUE(ShowsText(screen, 50, 212, "Option", Font9B, 0, colour));
  EXPECT_TRUE(ShowsText(screen, 50, 232, "Pick the car", Font9B, 0, 14));
  EXPECT_TRUE(ShowsText(screen, 50, 245, "direction.", Font9B, 0, 14));
}

// The screen outside the message box equals the other one.
testing::AssertionResult SameBesideMessageBox(const ScreenCopy& expected,
                                              const ScreenCopy& actual) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      // The message box, 86 x 64 pixels with its edges, is left out because the prompt replaces
      // what it showed before.
      if (x >= 7 && x <= 92 && y >= 190 && y <= 253) continue;
      if (CopyPixel(expected, x, y) != CopyPixel(actual, x, y))
        return testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
    }
  return testing::AssertionSuccess();
}

class ChoiceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    // Hidden before any copy is taken, so that the pointer is no difference between two copies.
    HideMouse();
  }
  void TearDown() override { CloseGameTable(); }

  // Car k of seat c at position p, about to choose.
  void Choose(uint8_t c, uint8_t k, int16_t p) {
    CurrentPlayer = c;
    SelectedCar = k;
    PlaceCars({{c, k, p}});
    // No window offers a 9, so a choice that was never stored can't pass for the expected one.
    ChosenOption = 9;
    // Taken after the car is placed, so the later comparison expects the car to be there still.
    before = CopyScreen();
  }
  ScreenCopy before;
};

TEST_F(ChoiceWindowTest, CornerWindowLayoutDependsOnTheScreenCornerOnly) {
  for (uint8_t c = 1; c <= 4; ++c)
    for (int16_t p : CornerPositions) {
      const HolePoint hole = ParseHole(BoardEntry(p, c));
      SCOPED_TRACE(testing::Message() << "seat " << int(c) << " at " << p << ", corner (" << hole.X
                                      << ", " << hole.Y << ")");
      const CornerLayout& layout = LayoutAt(hole);
      Choose(c, 2, p);
      CornerOptions[1] = OptionFree;
      CornerOptions[2] = OptionFree;
      // Varies the button with seat and position: at position 11, seat 1 picks 1 + 12 % 2 = 1 and
      // seat 2 picks 1 + 13 % 2 = 2.
      const int pick = 1 + (c + p) % 2;
      // The empty first script leaves the window untouched for the one recorded wait; the click in
      // the second ends the call.
      const ModalRun run = RunModal({"", ClickOn(layout.panels[pick - 1])}, ChooseCornerOption);
      ASSERT_TRUE(run.finished);
      ASSERT_EQ(run.waits.size(), 1u);
      const WaitSnapshot& w = run.waits[0];
      EXPECT_TRUE(FixedWindowAt(w, hole.X - 55, hole.Y - 55, hole.X + 55, hole.Y + 55));
      // Beside the hole's centre and on neither button, whichever corner it is: for hole (280,
      // 320) the pointer stands at (290, 326), left of one button and below both.
      EXPECT_EQ(w.mouseX, hole.X + 10);
      EXPECT_EQ(w.mouseY, hole.Y + 6);
      ASSERT_EQ(w.areas.size(), 2u);
      for (int i = 0; i < 2; ++i) {
        ExpectButton(w.screen, layout.panels[i]);
        ExpectArea(w.areas[static_cast<std::size_t>(i)], layout.areas[i]);
        EXPECT_EQ(w.areas[static_cast<std::size_t>(i)].enabled, 1);
      }
      ExpectPrompt(w.screen, static_cast<uint8_t>(Players[c].Colour));

      EXPECT_EQ(ChosenOption, pick);
      EXPECT_EQ(TopWindow, MainWindow);
      const ScreenCopy after = CopyScreen();
      // The count equals the box's whole area, so no pixel of the prompt may be left.
      EXPECT_EQ(CountColour(after, 7, 190, 92, 253, 7), 86 * 64) << "message box cleared";
      // Closing the window has to bring back the board it covered, pixel by pixel.
      EXPECT_TRUE(SameBesideMessageBox(before, after));
      // The choice is made with a beep.
      ASSERT_FALSE(run.tones.empty());
      EXPECT_EQ(run.tones.back().hz, 500u);
    }
}

TEST_F(ChoiceWindowTest, ABlockedCornerWayCannotBeClicked) {
  struct Case {
    // OptionBlocked alone should disable a way. The 3 and the 4 in the cases leave theirs open,
    // just as OptionFree does.
    int16_t toMiddle, toNextHole;
    int first, second;  // buttons clicked in turn; the first is blocked
    uint8_t chosen;
  };
  const Case cases[] = {
      {3, OptionBlocked, 2, 1, 1},  // an opponent in the middle, an own car on the next hole
      {OptionBlocked, OptionFree, 1, 2, 2},
      {OptionBlocked, 4, 1, 2, 2},
  };
  for (const Case& t : cases) {
    Choose(1, 3, 11);
    CornerOptions[1] = t.toMiddle;
    CornerOptions[2] = t.toNextHole;
    const CornerLayout& layout = LayoutAt(ParseHole(BoardEntry(11, 1)));
    const ModalRun run =
        RunModal({"", ClickOn(layout.panels[t.first - 1]), ClickOn(layout.panels[t.second - 1])},
                 ChooseCornerOption);
    ASSERT_TRUE(run.finished);
    // Had the blocked click been taken as a choice, the call would have ended after one wait and
    // the third script gone unused.
    ASSERT_EQ(run.waits.size(), 2u) << "the click on the blocked way changes nothing";
    for (const WaitSnapshot& w : run.waits) {
      ASSERT_EQ(w.areas.size(), 2u);
      EXPECT_EQ(w.areas[0].enabled, t.toMiddle != OptionBlocked);
      EXPECT_EQ(w.areas[1].enabled, t.toNextHole != OptionBlocked);
      // A blocked way's button is still shown.
      ExpectButton(w.screen, layout.panels[t.first - 1]);
    }
    EXPECT_EQ(ChosenOption, t.chosen);
  }
}

TEST_F(ChoiceWindowTest, MiddleAreasFollowTheCurrentPlayersCorners) {
  for (uint8_t c = 1; c <= 4; ++c)
    for (int i = 1; i <= 4; ++i) {
      // Each of the 16 pairs of seat and area gets a window of its own, since a pick closes it.
      SCOPED_TRACE(testing::Message() << "seat " << int(c) << ", area " << i);
      Choose(c, 4, MiddlePosition);
      for (int n = 1; n <= 4; ++n) MiddleExits[n] = OptionFree;
      // Area numbers start at 1, the inner index at 0. Seat 1's area 1 is the lower right button,
      // so the click goes to (390, 258)-(418, 282) and must leave a 1.
      const Button button = MiddleOrder[c][static_cast<std::size_t>(i - 1)];
      const ModalRun run = RunModal({"", ClickOn(MiddlePanels[button])}, ChooseMiddleExit);
      ASSERT_TRUE(run.finished);
      ASSERT_EQ(run.waits.size(), 1u);
      EXPECT_EQ(ChosenOption, i);
      // The picture depends on the seat, not on the pick, so it is checked once per seat.
      if (i > 1) continue;

      const WaitSnapshot& w = run.waits[0];
      EXPECT_TRUE(FixedWindowAt(w, 315, 187, 425, 297));
      EXPECT_EQ(w.mouseX, 380);
      EXPECT_EQ(w.mouseY, 248);
      for (const Rect& r : MiddlePanels) ExpectButton(w.screen, r);
      ASSERT_EQ(w.areas.size(), 4u);
      for (int n = 1; n <= 4; ++n) {
        const Button b = MiddleOrder[c][static_cast<std::size_t>(n - 1)];
        const AreaSnapshot& a = w.areas[static_cast<std::size_t>(n - 1)];
        ExpectArea(a, MiddleAreas[b]);
        // Area n's button points at the corner that is the player's position 59, 43, 27, 11.
        const HolePoint corner = ParseHole(BoardEntry(MiddleExitPosition[n], c));
        // Centre of the button on the screen, compared with the window's centre (370, 242). Seat
        // 1's area 1 gives (404, 270), right of it and below, so that seat's position 59 must lie
        // on the same side both ways.
        const int bx = 315 + (a.x1 + a.x2) / 2, by = 187 + (a.y1 + a.y2) / 2;
        EXPECT_EQ(bx < 370, corner.X < 370) << "area " << n;
        EXPECT_EQ(by < 242, corner.Y < 242) << "area " << n;
      }
      ExpectPrompt(w.screen, static_cast<uint8_t>(Players[c].Colour));
      EXPECT_EQ(TopWindow, MainWindow);
      const ScreenCopy after = CopyScreen();
      EXPECT_EQ(CountColour(after, 7, 190, 92, 253, 7), 86 * 64);
      EXPECT_TRUE(SameBesideMessageBox(before, after));
    }
}

TEST_F(ChoiceWindowTest, SeatThreesMiddleWindowWithItsFirstWayBlocked) {
  // Seat 3's own car stands on its position-59 corner: area 1, the up-left button, is disabled.
  Choose(3, 1, MiddlePosition);
  // The copy in `before` predates this call, so this test makes no comparison with it.
  PlaceCars({{3, 1, MiddlePosition}, {3, 2, 59}});
  // The exits are set by hand; the window is tested on these values and not on how they follow
  // from the cars.
  MiddleExits[1] = OptionBlocked;
  MiddleExits[2] = OptionFree;
  MiddleExits[3] = 2;
  MiddleExits[4] = OptionFree;
  const ModalRun run =
      RunModal({"", ClickOn(MiddlePanels[UL]), ClickOn(MiddlePanels[LR])}, ChooseMiddleExit);
  ASSERT_TRUE(run.finished);
  // The click on the up-left button leaves the window open; the one on the lower right, seat 3's
  // area 3, ends it.
  ASSERT_EQ(run.waits.size(), 2u);
  for (const WaitSnapshot& w : run.waits) {
    ASSERT_EQ(w.areas.size(), 4u);
    EXPECT_EQ(w.areas[0].enabled, 0);
    EXPECT_EQ(w.areas[1].enabled, 1);
    EXPECT_EQ(w.areas[2].enabled, 1);
    EXPECT_EQ(w.areas[3].enabled, 1);
    ExpectArea(w.areas[0], MiddleAreas[UL]);
    ExpectButton(w.screen, MiddlePanels[UL]);
  }
  EXPECT_EQ(ChosenOption, 3);
}

}  // namespace
