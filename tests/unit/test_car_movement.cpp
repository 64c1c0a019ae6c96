// Car movement on the board: the frames, clicks and pauses of a move along the track, the
// corner and middle moves, and landings on opponents with the "DRAG RACE" option off.
#include <gtest/gtest.h>

#include <vector>

#include "game/board.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "platform/video.h"
#include "support/drag_race_support.h"
#include "support/game_table.h"
#include "support/screen_picture.h"
#include "ui/input.h"
#include "widgets/widgets.h"

namespace {

constexpr uint64_t DF = 15;
constexpr uint64_t T = 2 * DF + 14;  // one beep
constexpr uint64_t ClickMs = 20;     // a click with the sound on
constexpr uint64_t Frame = 10 * DF;  // the pause on every hole

class CarMovementTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenGameTable(); }
  void TearDown() override { CloseGameTable(); }

  // Rolls nothing: the die and the moves as a roll would leave them.
  void Prepare(uint8_t die, uint8_t car) {
    Die = die;
    ComputeMoves();
    SelectedCar = car;
  }
  std::vector<uint8_t> HolePixels(const char* entry) {
    HideMouse();
    const HolePoint p = ParseHole(entry);
    std::vector<uint8_t> pixels;
    for (int y = p.Y - 14; y <= p.Y + 10; ++y)
      for (int x = p.X - 14; x <= p.X + 14; ++x)
        pixels.push_back(static_cast<uint8_t>(VideoPixel(x, y)));
    return pixels;
  }
};

std::vector<unsigned> Clicks(int n) {
  std::vector<unsigned> tones;
  for (int i = 0; i < n; ++i) {
    tones.push_back(110);
    tones.push_back(165);
  }
  return tones;
}

TEST_F(CarMovementTest, APlainMoveShowsDiePlusOneFramesWithAClickPerHole) {
  PlaceCars({{1, 1, 10}});
  Prepare(3, 1);
  const uint64_t start = HeadlessClock();
  MoveAlongTrack();
  EXPECT_EQ(CarPositions[1][1], 13);
  EXPECT_EQ(HeadlessClock() - start, 4 * Frame + 3 * ClickMs);
  EXPECT_EQ(TonesSince(start), Clicks(3));
  EXPECT_EQ(CurrentPlayer, 2);  // the move ends the turn
}

// After the move the board shows the car once, on its new hole: the hole it left is drawn
// empty (a raised hole, or the vacated starting hole), every hole passed is empty again, and
// nothing else of the board changed. Only the turn label (the next seat's) may differ.
TEST_F(CarMovementTest, AMoveLeavesTheOldHoleEmptyAndTheCarOnItsNewHoleOnly) {
  struct Case {
    const char* name;
    int16_t from;
    uint8_t die, car;
    int16_t to;
    uint8_t dragRace;
  };
  const Case cases[] = {
      {"plain move", 10, 3, 1, 13, 0},
      {"plain move with the race wins shown", 30, 5, 2, 35, 1},
      {"leaving the start", 3, 6, 3, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragRaceOption = c.dragRace;
    CurrentPlayer = 1;
    PlaceCars({{1, c.car, c.from}});
    HideMouse();
    const char* from = BoardEntry(c.from, 1);
    const char* to = BoardEntry(c.to, 1);
    const bool start = c.from < FirstTrackPosition;
    DrawCarMarker(from, true, !start, 1, c.car);
    const ScreenCopy before = CopyScreen();
    // What the board must show afterwards, drawn directly; then the screen of before again.
    DrawCarMarker(from, false, !start, start ? 1 : 0, start ? c.car : 0);
    DrawCarMarker(to, true, true, 1, c.car);
    const ScreenCopy expected = CopyScreen();
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) VideoSetPixel(x, y, CopyPixel(before, x, y));

    Prepare(c.die, c.car);
    MoveAlongTrack();
    HideMouse();
    EXPECT_EQ(CarPositions[c.car][1], c.to);
    EXPECT_TRUE(SameOutside(expected, CopyScreen(), {{8, 257, 91, 277}}));
  }
}

TEST_F(CarMovementTest, LeavingTheStartIsOneFrameOnTheEntryHoleWithOneClick) {
  Prepare(6, 3);
  const uint64_t start = HeadlessClock();
  MoveAlongTrack();
  EXPECT_EQ(CarPositions[3][1], FirstTrackPosition);
  EXPECT_EQ(HeadlessClock() - start, Frame + ClickMs);
  EXPECT_EQ(TonesSince(start), Clicks(1));
  EXPECT_EQ(CurrentPlayer, 1);  // a 6 keeps the turn
}

TEST_F(CarMovementTest, APassedOpponentStaysAndIsDrawnBackAfterTheCarHasPassed) {
  const int16_t passed = PositionOn(12, 1, 2);
  PlaceCars({{1, 1, 10}, {2, 4, passed}});
  DrawCarMarker(BoardEntry(passed, 2), true, true, 2, 4);
  const std::vector<uint8_t> before = HolePixels(BoardEntry(passed, 2));
  Prepare(4, 1);
  MoveAlongTrack();
  EXPECT_EQ(CarPositions[1][1], 14);
  EXPECT_EQ(CarPositions[4][2], passed);
  EXPECT_EQ(HolePixels(BoardEntry(passed, 2)), before);
}

TEST_F(CarMovementTest, ACornerMoveHasNoStepsClicksOrPauses) {
  struct Case {
    int16_t from;
    uint8_t option;
    int16_t to;
  };
  const Case cases[] = {{59, 2, 60}, {59, 1, 72}, {11, 2, 12}, {27, 1, 72}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " option " << int(c.option));
    CurrentPlayer = 1;
    PlaceCars({{1, 1, c.from}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}});
    Prepare(1, 1);
    ASSERT_EQ(CarPositions[1][MoveKindSlot], MoveKindCorner);
    ChosenOption = c.option;
    const uint64_t start = HeadlessClock();
    MoveViaCorner();
    EXPECT_EQ(CarPositions[1][1], c.to);
    EXPECT_EQ(HeadlessClock(), start);
    EXPECT_TRUE(TonesSince(start).empty());
  }
}

TEST_F(CarMovementTest, TheMiddleIsLeftByTheChosenCorner) {
  const int16_t exits[5] = {0, 59, 43, 27, 11};
  for (uint8_t option = 1; option <= 4; ++option) {
    SCOPED_TRACE(int(option));
    CurrentPlayer = 3;
    PlaceCars({{3, 2, 72}});
    Prepare(1, 2);
    ChosenOption = option;
    MoveFromMiddle();
    EXPECT_EQ(CarPositions[2][3], exits[option]);
  }
}

// With the option off the landing car keeps the hole: the opponent goes back to the
// starting hole numbered like it, with two beeps and no sweep.
struct LandingCase {
  const char* name;
  std::vector<PlacedCar> cars;  // seat 1's car 1 moves
  uint8_t die, option;
  void (*move)();
  int16_t landed;
  int victimSeat, victimCar;
  std::vector<unsigned> tones;  // every tone of the move, no sweep among them
};

TEST_F(CarMovementTest, LandingOnAnOpponentSendsItBackWithTwoBeeps) {
  const LandingCase cases[] = {
      {"track",
       {{1, 1, 20}, {2, 3, PositionOn(23, 1, 2)}},
       3,
       0,
       MoveAlongTrack,
       23,
       2,
       3,
       {110, 165, 110, 165, 110, 165, 600, 400}},
      {"entry", {{4, 2, PositionOn(5, 1, 4)}}, 1, 0, MoveAlongTrack, 5, 4, 2, {110, 165, 600, 400}},
      {"corner to the middle",
       {{1, 1, 27}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}, {4, 2, 72}},
       1,
       1,
       MoveViaCorner,
       72,
       4,
       2,
       {500, 400}},
      {"corner to the next hole",
       {{1, 1, 43}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}, {3, 1, PositionOn(44, 1, 3)}},
       1,
       2,
       MoveViaCorner,
       44,
       3,
       1,
       {500, 400}},
      {"middle to its position-59 corner",
       {{1, 1, 72}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}, {2, 2, PositionOn(59, 1, 2)}},
       1,
       1,
       MoveFromMiddle,
       59,
       2,
       2,
       {600, 400}},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentPlayer = 1;
    PlaceCars({});
    for (const PlacedCar& car : c.cars) CarPositions[car.car][car.seat] = car.position;
    Prepare(c.die, 1);
    ChosenOption = c.option;
    const uint64_t start = HeadlessClock();
    c.move();
    EXPECT_EQ(CarPositions[1][1], c.landed);
    EXPECT_EQ(CarPositions[c.victimCar][c.victimSeat], c.victimCar);
    EXPECT_EQ(TonesSince(start), c.tones);
    EXPECT_EQ(RaceWinner, 1);
  }
}

}  // namespace
