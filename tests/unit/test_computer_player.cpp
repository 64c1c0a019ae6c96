// The computer's choice of car and way: fixed preferences, weighted random overrides, and
// exactly the random draws those overrides need.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/moves.h"
#include "platform/random.h"
#include "support/game_table.h"

namespace {

// The generator's sequence: seed := seed x 134775813 + 1, the value the high half of seed x n.
uint32_t NextSeed(uint32_t seed) { return seed * 134775813u + 1u; }
// Steps the seed once per draw, with unsigned arithmetic wrapping at 32 bits. Zero draws return
// the seed unchanged, which is how the cases without a draw show that the generator was left
// alone.
uint32_t SeedAfter(uint32_t seed, int draws) {
  for (int i = 0; i < draws; ++i) seed = NextSeed(seed);
  return seed;
}
using Draws = std::array<uint16_t, 4>;
// Foretells the next four random(100) values without touching RandSeed. Four is enough, as no case
// in the table expects more draws than that.
Draws NextDraws(uint32_t seed) {
  Draws draws{};
  for (uint16_t& d : draws) {
    // The seed is stepped before its value is taken, so the first draw already belongs to the next
    // seed.
    seed = NextSeed(seed);
    // The product needs 64 bits, because its upper 32 bits are the result, from 0 to 99. Seed 1
    // steps to 134775814; times 100 that is 13477581400, and divided by 2^32 it gives a first draw
    // of 3.
    d = static_cast<uint16_t>((static_cast<uint64_t>(seed) * 100) >> 32);
  }
  return draws;
}
// The first seed from which the next random(100) draws fit the wish.
uint32_t SeedWhere(const std::function<bool(const Draws&)>& wish) {
  // The search has no end condition. A wish that no seed can meet, such as a draw of 100, would
  // hang the test instead of failing it.
  for (uint32_t seed = 1;; ++seed)
    if (wish(NextDraws(seed))) return seed;
}

// Seats and cars count from 1, and the position is counted from the car's own seat. A seat-2 car
// meant to stand on a hole of seat 1 is therefore given through PositionOn.
struct Car {
  int seat, car;
  int16_t position;
};

// Seat 1 plays; cars not listed wait in their starting holes.
void SetBoard(int die, const std::vector<Car>& cars) {
  // The order matters: reset first, then every car in its starting hole, then the listed cars over
  // those defaults.
  ResetGameState();
  for (int s = 1; s <= SeatCount; ++s)
    for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][s] = static_cast<int16_t>(k);
  for (const Car& car : cars) CarPositions[car.car][car.seat] = car.position;
  // The move kinds share the CarPositions array in a slot of their own beside the seats. They are
  // cleared here so that none is left from an earlier case.
  for (int k = 1; k <= CarsPerSeat; ++k) CarPositions[k][MoveKindSlot] = MoveKindNone;
  CurrentPlayer = 1;
  Die = static_cast<uint8_t>(die);
  // Comes last, since the possible moves depend on the positions, the player and the die set
  // above.
  ComputeMoves();
}

// Accepts the very first seed, 1. It serves the cases that expect no draw, where the values to
// come cannot matter.
auto Any = [](const Draws&) { return true; };

// The table fills these fields by position, so a new field or a changed order affects every entry.
// A chosen car of 0 means that no car could move.
struct ChoiceCase {
  const char* name;
  int die;
  std::vector<Car> cars;
  std::function<bool(const Draws&)> wish;  // what the next draws must be like
  uint8_t car;                             // the car chosen
  int draws;                               // how many random(100) draws were made
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ComputerChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ComputerChoiceTest, ChoosesTheCarWithExactlyItsDraws) {
  const ChoiceCase& c = GetParam();
  SetBoard(c.die, c.cars);
  const uint32_t seed = SeedWhere(c.wish);
  // Set after the board is ready, so that nothing done during the setup can shift the draws.
  RandSeed = seed;
  PickComputerCar();
  EXPECT_EQ(SelectedCar, c.car);
  // Each draw steps the seed once, so equal seeds mean an equal number of draws. One draw too many
  // or too few fails here even when the right car was chosen.
  EXPECT_EQ(RandSeed, SeedAfter(seed, c.draws)) << "expected " << c.draws << " draws";
}

// A middle car (car 2) among three plain movers: the middle car is preferred, and with it
// selected the capture, start and plain overrides each draw.
const std::vector<Car> MiddleAndPlain = {{1, 1, 20}, {1, 2, 72}, {1, 3, 30}, {1, 4, 40}};
// The same with car 1 able to capture a seat-2 car.
const std::vector<Car> MiddleAndCapture = {
    {1, 1, 20}, {1, 2, 72}, {1, 3, 30}, {1, 4, 40}, {2, 1, PositionOn(21, 1, 2)}};

// With a middle car selected, d[0] decides on a capture (above 70), d[1] on a start (above 80) and
// d[2] on a plain move (above 90); d[3] then gives the direction, upwards above 70. The first
// three are drawn even if the board offers no such move. With nothing selected, a capture or start
// is taken without its draw and the later ones move forward: after a free capture, d[1] is the
// plain draw. With plain moves only, d[0] is already the direction.
const ChoiceCase ChoiceCases[] = {
    {"OnlyOneMovableCarNoDraw", 3, {{1, 1, 20}}, Any, 1, 0},
    {"OnlyOneMovableCornerCarNoDraw",
     1,
     {{1, 1, 59}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}},
     Any,
     1,
     0},
    {"NoMovableCarNoDraw", 2, {}, Any, 0, 0},
    {"PlainMovesOnlyHighDrawTakesTheHighestCar",
     3,
     {{1, 1, 10}, {1, 2, 20}},
     [](const Draws& d) { return d[0] > 70; },
     2,
     1},
    {"PlainMovesOnlyLowDrawTakesTheLowestCar",
     3,
     {{1, 1, 10}, {1, 2, 20}},
     [](const Draws& d) { return d[0] <= 70; },
     1,
     1},
    {"MiddleCarKeptWhenNoOverrideFires", 1, MiddleAndPlain,
     [](const Draws& d) { return d[0] <= 70 && d[1] <= 80 && d[2] <= 90; }, 2, 3},
    {"PlainOverrideUpwardsTakesTheHighestPlainCar", 1, MiddleAndPlain,
     [](const Draws& d) { return d[2] > 90 && d[3] > 70; }, 4, 4},
    {"PlainOverrideDownwardsTakesTheLowestPlainCar", 1, MiddleAndPlain,
     [](const Draws& d) { return d[2] > 90 && d[3] <= 70; }, 1, 4},
    {"CaptureOverridesTheMiddleCar", 1, MiddleAndCapture,
     [](const Draws& d) { return d[0] > 70 && d[1] <= 80 && d[2] <= 90; }, 1, 3},
    {"CaptureOverrideNotDrawnKeepsTheMiddleCar", 1, MiddleAndCapture,
     [](const Draws& d) { return d[0] <= 70 && d[1] <= 80 && d[2] <= 90; }, 2, 3},
    {"CaptureTakenWithoutADrawWhenNothingIsSelected",
     3,
     {{1, 1, 20}, {1, 2, 30}, {2, 1, PositionOn(23, 1, 2)}},
     [](const Draws& d) { return d[1] <= 90; },
     1,
     2},
    {"StartTakenLowestFirstWithoutADraw",
     6,
     {{1, 3, 20}, {1, 4, 30}},
     [](const Draws& d) { return d[0] <= 90; },
     1,
     1},
    {"StartOverridesTheMiddleCar",
     1,
     {{1, 1, 72}, {1, 4, 30}},
     [](const Draws& d) { return d[0] <= 70 && d[1] > 80 && d[2] <= 90; },
     2,
     3},
    {"AdvancedCarsPastSixtyHighestFirst",
     2,
     {{1, 1, 61}, {1, 2, 64}, {1, 3, 20}, {1, 4, 30}},
     [](const Draws& d) { return d[0] <= 70 && d[1] <= 80 && d[2] <= 90; },
     2,
     3},
    {"AdvancedCarAt55AloneChangesNothing",
     3,
     {{1, 1, 55}, {1, 2, 20}},
     [](const Draws& d) { return d[0] <= 70; },
     1,
     1},
    // Each override at the edge of its threshold, from seeds that draw exactly that value.
    {"CaptureDrawOf70KeepsTheMiddleCar", 1, MiddleAndCapture,
     [](const Draws& d) { return d[0] == 70 && d[1] <= 80 && d[2] <= 90; }, 2, 3},
    {"CaptureDrawOf71TakesTheCapture", 1, MiddleAndCapture,
     [](const Draws& d) { return d[0] == 71 && d[1] <= 80 && d[2] <= 90; }, 1, 3},
    {"StartDrawOf80KeepsTheMiddleCar",
     1,
     {{1, 1, 72}, {1, 4, 30}},
     [](const Draws& d) { return d[0] <= 70 && d[1] == 80 && d[2] <= 90; },
     1,
     3},
    {"StartDrawOf81LeavesTheStart",
     1,
     {{1, 1, 72}, {1, 4, 30}},
     [](const Draws& d) { return d[0] <= 70 && d[1] == 81 && d[2] <= 90; },
     2,
     3},
    {"PlainDrawOf90KeepsTheMiddleCar", 1, MiddleAndPlain,
     [](const Draws& d) { return d[0] <= 70 && d[1] <= 80 && d[2] == 90 && d[3] > 70; }, 2, 3},
    {"PlainDrawOf91TakesAPlainMove", 1, MiddleAndPlain,
     [](const Draws& d) { return d[0] <= 70 && d[1] <= 80 && d[2] == 91 && d[3] > 70; }, 4, 4},
    {"PlainOverrideSecondDrawOf70GoesDownwards", 1, MiddleAndPlain,
     [](const Draws& d) { return d[2] > 90 && d[3] == 70; }, 1, 4},
    {"PlainOverrideSecondDrawOf71GoesUpwards", 1, MiddleAndPlain,
     [](const Draws& d) { return d[2] > 90 && d[3] == 71; }, 4, 4},
    {"PlainMovesOnlyDrawOf70TakesTheLowestCar",
     3,
     {{1, 1, 10}, {1, 2, 20}},
     [](const Draws& d) { return d[0] == 70; },
     1,
     1},
    {"PlainMovesOnlyDrawOf71TakesTheHighestCar",
     3,
     {{1, 1, 10}, {1, 2, 20}},
     [](const Draws& d) { return d[0] == 71; },
     2,
     1},
};

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, ComputerChoiceTest, ::testing::ValuesIn(ChoiceCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The option's meaning depends on where car 1 stands. On a corner, 1 leads into the middle and 2
// goes on along the track. From the middle, the options are exits: with its own cars on 59 and 43,
// the last case passes over 1 and 2 and takes 3.
struct OptionCase {
  const char* name;
  std::vector<Car> cars;  // car 1 of seat 1 is the one that moves, with a 1
  uint8_t option;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class ComputerOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ComputerOptionTest, TakesTheWayByItsRules) {
  const OptionCase& c = GetParam();
  SetBoard(1, c.cars);
  // Set by hand, as PickComputerCar does not run here and the option is chosen for the selected
  // car.
  SelectedCar = 1;
  // Any seed will do, because the test only asks that it stays the same.
  const uint32_t seed = RandSeed;
  PickComputerOption();
  EXPECT_EQ(ChosenOption, c.option);
  EXPECT_EQ(RandSeed, seed) << "the way is chosen without a draw";
}

// Cars 2..4 parked in the home column, where a 1 moves none of them.
const OptionCase OptionCases[] = {
    {"Corner59WithAFreeNextHoleGoesOnTo60", {{1, 1, 59}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}}, 2},
    {"Corner59WithAnOpponentAheadCapturesThere",
     {{1, 1, 59}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}, {3, 1, PositionOn(60, 1, 3)}},
     2},
    {"Corner59WithItsOwnCarAheadGoesIntoTheMiddle",
     {{1, 1, 59}, {1, 2, 60}, {1, 3, 70}, {1, 4, 71}},
     1},
    {"OtherCornerPrefersTheMiddle", {{1, 1, 27}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}}, 1},
    {"OtherCornerWithItsOwnCarInTheMiddleGoesOn",
     {{1, 1, 27}, {1, 2, 72}, {1, 3, 70}, {1, 4, 71}},
     2},
    {"MiddleCapturesOnItsPosition59Corner",
     {{1, 1, 72}, {1, 2, 69}, {1, 3, 70}, {1, 4, 71}, {2, 3, PositionOn(59, 1, 2)}},
     1},
    {"MiddleSkipsCornersHeldByItsOwnCars", {{1, 1, 72}, {1, 2, 59}, {1, 3, 43}, {1, 4, 71}}, 3},
};

INSTANTIATE_TEST_SUITE_P(Table, ComputerOptionTest, ::testing::ValuesIn(OptionCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
