// The drag race screen: its windows and texts, the rounds of random steps, ties, the result,
// the race wins and free rides it hands out, its pace, and the seven-segment counters.
#include <gtest/gtest.h>

#include <array>
#include <functional>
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
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

int LaneY(int seat) { return 197 + 25 * (seat - 1); }

// The race as the rules describe it, played on the program's own generator from a seed.
struct RaceForecast {
  uint8_t winner = 0;
  int rounds = 0;
  int ties = 0;
  uint32_t seedAfter = 0;
  std::array<uint16_t, 5> dist{};                 // at the end
  std::array<bool, 5> lastRacers{};               // the cars of the last start
  std::array<std::vector<uint16_t>, 5> slowSteps;  // distances reached by a step of 1, last start
  std::array<uint16_t, 5> tieDist{};              // at the first tie
};

RaceForecast Forecast(uint32_t seed, std::array<bool, 5> racing, std::array<uint16_t, 5> dist) {
  RaceForecast f;
  const uint32_t saved = RandSeed;
  RandSeed = seed;
  while (f.winner == 0) {
    ++f.rounds;
    bool finished = false;
    for (int s = 1; s <= 4; ++s) {
      if (!racing[s]) continue;
      const uint16_t step = static_cast<uint16_t>(Random(8) + 1);
      dist[s] = static_cast<uint16_t>(dist[s] + step);
      if (step == 1) f.slowSteps[s].push_back(dist[s]);
      if (dist[s] > 388) finished = true;
    }
    if (!finished) continue;
    uint16_t best = 0;
    for (int s = 1; s <= 4; ++s) best = std::max(best, dist[s]);
    int ties = 0;
    for (int s = 1; s <= 4; ++s)
      if (dist[s] == best) {
        ++ties;
        f.winner = static_cast<uint8_t>(s);
      }
    if (ties == 1) break;
    f.winner = 0;
    if (f.ties++ == 0) f.tieDist = dist;
    for (int s = 1; s <= 4; ++s) {
      racing[s] = dist[s] == best;
      dist[s] = 0;
      f.slowSteps[s].clear();
    }
  }
  f.seedAfter = RandSeed;
  f.dist = dist;
  f.lastRacers = racing;
  RandSeed = saved;
  return f;
}

// The first seed from 1 on whose race has the wanted outcome.
uint32_t FindSeed(std::array<bool, 5> racing, std::array<uint16_t, 5> dist,
                  const std::function<bool(const RaceForecast&)>& wanted) {
  for (uint32_t seed = 1;; ++seed)
    if (wanted(Forecast(seed, racing, dist))) return seed;
}

std::array<bool, 5> InRaceFlags() {
  std::array<bool, 5> flags{};
  for (int s = 1; s <= 4; ++s) flags[s] = Players[s].InRace != 0;
  return flags;
}

// Clicks on the OK button of the score window.
const std::string Ok = ClickIn(422, 413, 438, 428);

// "" to see the first wait, then an OK click for each of `waits` waits.
std::vector<std::string> OkClicks(int waits) {
  std::vector<std::string> scripts{""};
  for (int i = 0; i < waits; ++i) scripts.push_back(Ok);
  return scripts;
}

int CountNot(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int colour) {
  return (x2 - x1 + 1) * (y2 - y1 + 1) - CountColour(screen, x1, y1, x2, y2, colour);
}

// The screen outside the rectangles equals the other one.
testing::AssertionResult SameOutside(const ScreenCopy& expected, const ScreenCopy& actual,
                                     const std::vector<std::array<int, 4>>& except) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      bool skip = false;
      for (const auto& r : except) skip = skip || (x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]);
      if (!skip && CopyPixel(expected, x, y) != CopyPixel(actual, x, y))
        return testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
    }
  return testing::AssertionSuccess();
}

// The segments' midpoints relative to a counter cell, a to g.
constexpr std::array<std::pair<int, int>, 7> SegmentPoints = {
    {{6, 3}, {9, 6}, {9, 11}, {6, 13}, {3, 11}, {3, 6}, {6, 8}}};

// The characters the counter at (x, y) shows, as the set of lit segments of each cell.
std::string LitSegments(const ScreenCopy& screen, int x, int y) {
  std::string lit;
  for (auto [dx, dy] : SegmentPoints) {
    const int colour = CopyPixel(screen, x + dx, y + dy);
    lit += colour == 14 ? '1' : colour == 1 ? '0' : '?';
  }
  return lit;
}

// The lit segments of a digit (a..g), or of a space.
std::string Pattern(char c) {
  static const std::array<const char*, 10> digits = {"1111110", "0110000", "1101101", "1111001",
                                                     "0110011", "1011011", "0011111", "1110000",
                                                     "1111111", "1110011"};
  return c == ' ' ? "0000000" : digits[static_cast<std::size_t>(c - '0')];
}

// The counter of the seat shows the three characters.
testing::AssertionResult CounterShows(const ScreenCopy& screen, int seat, const std::string& text) {
  for (int i = 0; i < 3; ++i) {
    const std::string lit = LitSegments(screen, 404 + 9 * i, LaneY(seat) + 115);
    if (lit != Pattern(text[static_cast<std::size_t>(i)]))
      return testing::AssertionFailure() << "seat " << seat << " cell " << i << ": " << lit
                                         << " for '" << text[static_cast<std::size_t>(i)] << "'";
  }
  return testing::AssertionSuccess();
}

std::string Three(uint16_t n) {
  std::string text = std::to_string(n);
  return std::string(3 - text.size(), ' ') + text;
}

// The main screen drawn afresh, the pointer hidden.
void RedrawTable() {
  HideMouse();
  while (TopWindow) PopWindow();
  DrawMainScreen();
  HideMouse();
}

class DragRaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    HideMouse();
  }
  void TearDown() override { CloseGameTable(); }

  // A new game's opening race with these seats, from `seed`.
  RaceForecast StartOpening(std::initializer_list<PlayerType> types, uint32_t seed) {
    SetSeatTypes(types);
    PrepareNewGame();
    RandSeed = seed;
    return Forecast(seed, InRaceFlags(), {});
  }

  // A landing race of car k of seat c on a car of seat o.
  void PrepareLanding(uint8_t c, uint8_t k, uint8_t o) {
    CurrentPlayer = c;
    SelectedCar = k;
    for (int s = 1; s <= 4; ++s) Players[s].InRace = 0;
    Players[c].InRace = 1;
    Players[o].InRace = 1;
  }
};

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
    const RaceForecast f = StartOpening({PlayerType::Human, PlayerType::Computer,
                                         PlayerType::Empty, PlayerType::Human},
                                        seed);
    ASSERT_NE(f.winner, 3);

    const ModalRun run = RunModal(OkClicks(2), [] { DragRace(OpeningRace, 1, 1); });
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.waits.size(), 2u);
    const ScreenCopy& start = run.waits[0].screen;

    // Three windows, each fixed; the top one is the score window with the OK area.
    EXPECT_EQ(run.waits[0].x1, 302);
    EXPECT_EQ(run.waits[0].y1, 299);
    EXPECT_EQ(run.waits[0].x2, 438);
    EXPECT_EQ(run.waits[0].y2, 428);
    EXPECT_EQ(run.waits[0].movable, 0);
    ASSERT_EQ(run.waits[0].areas.size(), 1u);
    EXPECT_EQ(run.waits[0].areas[0].x1, 120);
    EXPECT_EQ(run.waits[0].areas[0].y1, 114);
    EXPECT_EQ(run.waits[0].areas[0].x2, 136);
    EXPECT_EQ(run.waits[0].areas[0].y2, 129);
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
    Players[c].DiceSum = 36;
    for (int s = 1; s <= 4; ++s)
      for (int n = 0; n < 4; ++n) Players[s].RaceWins[n] = 0;
    Players[c].RaceWins[k - 1] = t.landingWinsBefore;
    Players[o].RaceWins[j - 1] = t.opponentWinsBefore;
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
    EXPECT_TRUE(ShowsText(start, 362, 420, PlayerName(Players[c]) + " has head start", Font9A, 0, 14));
    // The landing car starts 36 pixels ahead; only the two racing cars have markers.
    const int y = LaneY(c);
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
    EXPECT_EQ(CurrentPlayer, c);
    EXPECT_EQ(RandSeed, f.seedAfter);
    EXPECT_TRUE(ShowsText(run.waits[1].screen, 365, LaneY(f.winner) + 128,
                          PlayerName(Players[f.winner]), Font9A, 15, 0));
    // A landing race leaves the board alone.
    EXPECT_TRUE(SameOutside(before, CopyScreen(), {}));
  }
}

TEST_F(DragRaceTest, ALandingRaceOfTwoComputerSeatsStillWaitsForOk) {
  SetSeatTypes({PlayerType::Computer, PlayerType::Computer, PlayerType::Empty, PlayerType::Empty});
  PrepareLanding(1, 1, 2);
  const ModalRun run = RunModal({""}, [] { DragRace(LandingRace, 2, 4); });
  EXPECT_FALSE(run.finished);
  ASSERT_EQ(run.waits.size(), 1u);
  EXPECT_EQ(run.waits[0].areas.size(), 1u);
  EXPECT_TRUE(run.tones.empty()) << "no round before the OK";
}

TEST_F(DragRaceTest, AdjustRaceWinsCountsOnlyWithTheOptionOn) {
  struct Case {
    uint8_t option;
    int16_t before;
    uint8_t won;
    int16_t after;
  };
  const Case cases[] = {{0, 2, 1, 2}, {0, 2, 0, 2}, {0, 0, 0, 0}, {1, 0, 1, 1}, {1, 2, 1, 3},
                        {1, 2, 0, 1}, {1, 1, 0, 0}, {1, 0, 0, 0}};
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

TEST_F(DragRaceTest, SevenSegmentDigitsLightTheirSegmentsAndOverdrawTheOldOnes) {
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, 639, 479);
  const std::string text = "0123456789 x";
  DrawSevenSegment(50, 40, std::string(text.size(), '8'));
  DrawSevenSegment(50, 40, text);
  const ScreenCopy screen = CopyScreen();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    EXPECT_EQ(LitSegments(screen, 50 + 9 * static_cast<int>(i), 40),
              Pattern(c == 'x' ? ' ' : c))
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
