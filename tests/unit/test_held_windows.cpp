// Every window a move can open acts only on a press begun after it opened: a press held down
// from before, on the window's button when the window comes up and let go there, leaves the
// window waiting; a fresh click on the same button then acts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/main_screen.h"
#include "game/board.h"
#include "game/choice_windows.h"
#include "game/drag_race.h"
#include "game/free_ride.h"
#include "game/game_state.h"
#include "platform/random.h"
#include "records/high_scores.h"
#include "records/options_screen.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "support/work_folder.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
struct Rect {
  int x1, y1, x2, y2;
};

struct WindowCase {
  const char* window;
  std::function<void()> prepare;  // the state the window opens on
  std::function<void()> open;     // the window, until it is answered
  Rect button;                    // its button (on the screen)
};

// The window opens once the left button is down, as after a press on a car or the die.
std::function<void()> AfterAPress(const std::function<void()>& open) {
  return [open] {
    uint16_t x = 0, y = 0;
    while ((GetMouseState(x, y) & 1) == 0) {
    }
    open();
  };
}

// The pixels of the rectangle that differ between two screens.
int Differences(const ScreenCopy& a, const ScreenCopy& b, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += CopyPixel(a, x, y) != CopyPixel(b, x, y);
  return n;
}

class HeldWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    std::memset(HighScoreTable, 0, sizeof HighScoreTable);
    CloseGameTable();
  }
  // The main screen afresh, as a run stopped inside a window leaves it open.
  static void Fresh() {
    CloseGameTable();
    OpenGameTable();
    HideMouse();
    std::memset(HighScoreTable, 0, sizeof HighScoreTable);
  }
  WorkFolder folder_;
};

TEST_F(HeldWindowsTest, APressFromBeforeTheWindowOpenedIsNoClickOnIt) {
  static std::string freeRideFrom;
  const WindowCase cases[] = {
      {"the landing race's OK",
       [] {
         DragRaceOption = 1;
         PlaceCars({});
         CurrentPlayer = 2;
         SelectedCar = 3;
         for (int s = 1; s <= 4; ++s) Players[s].InRace = 0;
         Players[2].InRace = 1;
         Players[4].InRace = 1;
         Players[2].DiceSum = 36;
         RandSeed = 5;
       },
       [] { DragRace(LandingRace, 4, 2); },
       {422, 413, 438, 428}},
      {"the corner window",
       [] {
         CurrentPlayer = 1;
         SelectedCar = 2;
         PlaceCars({{1, 2, 11}});
         CornerOptions[1] = CornerOptions[2] = OptionFree;
       },
       ChooseCornerOption,
       {300, 276, 328, 300}},
      {"the middle window",
       [] {
         CurrentPlayer = 1;
         SelectedCar = 2;
         PlaceCars({{1, 2, MiddlePosition}});
         for (int i = 1; i <= 4; ++i) MiddleExits[i] = OptionFree;
       },
       ChooseMiddleExit,
       {322, 198, 350, 222}},
      {"the free-ride window",
       [] {
         DragRaceOption = 1;
         CurrentPlayer = 1;
         PlaceCars({{3, 2, 40}});
         DrawMainScreen();
         HideMouse();
         FreeRidePlayer = 3;
         FreeRideCar = 2;
         Players[3].RaceWins[1] = 3;
         freeRideFrom = BoardEntry(40, 3);
       },
       [] { AwardFreeRide(freeRideFrom.c_str()); },
       {72, 234, 88, 249}},
      {"the Hall of Fame",
       [] {
         Winner = 0;
         CurrentPlayer = 0;
       },
       ShowHallOfFame,
       {305, 155, 435, 173}},
      {"the options screen",
       [] {
         SetSeatTypes(
             {PlayerType::Human, PlayerType::Computer, PlayerType::Computer, PlayerType::Computer});
       },
       OptionsScreen,
       {412, 402, 422, 412}},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.window);
    const int x = (c.button.x1 + c.button.x2) / 2, y = (c.button.y1 + c.button.y2) / 2;
    const std::string on = std::to_string(x) + " " + std::to_string(y);
    const std::string beside = std::to_string(x + 1) + " " + std::to_string(y);
    // Pressed on the button's place before the window opens, still down on the button when
    // the window waits, let go there.
    const std::string held = "move " + on + "\npress\nwait 100\nmove " + beside + "\nwait 3000\n";
    const std::string letGo = "release\nwait 3000\n";

    Fresh();
    c.prepare();
    const ModalRun run = RunModal(
        {held, "wait 3000\n", letGo, ClickIn(c.button.x1, c.button.y1, c.button.x2, c.button.y2)},
        AfterAPress(c.open));
    if (run.waits.size() < 3 || !run.waits[2].hasWindow) {
      ADD_FAILURE() << "the held press answered the window";
      continue;
    }
    const WaitSnapshot &down = run.waits[1], &up = run.waits[2];
    // A window already open while the press was held shows the same after its release.
    if (down.hasWindow && down.x1 == up.x1 && down.y1 == up.y1 && down.x2 == up.x2 &&
        down.y2 == up.y2) {
      EXPECT_EQ(Differences(down.screen, up.screen, up.x1, up.y1, up.x2, up.y2), 0)
          << "letting go of the held press changed the window";
    }
    // The fresh click answers it: the window is done, or shows its next step.
    EXPECT_TRUE(run.finished || (run.waits.size() == 4 &&
                                 Differences(run.waits[3].screen, up.screen, 0, 0, 639, 479) > 0))
        << "a fresh click on the button did not answer the window";
  }
}
}  // namespace
