// Tests of the board table, hole parsing and the search for the car standing on a hole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "game/board.h"
#include "game/game_state.h"

namespace {

// Checks the board table, the parsing of its entries and the occupant search against hole
// coordinates written out here by hand. ExpectedPoint turns a position and seat into a point and
// Entry turns that point into the six-digit text the table should hold. The table tests only read,
// while the occupant tests place cars in global game state, so they run on a fixture that resets
// it before and after each test.
struct Point {
  int X, Y;
};

// The ring's 64 holes in the direction of play, as drawn on the screen.
constexpr Point Ring[64] = {
    {310, 450}, {280, 450}, {280, 424}, {280, 398}, {280, 372}, {280, 346}, {280, 320},  // 0..6
    {250, 320}, {220, 320}, {190, 320}, {160, 320}, {130, 320},                          // 7..11
    {130, 294}, {130, 268}, {130, 242}, {130, 216}, {130, 190}, {130, 164},              // 12..17
    {160, 164}, {190, 164}, {220, 164}, {250, 164}, {280, 164},                          // 18..22
    {280, 138}, {280, 112}, {280, 86},  {280, 60},  {280, 34},                           // 23..27
    {310, 34},  {340, 34},  {370, 34},  {400, 34},  {430, 34},  {460, 34},               // 28..33
    {460, 60},  {460, 86},  {460, 112}, {460, 138}, {460, 164},                          // 34..38
    {490, 164}, {520, 164}, {550, 164}, {580, 164}, {610, 164},                          // 39..43
    {610, 190}, {610, 216}, {610, 242}, {610, 268}, {610, 294}, {610, 320},              // 44..49
    {580, 320}, {550, 320}, {520, 320}, {490, 320}, {460, 320},                          // 50..54
    {460, 346}, {460, 372}, {460, 398}, {460, 424}, {460, 450},                          // 55..59
    {430, 450}, {400, 450}, {370, 450}, {340, 450},                                      // 60..63
};

// Indexed by seat, then by position minus 1; row 0 is empty so that seats 1 to 4 index directly.
constexpr Point StartHoles[5][4] = {
    {},
    {{606, 447}, {574, 420}, {542, 393}, {510, 366}},
    {{134, 447}, {166, 420}, {198, 393}, {230, 366}},
    {{134, 37}, {166, 64}, {198, 91}, {230, 118}},
    {{606, 37}, {574, 64}, {542, 91}, {510, 118}},
};

// Positions 68 to 71 in order: each seat's row runs towards the middle hole at 370, 242.
constexpr Point HomeHoles[5][4] = {
    {},
    {{370, 398}, {370, 372}, {370, 346}, {370, 320}},
    {{190, 242}, {220, 242}, {250, 242}, {280, 242}},
    {{370, 86}, {370, 112}, {370, 138}, {370, 164}},
    {{550, 242}, {520, 242}, {490, 242}, {460, 242}},
};

constexpr Point StartingLine[5] = {{}, {319, 322}, {319, 347}, {319, 372}, {319, 397}};

// Zero padding keeps every coordinate three digits wide, so 7 and 34 give "007034" and the text
// can be split by place alone.
std::string Entry(Point p) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d%03d", p.X, p.Y);
  return text;
}

// Positions 1 to 4 are starting holes, 5 to 67 the ring, 68 to 71 home holes, 72 the middle and 73
// the starting line. Each seat enters the ring 16 holes after the one before it. Seat 2 at 59
// gives (59 - 5 + 16) % 64 = 6, the hole that seat 1 reaches at 11.
Point ExpectedPoint(int position, int seat) {
  if (position <= 4) return StartHoles[seat][position - 1];
  if (position <= 67) return Ring[(position - 5 + 16 * (seat - 1)) % 64];
  if (position <= 71) return HomeHoles[seat][position - 68];
  if (position == 72) return {370, 242};
  return StartingLine[seat];
}

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

TEST(BoardTable, EveryEntryIsTheHoleOfItsPositionAndSeat) {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int position = 1; position <= 73; ++position) {
      const Point p = ExpectedPoint(position, seat);
      const std::string expected = Entry(p);
      // The raw table and the accessor are compared separately, so a wrong range check in
      // BoardEntry shows up even when the data is right.
      EXPECT_EQ(std::string(BoardTable[position][seat].data()), expected)
          << "seat " << seat << " position " << position;
      EXPECT_STREQ(BoardEntry(position, seat), expected.c_str());
      const HolePoint hole = ParseHole(BoardEntry(position, seat));
      EXPECT_EQ(hole.X, p.X);
      EXPECT_EQ(hole.Y, p.Y);
    }
  }
}

TEST(BoardTable, PositionsOutsideTheBoardHaveNoHole) {
  // The values just outside 1 to 73 and 1 to 4, plus a negative position.
  const int cases[][2] = {{0, 1}, {74, 1}, {-3, 2}, {5, 0}, {5, 5}};
  for (const auto& c : cases) EXPECT_STREQ(BoardEntry(c[0], c[1]), "") << c[0] << "," << c[1];
}

TEST(BoardTable, OnlySeatOneNeverPassesTheHoleBeforeItsEntry) {
  // The hole is ring index 63. Seat 2 reaches it where position - 5 + 16 = 63, at 52, and seats 3
  // and 4 come 16 positions earlier each. Seat 1 would need position 68, which is already a home
  // hole, so its 0 means not found.
  const int passesAt[5] = {0, 0, 52, 36, 20};
  for (int seat = 1; seat <= 4; ++seat) {
    int found = 0;
    for (int position = 5; position <= 67; ++position)
      if (std::strcmp(BoardEntry(position, seat), "340450") == 0) found = position;
    EXPECT_EQ(found, passesAt[seat]) << "seat " << seat;
  }
}

TEST(BoardTable, SharedHolesCompareEqualAcrossSeats) {
  EXPECT_STREQ(BoardEntry(11, 1), "280320");
  EXPECT_STREQ(BoardEntry(59, 2), "280320");
  EXPECT_STREQ(BoardEntry(28, 3), "460346");
  EXPECT_STREQ(BoardEntry(33, 1), "310034");
  EXPECT_STREQ(BoardEntry(65, 3), "310034");
  for (int seat = 1; seat <= 4; ++seat) EXPECT_STREQ(BoardEntry(72, seat), "370242");
}

TEST(BoardTable, CornersAreTheSameFourHolesForEverySeat) {
  const std::set<std::string> corners = {"280320", "280164", "460164", "460320"};
  for (int seat = 1; seat <= 4; ++seat) {
    std::set<std::string> seen;
    // These positions lie 16 apart, the same distance as the seats' entries, so changing seat only
    // rotates the four holes among themselves.
    for (int position : {11, 27, 43, 59}) seen.insert(BoardEntry(position, seat));
    EXPECT_EQ(seen, corners) << "seat " << seat;
  }
}

TEST(BoardTable, StartAndHomeHolesBelongToOneSeatOnly) {
  for (int seat = 1; seat <= 4; ++seat) {
    // The inner loop runs over every position of the other seats, 73 included, because occupants
    // are found by entry text and a shared text would mix up two seats' cars.
    for (int own : {1, 2, 3, 4, 68, 69, 70, 71}) {
      for (int other = 1; other <= 4; ++other) {
        if (other == seat) continue;
        for (int position = 1; position <= 73; ++position)
          EXPECT_STRNE(BoardEntry(own, seat), BoardEntry(position, other))
              << "seat " << seat << " position " << own << " vs seat " << other << " position "
              << position;
      }
    }
  }
}

TEST(BoardTable, ParseHoleReadsThreeDigitsEach) {
  struct Case {
    const char* Entry;
    int X, Y;
  };
  // Malformed text gives 0, 0, the same result as the valid "000000", so a caller can't tell the
  // two apart by the point.
  const Case cases[] = {
      {"370242", 370, 242},
      {"007034", 7, 34},
      {"000000", 0, 0},
      {"999001", 999, 1},
      // Not six digits: no hole.
      {"", 0, 0},
      {"31003", 0, 0},
      {"3100345", 0, 0},
      {"31a034", 0, 0},
  };
  for (const Case& c : cases) {
    const HolePoint p = ParseHole(c.Entry);
    EXPECT_EQ(p.X, c.X) << c.Entry;
    EXPECT_EQ(p.Y, c.Y) << c.Entry;
  }
}

TEST_F(BoardTest, OccupantSearchFindsCarsOfAnySeatOnTheSameHole) {
  PrepareNewGame();
  // CarPositions is indexed by car first and seat second, the reverse of the arguments to
  // BoardEntry.
  CarPositions[3][2] = 59;  // seat 2's car 3 on the corner seat 1 calls 11
  const Occupant o = FindOccupant(BoardEntry(11, 1));
  EXPECT_EQ(o.Seat, 2);
  EXPECT_EQ(o.Car, 3);
  // A car in its starting hole is found there, and only by its own seat's entry.
  const Occupant start = FindOccupant(BoardEntry(2, 4));
  EXPECT_EQ(start.Seat, 4);
  EXPECT_EQ(start.Car, 2);
  const Occupant none = FindOccupant(BoardEntry(12, 1));
  EXPECT_EQ(none.Seat, 0);
  EXPECT_EQ(none.Car, 0);
  EXPECT_EQ(FindOccupant("").Seat, 0);
}

TEST_F(BoardTest, OccupantSearchTakesTheLastMatchInSeatThenCarOrder) {
  PrepareNewGame();
  // Three cars on one hole tell the search orders apart. Going by seat and then car, the last
  // match is seat 3's car 2; going by car first, it would be seat 1's car 4.
  CarPositions[4][1] = 72;
  CarPositions[2][3] = 72;
  CarPositions[1][3] = 72;
  const Occupant o = FindOccupant("370242");
  EXPECT_EQ(o.Seat, 3);
  EXPECT_EQ(o.Car, 2);
}

TEST_F(BoardTest, EmptySeatsCarsAreNeverFoundOnTheBoard) {
  // The type is set before PrepareNewGame so that the new game is laid out with seat 3 already
  // empty.
  Players[3].Type = PlayerType::Empty;
  PrepareNewGame();
  for (int seat : {1, 2, 4})
    for (int position = 5; position <= 72; ++position)
      EXPECT_NE(FindOccupant(BoardEntry(position, seat)).Seat, 3) << seat << "/" << position;
}

}  // namespace
