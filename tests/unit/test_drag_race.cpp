// The drag race screen: its windows and texts, the rounds of random steps, ties, the opening
// race's result and race win, its pace, and the seven-segment counters.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/main_screen.h"
#include "game/board.h"
#include "game/drag_race.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "platform/video.h"
#include "support/drag_race_support.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

TEST_F(DragRaceTest, OpeningRaceWithAnEmptySeatRacesTheOtherThreeAndNamesTheStarter) {
  for (uint8_t option : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "drag race option " << int(option));
    DragRaceOption = option;
    SetSeatTypes({PlayerType::Human, PlayerType::Computer, PlayerType::Empty, PlayerType::Human});
    PlaceCars({});
    RedrawTable();
    const ScreenCopy before = CopyScreen();
    const uint32_t seed = FindSeed({false, true, true, false, true}, {},
                                   [](const RaceForecast& f) { return f.ties == 0; });
    const RaceForecast f = StartOpening(
        {PlayerType::Human, PlayerType::Computer, PlayerType::Empty, PlayerType::Human}, seed);
    ASSERT_NE(f.winner, 3);

    const ModalRun run = RunModal(OkClicks(2), [] { DragRace(OpeningRace, 1, 1); });
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.waits.size(), 2u);
    const ScreenCopy& start = run.waits[0].screen;

    // Three windows, each fixed; the top one is the score window with the OK area.
    EXPECT_TRUE(FixedWindowAt(run.waits[0], 302, 299, 438, 428));
    ASSERT_EQ(run.waits[0].areas.size(), 1u);
    EXPECT_TRUE(AreaAt(run.waits[0].areas[0], 120, 114, 136, 129));
    EXPECT_EQ(run.waits[0].mouseX, 435);
    EXPECT_EQ(run.waits[0].mouseY, 425);
    EXPECT_TRUE(run.waits[0].pointerShown);

    // Panels: flat grey title and score windows, the raised track window, four sunken lanes.
    EXPECT_EQ(CopyPixel(start, 302, 52), 7);
    EXPECT_EQ(CopyPixel(start, 438, 181), 7);
    EXPECT_EQ(CopyPixel(start, 302, 299), 7);
    EXPECT_EQ(CopyPixel(start, 152, 182), 15);
    EXPECT_EQ(CopyPixel(start, 588, 298), 0);
    for (int m = 0; m < 4; ++m) {
      EXPECT_EQ(CopyPixel(start, 157, 190 + 25 * m), 0) << "lane " << m;
      EXPECT_EQ(CopyPixel(start, 583, 214 + 25 * m), 15) << "lane " << m;
    }
    EXPECT_EQ(CopyPixel(start, 422, 413), 15);  // the OK button
    EXPECT_EQ(CopyPixel(start, 438, 428), 0);

    // Texts.
    EXPECT_GT(CountColour(start, 310, 55, 430, 80, 3), 0) << "the embossed title";
    EXPECT_TRUE(ShowsText(start, 370, 95, "The winner of this", Font9B, 0, 14));
    EXPECT_TRUE(ShowsText(start, 370, 110, "race will deside", Font9B, 0, 14));
    EXPECT_TRUE(ShowsText(start, 370, 125, "which player will", Font9B, 0, 14));
    EXPECT_TRUE(ShowsText(start, 370, 140, "start the game.", Font9B, 0, 14));
    EXPECT_TRUE(ShowsText(start, 370, 165, "Good Luck !", Font9B, 0, 14));
    EXPECT_TRUE(ShowsText(start, 362, 420, "Racers to starting line!", Font9A, 0, 14));

    // Lanes 1, 2 and 4 have a car at the start line; lane 3 stays empty.
    for (int s = 1; s <= 4; ++s) {
      const int y = LaneY(s);
      const int carPixels = CountNot(start, 160, y, 184, y + 11, 7);
      if (s == 3)
        EXPECT_EQ(CountNot(start, 158, y - 6, 582, y + 16, 7), 0);
      else
        EXPECT_GT(carPixels, 0) << "seat " << s;
      EXPECT_EQ(CountNot(start, 186, y - 6, 582, y + 16, 7), 0) << "seat " << s;
      // Every counter, also the one of the empty seat, in the seat's colour showing "  0".
      EXPECT_EQ(CopyPixel(start, 401, y + 113), Players[s].Colour) << "seat " << s;
      EXPECT_TRUE(CounterShows(start, s, "  0"));
      // The starting-line markers of the racing cars; their starting holes shown vacated.
      const HolePoint line = ParseHole(BoardEntry(StartingLinePosition, s));
      EXPECT_EQ(CopyPixel(start, line.X - 14, line.Y - 14), s == 3 ? 7 : 15) << "seat " << s;
      const HolePoint hole = ParseHole(BoardEntry(1, s));
      EXPECT_EQ(CopyPixel(start, hole.X - 14, hole.Y - 14), s == 3 ? 15 : 0) << "seat " << s;
    }

    // The result: the winner's panel between its marker and its counter, the counters at the
    // final distances, the message box cleared.
    const ScreenCopy& end = run.waits[1].screen;
    const int y = LaneY(f.winner);
    EXPECT_EQ(CopyPixel(end, 335, y + 111), 15);
    EXPECT_EQ(CopyPixel(end, 398, y + 135), 0);
    EXPECT_TRUE(ShowsText(end, 365, y + 118, "Winner is ", Font9A, 15, 0));
    EXPECT_TRUE(ShowsText(end, 365, y + 128, PlayerName(Players[f.winner]), Font9A, 15, 0));
    EXPECT_EQ(CountNot(end, 305, 413, 420, 428, 7), 0);
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(CounterShows(end, s, Three(f.dist[s])));
    EXPECT_GT(f.dist[f.winner], 388);

    // The starter, its car 1's race win with the option on or off, the flags cleared.
    EXPECT_EQ(CurrentPlayer, f.winner);
    for (int s = 1; s <= 4; ++s)
      for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Players[s].RaceWins[k - 1], s == f.winner && k == 1 ? 1 : 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Players[s].InRace, 0);
    EXPECT_EQ(RandSeed, f.seedAfter) << "one draw per racing car and round";
    EXPECT_EQ(MouseX, 82);
    EXPECT_EQ(MouseY, 334);

    // The windows are gone and the board is as before; with the option on, the winner's car 1
    // now shows its race win.
    EXPECT_EQ(TopWindow, MainWindow);
    std::vector<std::array<int, 4>> changed;
    if (option == 1) {
      const HolePoint hole = ParseHole(BoardEntry(1, f.winner));
      changed.push_back({hole.X - 14, hole.Y - 14, hole.X + 14, hole.Y + 10});
    }
    EXPECT_TRUE(SameOutside(before, CopyScreen(), changed));
  }
}

TEST_F(DragRaceTest, RoundsArePacedByTheDelayFactorAndClickEachTime) {
  struct Case {
    uint8_t sound;
    uint16_t delay;
  };
  for (const Case c : {Case{1, 15}, Case{1, 1}, Case{0, 25}, Case{0, 7}}) {
    SCOPED_TRACE(testing::Message() << "sound " << int(c.sound) << ", delay " << c.delay);
    SoundOn = c.sound;
    DelayFactor = c.delay;
    const RaceForecast f =
        StartOpening({PlayerType::Human, PlayerType::Human, PlayerType::Human, PlayerType::Human},
                     1000u + c.delay);
    const int waits = 2 + 2 * f.ties;
    const ModalRun run = RunModal(OkClicks(waits), [] { DragRace(OpeningRace, 1, 1); });
    ASSERT_TRUE(run.finished);
    const uint64_t click = c.sound ? 20 : c.delay + 14;
    const uint64_t beep = 2 * c.delay + 14;
    EXPECT_EQ(run.clock, f.rounds * (click + 2 * c.delay) + waits * beep);
    int clicks = 0, beeps = 0;
    for (const ToneRecord& t : run.tones) {
      clicks += t.hz == 110;
      beeps += t.hz == 500;
      if (t.hz == 500) {
        EXPECT_EQ(t.endMs - t.startMs, beep);
      }
    }
    EXPECT_EQ(clicks, c.sound ? f.rounds : 0);
    EXPECT_EQ(beeps, c.sound ? waits : 0);
    // The first round starts after the first OK.
    if (c.sound) {
      ASSERT_FALSE(run.tones.empty());
      EXPECT_EQ(run.tones[0].hz, 500u);
    }
  }
}

TEST_F(DragRaceTest, ATieRestartsOnlyTheTiedCarsFromTheLine) {
  for (const uint8_t kind : {OpeningRace, LandingRace}) {
    SCOPED_TRACE(kind == OpeningRace ? "opening race" : "landing race");
    SetSeatTypes({PlayerType::Human, PlayerType::Human, PlayerType::Human, PlayerType::Human});
    PrepareNewGame();
    std::array<uint16_t, 5> headStart{};
    if (kind == LandingRace) {
      // Seat 3 lands on seat 1 with a head start of 30; after a tie neither has one.
      PrepareLanding(3, 2, 1);
      Players[3].DiceSum = 30;
      headStart[3] = 30;
    }
    const uint32_t seed = FindSeed(InRaceFlags(), headStart, [](const RaceForecast& f) {
      int tied = 0;
      for (int s = 1; s <= 4; ++s) tied += f.lastRacers[s];
      return f.ties == 1 && tied == 2;
    });
    const RaceForecast f = Forecast(seed, InRaceFlags(), headStart);
    RandSeed = seed;
    const ModalRun run = RunModal(OkClicks(4), [kind] { DragRace(kind, 1, 1); });
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.waits.size(), 4u);

    // The tie is announced with the cars where the tie left them.
    const ScreenCopy& tie = run.waits[1].screen;
    EXPECT_TRUE(ShowsText(tie, 362, 420, "We have a Tie", Font9A, 0, 14));
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(CounterShows(tie, s, Three(f.tieDist[s])));

    // Then only the tied cars stand on the line; every counter shows "  0".
    const ScreenCopy& restart = run.waits[2].screen;
    EXPECT_EQ(CountNot(restart, 305, 413, 420, 428, 7), 0);
    for (int s = 1; s <= 4; ++s) {
      const int y = LaneY(s);
      EXPECT_TRUE(CounterShows(restart, s, "  0"));
      EXPECT_EQ(CountNot(restart, 186, y - 6, 582, y + 16, 7), 0) << "seat " << s;
      if (f.lastRacers[s]) {
        EXPECT_GT(CountNot(restart, 160, y, 184, y + 11, 7), 0) << "seat " << s;
      } else {
        EXPECT_EQ(CountNot(restart, 158, y - 6, 582, y + 16, 7), 0) << "seat " << s;
      }
    }

    // The winner is one of the tied cars; the others kept their counters at 0.
    EXPECT_TRUE(f.lastRacers[f.winner]);
    EXPECT_EQ(kind == OpeningRace ? CurrentPlayer : RaceWinner, f.winner);
    const ScreenCopy& end = run.waits[3].screen;
    for (int s = 1; s <= 4; ++s) {
      EXPECT_TRUE(CounterShows(end, s, Three(f.dist[s])));
      EXPECT_EQ(Players[s].InRace, 0);
    }
    EXPECT_EQ(RandSeed, f.seedAfter);
    HideMouse();
    while (TopWindow != MainWindow) PopWindow();
  }
}

TEST_F(DragRaceTest, ASlowStepLeavesTwoDashesBehindTheCar) {
  SetSeatTypes({PlayerType::Human, PlayerType::Human, PlayerType::Human, PlayerType::Human});
  PrepareNewGame();
  const uint32_t seed = FindSeed(InRaceFlags(), {}, [](const RaceForecast& f) {
    return f.ties == 0 && !f.slowSteps[1].empty() && !f.slowSteps[2].empty();
  });
  const RaceForecast f = StartOpening(
      {PlayerType::Human, PlayerType::Human, PlayerType::Human, PlayerType::Human}, seed);
  const ModalRun run = RunModal(OkClicks(2), [] { DragRace(OpeningRace, 1, 1); });
  ASSERT_TRUE(run.finished);
  const ScreenCopy& end = run.waits[1].screen;
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(testing::Message() << "seat " << s);
    const int y = LaneY(s);
    std::set<std::pair<int, int>> dashes;
    for (uint16_t d : f.slowSteps[s])
      for (int i = 0; i < 3; ++i) {
        dashes.insert({d + 157 + i, y + 6});
        if (d + 156 + i >= 158) dashes.insert({d + 156 + i, y + 10});
      }
    for (auto [x, dy] : dashes) EXPECT_EQ(CopyPixel(end, x, dy), 0) << x << ", " << dy;
    // Behind the car the lane is grey but for the dashes (a first step of 1 puts one of them
    // on the lane's dark left edge).
    EXPECT_EQ(CountColour(end, 158, y - 6, f.dist[s] + 159, y + 16, 0),
              static_cast<int>(dashes.size()));
    EXPECT_EQ(CountNot(end, 158, y - 6, f.dist[s] + 159, y + 16, 7),
              static_cast<int>(dashes.size()));
  }
}

TEST_F(DragRaceTest, SevenSegmentDigitsLightTheirSegmentsAndOverdrawTheOldOnes) {
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, 639, 479);
  const std::string text = "0123456789 x";
  DrawSevenSegment(50, 40, std::string(text.size(), '8'));
  DrawSevenSegment(50, 40, text);
  const ScreenCopy screen = CopyScreen();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    EXPECT_EQ(LitSegments(screen, 50 + 9 * static_cast<int>(i), 40), Pattern(c == 'x' ? ' ' : c))
        << "'" << c << "'";
  }
  // Segment ends: the top bar spans x + 4..8, the sides rows 4..7 and 9..12.
  EXPECT_EQ(CopyPixel(screen, 50 + 4, 43), 14);
  EXPECT_EQ(CopyPixel(screen, 50 + 8, 43), 14);
  EXPECT_EQ(CopyPixel(screen, 50 + 3, 43), 0);
  EXPECT_EQ(CopyPixel(screen, 50 + 9, 44), 14);
  EXPECT_EQ(CopyPixel(screen, 50 + 9, 48), 0);
  EXPECT_EQ(CopyPixel(screen, 50 + 3, 52), 14);
  EXPECT_EQ(CopyPixel(screen, 50 + 6, 53), 14);
  // Nothing is drawn outside the cells' segments.
  EXPECT_EQ(CountNot(screen, 50, 40, 50 + 9 * 12, 42, 0), 0);
  EXPECT_EQ(CountNot(screen, 50, 54, 50 + 9 * 12, 60, 0), 0);
}

}  // namespace
