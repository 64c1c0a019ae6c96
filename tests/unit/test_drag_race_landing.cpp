// The landing race: the head start, the race wins and free rides it settles, its wait for OK
// between two computer seats, and the race wins counted with the drag race option.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/board.h"
#include "game/drag_race.h"
#include "game/game_state.h"
#include "platform/random.h"
#include "support/drag_race_support.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "ui/bitmap_text.h"

namespace {

// Runs one landing race per case, in which seat 2's car 3 has landed on seat 4's car 2. Each case
// picks a seed whose forecast gives the wanted winner without a tie, so two OK clicks are enough.
// In the case of the landing car's third win the wins go from 2 and 2 to 3 and 1, and the free
// ride goes to seat 2, car 3.
TEST_F(DragRaceTest, LandingRaceGivesTheHeadStartAndSettlesTheRaceWins) {
  struct Case {
    const char* name;
    bool landingWins;
    int16_t landingWinsBefore, opponentWinsBefore;
    int16_t landingWinsAfter, opponentWinsAfter;
    uint8_t freeRideSeat;  // 0 none, else the landing seat 2 or the opponent seat 4
  };
  const Case cases[] = {
      {"landing car wins", true, 0, 1, 1, 0, 0},
      {"loser with no wins keeps 0", true, 1, 0, 2, 0, 0},
      {"opponent wins", false, 2, 0, 1, 1, 0},
      {"landing car's third win", true, 2, 2, 3, 1, 2},
      {"opponent's third win", false, 0, 2, 0, 3, 4},
  };
  const uint8_t c = 2, k = 3, o = 4, j = 2;
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    DragRaceOption = 1;
    PlaceCars({});
    RedrawTable();
    const ScreenCopy before = CopyScreen();
    PrepareLanding(c, k, o);
    // The head start is the dice sum. The forecast gets the same 36 in its entry for seat 2, or
    // its winner and distances would belong to another race.
    Players[c].DiceSum = 36;
    for (int s = 1; s <= 4; ++s)
      for (int n = 0; n < 4; ++n) Players[s].RaceWins[n] = 0;
    Players[c].RaceWins[k - 1] = t.landingWinsBefore;
    Players[o].RaceWins[j - 1] = t.opponentWinsBefore;
    // Seat 1 takes no part in the race, so the cases that expect 0 show that an earlier free ride
    // is cleared.
    FreeRidePlayer = 1;
    FreeRideCar = 1;
    const std::array<uint16_t, 5> headStart{0, 0, 36, 0, 0};
    RandSeed = FindSeed(InRaceFlags(), headStart, [&](const RaceForecast& f) {
      return f.ties == 0 && (f.winner == c) == t.landingWins;
    });
    const RaceForecast f = Forecast(RandSeed, InRaceFlags(), headStart);

    const ModalRun run = RunModal(OkClicks(2), [] { DragRace(LandingRace, 4, 2); });
    ASSERT_TRUE(run.finished);
    const ScreenCopy& start = run.waits[0].screen;
    EXPECT_TRUE(ShowsText(start, 370, 140, "be sent back.", Font9B, 0, 14));
    EXPECT_TRUE(
        ShowsText(start, 362, 420, PlayerName(Players[c]) + " has head start", Font9A, 0, 14));
    // The landing car starts 36 pixels ahead; only the two racing cars have markers.
    const int y = LaneY(c);
    // Without a head start the car begins at x 160; 160 + 36 = 196, so the lane is still plain
    // grey up to 195.
    EXPECT_EQ(CountNot(start, 158, y - 6, 195, y + 16, 7), 0);
    EXPECT_GT(CountNot(start, 196, y, 220, y + 11, 7), 0);
    EXPECT_TRUE(CounterShows(start, c, " 36"));
    EXPECT_TRUE(CounterShows(start, o, "  0"));
    for (int s = 1; s <= 4; ++s) {
      const HolePoint line = ParseHole(BoardEntry(StartingLinePosition, s));
      EXPECT_EQ(CopyPixel(start, line.X - 14, line.Y - 14), s == c || s == o ? 15 : 7) << s;
      const int lane = LaneY(s);
      if (s != c && s != o) {
        EXPECT_EQ(CountNot(start, 158, lane - 6, 582, lane + 16, 7), 0) << s;
      }
    }

    EXPECT_EQ(RaceWinner, f.winner);
    EXPECT_EQ(Players[c].RaceWins[k - 1], t.landingWinsAfter);
    EXPECT_EQ(Players[o].RaceWins[j - 1], t.opponentWinsAfter);
    EXPECT_EQ(FreeRidePlayer, t.freeRideSeat);
    EXPECT_EQ(FreeRideCar, t.freeRideSeat == 0 ? 0 : t.freeRideSeat == c ? k : j);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Players[s].InRace, 0);
    // Unlike the opening race, a landing race does not hand the turn to its winner.
    EXPECT_EQ(CurrentPlayer, c);
    EXPECT_EQ(RandSeed, f.seedAfter);
    EXPECT_TRUE(ShowsText(run.waits[1].screen, 365, LaneY(f.winner) + 128,
                          PlayerName(Players[f.winner]), Font9A, 15, 0));
    // A landing race leaves the board alone.
    EXPECT_TRUE(SameOutside(before, CopyScreen(), {}));
  }
}

// With no human in the race it still stops at its first wait, with one OK area, and the run ends
// there with the race unfinished.
TEST_F(DragRaceTest, ALandingRaceOfTwoComputerSeatsStillWaitsForOk) {
  SetSeatTypes({PlayerType::Computer, PlayerType::Computer, PlayerType::Empty, PlayerType::Empty});
  PrepareLanding(1, 1, 2);
  const ModalRun run = RunModal({""}, [] { DragRace(LandingRace, 2, 4); });
  EXPECT_FALSE(run.finished);
  ASSERT_EQ(run.waits.size(), 1u);
  EXPECT_EQ(run.waits[0].areas.size(), 1u);
  EXPECT_TRUE(run.tones.empty()) << "no round before the OK";
}

// Seat 3's car 2 keeps its wins at index 1. With the option on, a win adds one and a loss takes
// one away but stops at 0; with it off nothing changes. The 5 at index 2 belongs to the next car
// and must stay.
TEST_F(DragRaceTest, AdjustRaceWinsCountsOnlyWithTheOptionOn) {
  struct Case {
    uint8_t option;
    int16_t before;
    uint8_t won;
    int16_t after;
  };
  const Case cases[] = {{0, 2, 1, 2}, {0, 2, 0, 2}, {0, 0, 0, 0}, {1, 0, 1, 1},
                        {1, 2, 1, 3}, {1, 2, 0, 1}, {1, 1, 0, 0}, {1, 0, 0, 0}};
  for (const Case& c : cases) {
    DragRaceOption = c.option;
    Players[3].RaceWins[1] = c.before;
    Players[3].RaceWins[2] = 5;
    AdjustRaceWins(3, 2, c.won);
    EXPECT_EQ(Players[3].RaceWins[1], c.after)
        << "option " << int(c.option) << ", " << c.before << " wins, won " << int(c.won);
    EXPECT_EQ(Players[3].RaceWins[2], 5);
  }
}

}  // namespace
