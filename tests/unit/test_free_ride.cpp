// Free rides: the FREERIDE window over the message box and the car's jump to the free home
// hole nearest the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_screen.h"
#include "game/board.h"
#include "game/free_ride.h"
#include "game/game_state.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

const std::string Ok = ClickIn(72, 234, 88, 249);

struct Box {
  int x1, y1, x2, y2;
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
Box MarkerAt(const char* entry) {
  const HolePoint p = ParseHole(entry);
  return {p.X - 14, p.Y - 14, p.X + 14, p.Y + 10};
}
// Pixels inside the marker's frame that are not its grey: a car on it.
int NotGreyInside(const ScreenCopy& screen, const Box& b) {
  const int inside = (b.x2 - b.x1 - 1) * (b.y2 - b.y1 - 1);
  return inside - CountColour(screen, b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, 7);
}

class FreeRideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    DragRaceOption = 1;
  }
  void TearDown() override { CloseGameTable(); }

  // The cars placed and the main screen drawn with them; car k of seat s is due a free ride.
  void Prepare(uint8_t s, uint8_t k, const std::vector<PlacedCar>& cars) {
    HideMouse();
    while (TopWindow) PopWindow();
    CurrentPlayer = 1;
    PlaceCars({});
    for (const PlacedCar& c : cars) CarPositions[c.car][c.seat] = c.position;
    DrawMainScreen();
    HideMouse();
    FreeRidePlayer = s;
    FreeRideCar = k;
    Players[s].RaceWins[k - 1] = 3;
    before = CopyScreen();
  }
  ScreenCopy before;
};

TEST_F(FreeRideTest, TheWindowNamesTheSeatAndWaitsForOk) {
  Prepare(3, 2, {{3, 2, 40}});
  const std::string from = BoardEntry(40, 3);
  const ModalRun run = RunModal({"", Ok}, [&] { AwardFreeRide(from.c_str()); });
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.waits.size(), 1u);
  const WaitSnapshot& w = run.waits[0];
  EXPECT_TRUE(FixedWindowAt(w, 8, 191, 91, 252));
  EXPECT_EQ(w.mouseX, 85);
  EXPECT_EQ(w.mouseY, 246);
  ASSERT_EQ(w.areas.size(), 1u);
  EXPECT_TRUE(AreaAt(w.areas[0], 64, 43, 80, 58));
  // The raised grey window, the sunken name box, the raised OK button.
  EXPECT_EQ(CopyPixel(w.screen, 8, 191), 15);
  EXPECT_EQ(CopyPixel(w.screen, 91, 252), 0);
  EXPECT_EQ(CopyPixel(w.screen, 9, 192), 7);
  EXPECT_EQ(CopyPixel(w.screen, 11, 211), 0);
  EXPECT_EQ(CopyPixel(w.screen, 88, 231), 15);
  EXPECT_EQ(CopyPixel(w.screen, 72, 234), 15);
  EXPECT_EQ(CopyPixel(w.screen, 88, 249), 0);
  EXPECT_TRUE(ShowsText(w.screen, 50, 200, "FREERIDE", Font19, 0, 14));
  EXPECT_TRUE(ShowsText(w.screen, 50, 216, "Awarded to", Font9A, 15, 0));
  EXPECT_TRUE(ShowsText(w.screen, 50, 224, PlayerName(Players[3]), Font9A, 15, 0));
  // The OK click beeps.
  ASSERT_EQ(run.tones.size(), 1u);
  EXPECT_EQ(run.tones[0].hz, 500u);
}

TEST_F(FreeRideTest, TheCarGoesToTheFreeHomeHoleNearestTheMiddle) {
  struct Case {
    const char* name;
    uint8_t seat, car;
    std::vector<int16_t> atHome;  // the home positions of the seat's other cars, in car order
    int16_t expected;
  };
  const Case cases[] = {
      {"all free", 2, 1, {}, 71},
      {"71 and 70 taken", 1, 3, {71, 70}, 69},
      {"only 71 taken", 4, 2, {71}, 70},
      {"69 taken", 3, 4, {69}, 71},
      {"68, 71 and 70 taken", 2, 4, {68, 71, 70}, 69},
      {"70, 69 and 71 taken", 1, 1, {70, 69, 71}, 68},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    std::vector<PlacedCar> cars{{t.seat, t.car, 30}};
    int other = 1;
    for (int16_t h : t.atHome) {
      if (other == t.car) ++other;
      cars.push_back({t.seat, other++, h});
    }
    // Another seat's car with the same position number changes nothing.
    cars.push_back({t.seat == 1 ? 2 : 1, 1, 71});
    Prepare(t.seat, t.car, cars);
    const std::string from = BoardEntry(30, t.seat);

    const ModalRun run = RunModal({"", Ok}, [&] { AwardFreeRide(from.c_str()); });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(CarPositions[t.car][t.seat], t.expected);
    EXPECT_EQ(FreeRidePlayer, 0);
    EXPECT_EQ(FreeRideCar, 0);
    EXPECT_EQ(Players[t.seat].RaceWins[t.car - 1], 3);
    for (const PlacedCar& c : cars)
      if (c.seat != t.seat || c.car != t.car) {
        EXPECT_EQ(CarPositions[c.car][c.seat], c.position) << "seat " << c.seat << " car " << c.car;
      }

    // While the window is open the car is shown pressed into its hole.
    const Box old = MarkerAt(from.c_str());
    ASSERT_EQ(run.waits.size(), 1u);
    EXPECT_EQ(CopyPixel(run.waits[0].screen, old.x1, old.y1), 0);
    EXPECT_GT(NotGreyInside(run.waits[0].screen, old), 0);
    // Afterwards its hole is empty and raised and the home hole holds it; nothing else changed.
    const ScreenCopy after = CopyScreen();
    const Box home = MarkerAt(BoardEntry(t.expected, t.seat));
    EXPECT_EQ(CopyPixel(after, old.x1, old.y1), 15);
    EXPECT_EQ(NotGreyInside(after, old), 0);
    EXPECT_EQ(CopyPixel(after, home.x1, home.y1), 15);
    EXPECT_EQ(NotGreyInside(before, home), 0);
    EXPECT_GT(NotGreyInside(after, home), 0);
    EXPECT_EQ(TopWindow, MainWindow);
    int changedElsewhere = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (!old.Holds(x, y) && !home.Holds(x, y) &&
            CopyPixel(before, x, y) != CopyPixel(after, x, y))
          ++changedElsewhere;
    EXPECT_EQ(changedElsewhere, 0);
  }
}

}  // namespace
