// The button bar of the main screen: its eight areas in order, and the main buttons switched
// off while a main-button handler runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/credits.h"
#include "app/main_screen.h"
#include "dialogs/help.h"
#include "dialogs/settings_dialogs.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/backends/headless/headless.h"
#include "platform/graph.h"
#include "records/high_scores.h"
#include "support/headless_graphics.h"
#include "support/input_session.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
// Each test runs the main screen's button bar in a headless drawing session. DrawMainScreen builds
// the bar and leaves it in MainWindow, and the tests then read its click areas or call button
// handlers directly. Input comes from a fed script on the headless clock, so the wait for a
// release and the click tone can be checked in milliseconds. MainWindow, CurrentPlayer,
// CarPositions and the mouse state are globals, so whatever a test needs there must be set before
// the call that reads it.
class MainScreenButtons : public ::testing::Test {
 protected:
  void SetUp() override { StartDrawingSession(); }
  // The windows are popped while the drawing session is still open. MainWindow is cleared after
  // that so it does not keep pointing at a popped window.
  void TearDown() override {
    while (TopWindow) PopWindow();
    MainWindow = nullptr;
    StopDrawingSession();
  }
  // Areas 1..8 enabled (1) or not (0), as a string such as "10000000".
  static std::string Enabled() {
    std::string states;
    for (uint16_t n = 1; n <= 8; ++n) {
      const ClickArea* area = FindClickArea(MainWindow, n);
      // A missing area gives '-', so the comparison fails with a readable string instead of
      // reading through null.
      states += area == nullptr ? '-' : area->Enabled ? '1' : '0';
    }
    return states;
  }
  // The coordinates are thrown away: GetMouseState is called so that scripted input reaches
  // globals such as MouseButtons.
  static void TakeInput(int polls) {
    for (int i = 0; i < polls; ++i) {
      uint16_t x, y;
      GetMouseState(x, y);
    }
  }
};

// What a handler saw of the main buttons when it first waited for input.
std::string SeenWhileWaiting;
}  // namespace

TEST_F(MainScreenButtons, BarIsAnUnmovableWindowWithTheEightButtonsInOrder) {
  struct Button {
    const char* name;
    int x1, y1, x2, y2;  // on the screen
    ClickHandler handler;
  };
  // The order is the area numbering: entry n - 1 describes area n. Credits and quit share one
  // handler, so only their rectangles tell areas 4 and 8 apart.
  const Button buttons[] = {
      {"die", 13, 287, 86, 336, StartButtonHandler},
      {"mouse control", 13, 341, 47, 377, MouseControlClick},
      {"sound", 13, 382, 47, 407, SoundToggleClick},
      {"credits", 13, 412, 47, 431, CreditsQuitClick},
      {"Hall of Fame", 13, 436, 47, 466, HallOfFameClick},
      {"computer delay", 52, 341, 86, 377, ComputerDelayClick},
      {"help", 52, 382, 86, 422, HelpClick},
      {"quit", 52, 427, 86, 466, CreditsQuitClick},
  };
  DrawMainScreen();
  ASSERT_NE(MainWindow, nullptr);
  EXPECT_EQ(MainWindow, TopWindow);
  EXPECT_EQ(MainWindow->Below, nullptr) << "the only window of the main screen";
  EXPECT_EQ(MainWindow->X1, 1);
  EXPECT_EQ(MainWindow->Y1, 275);
  EXPECT_EQ(MainWindow->X2, 98);
  EXPECT_EQ(MainWindow->Y2, 479);
  EXPECT_EQ(MainWindow->Movable, 0);
  EXPECT_EQ(MainWindow->AreaCount, 8);
  for (uint16_t n = 1; n <= 8; ++n) {
    const Button& b = buttons[n - 1];
    SCOPED_TRACE(b.name);
    const ClickArea* area = FindClickArea(MainWindow, n);
    ASSERT_NE(area, nullptr);
    // The area's rectangle is the button's, relative to the bar's corner at (1, 275).
    EXPECT_EQ(area->X1, b.x1 - 1);
    EXPECT_EQ(area->Y1, b.y1 - 275);
    EXPECT_EQ(area->X2, b.x2 - 1);
    EXPECT_EQ(area->Y2, b.y2 - 275);
    // The lookup takes screen coordinates, unlike the stored rectangle. The die is looked up at
    // (49, 311), while its area is stored as 12, 12, 85, 61.
    EXPECT_EQ(ClickAreaAt(MainWindow, static_cast<uint16_t>((b.x1 + b.x2) / 2),
                          static_cast<uint16_t>((b.y1 + b.y2) / 2)),
              area);
    EXPECT_EQ(area->Enabled, 1);
    EXPECT_EQ(area->Hover, 0);
    EXPECT_EQ(area->Handler, b.handler);
  }
}

TEST_F(MainScreenButtons, DieButtonRollsForTheSavedGameWhenOneIsInProgress) {
  // The game state is set before drawing because the die's handler is chosen while the bar is
  // built.
  CurrentPlayer = 2;
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int car = 1; car <= CarsPerSeat; ++car)
      CarPositions[car][seat] = static_cast<int16_t>(car);
  DrawMainScreen();
  ASSERT_NE(FindClickArea(MainWindow, 1), nullptr);
  EXPECT_EQ(FindClickArea(MainWindow, 1)->Handler, DiceButtonHandler);
}

TEST_F(MainScreenButtons, EnablingTheMainButtonsLeavesTheDieAlone) {
  DrawMainScreen();
  // Both die states are tried, so a version that forced the die either on or off would fail one
  // round.
  for (uint8_t die : {0, 1}) {
    SCOPED_TRACE(die ? "die enabled" : "die disabled");
    EnableClickArea(MainWindow, 1, die);
    EnableMainButtons(false);
    EXPECT_EQ(Enabled(), std::string(1, die ? '1' : '0') + "0000000");
    EnableMainButtons(true);
    EXPECT_EQ(Enabled(), std::string(1, die ? '1' : '0') + "1111111");
  }
}

TEST_F(MainScreenButtons, WaitButtonReleaseFinishesThePressThenClicksAndSwitchesTheButtonsOff) {
  DrawMainScreen();
  ShowMouse();
  // The sound button held for 300 ms.
  Feed("move 30 395\npress\nwait 300\nrelease\nwait 1000\n");
  // Two polls take in the move and the press; the release is still 300 ms away when
  // WaitButtonRelease starts.
  TakeInput(2);
  ASSERT_EQ(MouseButtons, 1);
  WaitButtonRelease();
  const uint64_t released = HeadlessClock();
  // 300 ms of holding plus the 44 ms click; polling may add to this, so it is a lower bound.
  EXPECT_GE(released, 300u + 44u);
  EXPECT_EQ(MouseButtons, 0);
  const std::vector<ToneRecord>& tones = HeadlessTones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].hz, 800);
  EXPECT_GE(tones[0].startMs, 300u) << "the click comes after the release";
  EXPECT_EQ(tones[0].endMs - tones[0].startMs, 44u);
  EXPECT_EQ(PointerShown, 0) << "the handler draws with the pointer hidden";
  EXPECT_EQ(Enabled(), "10000000");
}

TEST_F(MainScreenButtons, MainButtonsAreOffWhileAHandlerRunsAndOnAgainAfterIt) {
  DrawMainScreen();
  ShowMouse();
  // The credits button pressed; when the credits window waits, its OK button is clicked.
  SeenWhileWaiting.clear();
  Feed("move 30 421\npress\nrelease\nwait 200\n");
  TakeInput(1);
  // Runs when the script is used up. The first time it records the button states and appends the
  // OK click; the non-empty string then marks that as done. A second call throws, so a handler
  // still waiting fails the test instead of hanging it.
  OnScriptEnd = [] {
    if (!SeenWhileWaiting.empty()) throw ScriptEnded{};
    SeenWhileWaiting = Enabled();
    HeadlessAppendEvents(ParseScript("click 568 278\nwait 100\n").events);
  };
  ClickArea* credits = FindClickArea(MainWindow, 4);
  // The handler is called without the main loop, so the test passes the area itself.
  ASSERT_NO_THROW(CreditsQuitClick(MainWindow, credits));
  EXPECT_EQ(SeenWhileWaiting, "10000000");
  EXPECT_EQ(TopWindow, MainWindow) << "the credits window is closed";
  EXPECT_EQ(Enabled(), "11111111");
}
