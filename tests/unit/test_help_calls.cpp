// The help window driven by direct calls: opening it again while open, each page's own
// buttons, and the board page drawn from seat 1's current name and race wins.
#include <gtest/gtest.h>

#include "app/main_screen.h"
#include "dialogs/help.h"
#include "game/game_state.h"
#include "support/headless_graphics.h"
#include "support/input_session.h"
#include "support/screen_picture.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
// Both corners belong to the rectangle: SameRegion compares up to and including x2 and y2.
struct Rect {
  int x1, y1, x2, y2;
};

// The help window driven by direct calls on a freshly drawn main screen.
class HelpCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartDrawingSession();
    DrawMainScreen();
    Feed("wait 100000\n");  // time for the zooms and beeps; no press
  }
  // Windows are popped while the drawing session still runs, so a test may end with help open.
  // MainWindow and HelpOpen are globals and are reset by hand, or the next test would start from
  // this one's state.
  void TearDown() override {
    while (TopWindow) PopWindow();
    MainWindow = nullptr;
    HelpOpen = 0;
    StopDrawingSession();
  }
  // The screen without the pointer.
  static ScreenCopy Picture() {
    // The pointer is hidden for the copy, because its pixels would otherwise count as a difference
    // between two pictures.
    HideMouse();
    ScreenCopy copy = CopyScreen();
    ShowMouse();
    return copy;
  }
  static bool SameRegion(const ScreenCopy& a, const ScreenCopy& b, Rect r) {
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x)
        if (CopyPixel(a, x, y) != CopyPixel(b, x, y)) return false;
    return true;
  }
  static ClickArea* HelpButton() { return FindClickArea(MainWindow, 7); }
};
}  // namespace

TEST_F(HelpCallsTest, OpeningAgainWhileOpenRedrawsPageOneInTheSameWindow) {
  HelpClick(MainWindow, HelpButton());
  EXPECT_EQ(HelpOpen, 1);
  WindowRecord* lower = TopWindow;
  const ScreenCopy first = Picture();
  // Calling the page handler directly leaves page three on show, so the later match with `first`
  // can only come from page one being drawn again.
  HelpPage3(TopWindow, nullptr);
  EXPECT_FALSE(SameRegion(first, Picture(), {147, 131, 593, 350}));
  HelpClick(MainWindow, HelpButton());
  EXPECT_EQ(TopWindow, lower) << "no new windows";
  // Help stands on two windows: the top one, whose pages change, and one below it that lies
  // directly on the main window. A second set would make this chain longer.
  EXPECT_EQ(TopWindow->Below->Below, MainWindow);
  EXPECT_SCREEN_EQ(first, Picture());
  EXPECT_EQ(HelpOpen, 1);
}

TEST_F(HelpCallsTest, EachPageHoldsOnlyItsOwnButtons) {
  HelpClick(MainWindow, HelpButton());
  struct Case {
    ClickHandler page, previous, next;
  };
  // The pages run in one window without reopening it, so buttons left over from the page before
  // would show up. Page 4 comes after page 8 to check that the next button returns.
  const Case cases[] = {
      {HelpPage1, nullptr, HelpPage2},   {HelpPage2, HelpPage1, HelpPage3},
      {HelpPage5, HelpPage4, HelpPage6}, {HelpPage8, HelpPage7, nullptr},
      {HelpPage4, HelpPage3, HelpPage5},
  };
  for (const Case& c : cases) {
    c.page(TopWindow, nullptr);
    // The close button is on every page, and each neighbour adds one area: 2 on page 1, 3 on page
    // 2.
    const uint16_t expected = 1 + (c.previous != nullptr) + (c.next != nullptr);
    ASSERT_EQ(TopWindow->AreaCount, expected);
    // The areas as the user finds them on the screen.
    ClickArea* next = ClickAreaAt(TopWindow, 286, 370);
    ClickArea* previous = ClickAreaAt(TopWindow, 453, 370);
    ClickArea* close = ClickAreaAt(TopWindow, 563, 355);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Handler, HelpCloseClick);
    EXPECT_EQ(ClickAreaAt(TopWindow, 593, 384), close);
    if (c.next) {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->Handler, c.next);
      EXPECT_EQ(ClickAreaAt(TopWindow, 272, 362), next);
      EXPECT_EQ(ClickAreaAt(TopWindow, 301, 378), next);
      // One pixel left of the button's edge at 272, so the area may not reach beyond its corners.
      EXPECT_EQ(ClickAreaAt(TopWindow, 271, 370), nullptr);
    } else {
      EXPECT_EQ(next, nullptr);
    }
    if (c.previous) {
      ASSERT_NE(previous, nullptr);
      EXPECT_EQ(previous->Handler, c.previous);
      EXPECT_EQ(ClickAreaAt(TopWindow, 439, 362), previous);
      EXPECT_EQ(ClickAreaAt(TopWindow, 468, 378), previous);
      EXPECT_EQ(ClickAreaAt(TopWindow, 469, 370), nullptr);
    } else {
      EXPECT_EQ(previous, nullptr);
    }
  }
}

TEST_F(HelpCallsTest, TheBoardPageShowsSeatOnesCurrentNameAndRaceWins) {
  HelpClick(MainWindow, HelpButton());
  const Rect nameBox{410, 273, 497, 291};
  // Boxes step 32 right and 27 down per car, and the rectangle leaves out the one-pixel edge: car
  // 3 starts at 473,241 and gives 474,242 to 500,264.
  auto carBox = [](int car) {
    const int x = 409 + 32 * (car - 1), y = 187 + 27 * (car - 1);
    return Rect{x + 1, y + 1, x + 27, y + 23};
  };
  // Name and wins are both set first, so that each later picture differs from the one before it by
  // a single change.
  SetPlayerName(Players[1], "ALF");
  for (int k = 0; k < 4; ++k) Players[1].RaceWins[k] = 0;
  HelpPage4(TopWindow, nullptr);
  const ScreenCopy before = Picture();

  SetPlayerName(Players[1], "WILHELMINA");
  HelpPage4(TopWindow, nullptr);
  const ScreenCopy renamed = Picture();
  EXPECT_FALSE(SameRegion(before, renamed, nameBox));
  for (int car = 1; car <= 4; ++car) EXPECT_TRUE(SameRegion(before, renamed, carBox(car)));

  // RaceWins counts from 0, so index 2 belongs to car 3, and only that car's box may change.
  Players[1].RaceWins[2] = 2;  // car 3
  HelpPage4(TopWindow, nullptr);
  const ScreenCopy won = Picture();
  EXPECT_TRUE(SameRegion(renamed, won, nameBox));
  for (int car = 1; car <= 4; ++car)
    EXPECT_EQ(SameRegion(renamed, won, carBox(car)), car != 3) << "car " << car;
}
