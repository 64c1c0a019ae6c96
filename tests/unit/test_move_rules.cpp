// The move rules: what each car may do with the die, from positions set on the board.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "support/game_table.h"

namespace {

// Checks ComputeMoves against a table of board positions. Each row names a player, a die and the
// cars that have left their starting holes, and lists the move kind expected for each of the
// player's four cars. One parameterized test copies the row into the game's globals, calls
// ComputeMoves once and reads the answers back from globals.
struct Car {
  int seat, car;
  int16_t position;
};

// A separate mark is needed because 0 is itself an expected value: the row with options {5, 0}
// demands a blocked second way.
constexpr int16_t Unchecked = -1;

struct MoveCase {
  const char* name;
  int player;
  int die;
  std::vector<Car> cars;  // every other car waits in its starting hole
  // Index 0 is car 1. In the rows, 0 is a car that stays, 16 a plain move and 1 to 4 the seat
  // whose car is captured.
  std::array<int16_t, 4> moveKinds;
  // First the middle, then the next hole on the ring. 5 is a free hole, 0 one held by an own car,
  // and 1 to 4 the opponent's seat.
  std::array<int16_t, 2> cornerOptions{Unchecked, Unchecked};
  // In the order of the corners at 59, 43, 27 and 11, with the same values as the corner options.
  std::array<int16_t, 4> middleExits{Unchecked, Unchecked, Unchecked, Unchecked};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MoveCase. Without it a failure would print the row as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveRulesTest : public ::testing::TestWithParam<MoveCase> {
 protected:
  void SetUp() override { ResetGameState(); }
};

TEST_P(MoveRulesTest, GivesEveryCarItsMoveKind) {
  const MoveCase& c = GetParam();
  // Car k of a seat waits at position k. This must run before the row's cars are placed, or it
  // would overwrite them.
  for (int s = 1; s <= SeatCount; ++s)
    for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][s] = static_cast<int16_t>(k);
  for (const Car& car : c.cars) CarPositions[car.car][car.seat] = car.position;
  // The kinds share the CarPositions array with the seats, in a column of their own. Clearing them
  // keeps the kinds of the previous row from passing as results.
  for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][MoveKindSlot] = MoveKindNone;
  CurrentPlayer = static_cast<uint8_t>(c.player);
  Die = static_cast<uint8_t>(c.die);

  ComputeMoves();

  for (int k = 1; k <= CarsPerSeat; ++k)
    EXPECT_EQ(CarPositions[k][MoveKindSlot], c.moveKinds[k - 1]) << "car " << k;
  // The game's arrays are read from index 1, the row's from 0.
  for (int i = 1; i <= 2; ++i) {
    if (c.cornerOptions[i - 1] == Unchecked) continue;
    EXPECT_EQ(CornerOptions[i], c.cornerOptions[i - 1]) << "corner slot " << i;
  }
  for (int i = 1; i <= 4; ++i) {
    if (c.middleExits[i - 1] == Unchecked) continue;
    EXPECT_EQ(MiddleExits[i], c.middleExits[i - 1]) << "middle exit " << i;
  }
}

const MoveCase MoveCases[] = {
    // Home column: only while the die fits.
    {"At66CannotMoveWithASix",
     1,
     6,
     {{1, 1, 66}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}},
     {0, 0, 0, 0}},
    {"At66WithAFiveReaches71", 1, 5, {{1, 1, 66}}, {16, 0, 0, 0}},
    {"At66WithATwoReaches68", 1, 2, {{1, 1, 66}}, {16, 0, 0, 0}},
    {"At69WithATwoReachesAFree71", 1, 2, {{1, 1, 69}}, {16, 0, 0, 0}},
    {"At69WithATwoStopsAtItsOwnCarOn71", 1, 2, {{1, 1, 69}, {1, 2, 71}}, {0, 0, 0, 0}},
    {"At71NeverMoves", 1, 1, {{1, 1, 71}, {1, 2, 40}, {1, 3, 50}, {1, 4, 60}}, {0, 16, 16, 16}},
    // Leaving the start: only on 1 or 6, always to the entry hole.
    {"StartWithASixGoesOut", 1, 6, {}, {5, 5, 5, 5}},
    {"StartWithAOneGoesOut", 1, 1, {}, {5, 5, 5, 5}},
    {"StartWithAThreeStays", 1, 3, {}, {0, 0, 0, 0}},
    {"StartWithAFiveStays", 1, 5, {}, {0, 0, 0, 0}},
    {"OwnCarOnTheEntryKeepsTheOthersIn", 1, 6, {{1, 1, 5}}, {16, 0, 0, 0}},
    {"OpponentOnTheEntryIsCaptured", 1, 1, {{2, 3, PositionOn(5, 1, 2)}}, {2, 2, 2, 2}},
    {"SeatThreeEntersOntoSeatOne", 3, 6, {{1, 2, PositionOn(5, 3, 1)}}, {1, 1, 1, 1}},
    // On the ring: jump over anything, never land on an own car, capture an opponent.
    {"NoLandingOnAnOwnCar", 1, 3, {{1, 1, 10}, {1, 2, 13}}, {0, 16, 0, 0}},
    {"PassesOverOwnAndOpponentCars",
     1,
     4,
     {{1, 1, 10}, {1, 2, 12}, {3, 1, PositionOn(13, 1, 3)}},
     {16, 16, 0, 0}},
    {"LandingOnAnOpponentCaptures", 1, 3, {{1, 1, 20}, {4, 2, PositionOn(23, 1, 4)}}, {4, 0, 0, 0}},
    // Corners: the short cut with a 1, for the first corner car only.
    {"TwoCornerCarsOnlyTheFirstGetsTheChoice",
     1,
     1,
     {{1, 1, 11}, {1, 2, 27}, {1, 3, 30}, {1, 4, 40}},
     {10, 16, 16, 16},
     {5, 5}},
    {"CarOrderNotTrackOrderDecides",
     1,
     1,
     {{1, 1, 30}, {1, 2, 27}, {1, 3, 11}, {1, 4, 40}},
     {16, 10, 16, 16},
     {5, 5}},
    {"FirstCornerCarBlockedBothWaysStillTakesTheChoice",
     1,
     1,
     {{1, 1, 11}, {1, 2, 12}, {1, 3, 72}, {1, 4, 27}},
     {0, 16, 11, 16},
     {0, 0},
     {5, 5, 0, 0}},
    {"CornerWithOwnCarAheadKeepsTheMiddle",
     1,
     1,
     {{1, 1, 11}, {1, 2, 12}, {1, 3, 30}, {1, 4, 40}},
     {10, 16, 16, 16},
     {5, 0}},
    {"CornerWithOwnCarInTheMiddleKeepsTheNextHole",
     1,
     1,
     {{1, 1, 43}, {1, 2, 72}, {1, 3, 30}, {1, 4, 50}},
     {10, 11, 16, 16},
     {0, 5}},
    {"CornerSlotsNameTheOpponents",
     1,
     1,
     {{1, 1, 59}, {1, 2, 30}, {1, 3, 40}, {1, 4, 50}, {2, 1, 72}, {3, 4, PositionOn(60, 1, 3)}},
     {10, 16, 16, 16},
     {2, 3}},
    {"CornerWithoutAOneIsAPlainMove", 1, 4, {{1, 1, 11}}, {16, 0, 0, 0}},
    // The middle: left only with a 1, by whichever corners are not the player's own.
    {"MiddleWithAOneCapturesOnItsPosition59Corner",
     1,
     1,
     {{1, 1, 72}, {1, 2, 30}, {1, 3, 40}, {1, 4, 50}, {2, 2, PositionOn(59, 1, 2)}},
     {11, 16, 16, 16},
     {Unchecked, Unchecked},
     {2, 5, 5, 5}},
    {"MiddleWithOwnCarsOnThreeCornersKeepsTheFourth",
     1,
     1,
     {{1, 1, 72}, {1, 2, 59}, {1, 3, 43}, {1, 4, 27}},
     {11, 10, 16, 16},
     {0, 5},
     {0, 0, 0, 5}},
    {"MiddleWithAThreeStays", 1, 3, {{1, 1, 72}}, {0, 0, 0, 0}},
};

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MoveRulesTest, ::testing::ValuesIn(MoveCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
