// Whole games of computer seats run by the script runner, checked through the saved files, the
// screens and the tone log: the run to a winner, the same game without sound, and the pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "support/player_file_bytes.h"
#include "support/settings_support.h"
#include "support/whole_game.h"

namespace {

constexpr int EnoughClicks = 400;  // more than any of these games needs; the rest fall idle

std::string NameAt(const std::string& highScores, int place) {
  const std::size_t at = static_cast<std::size_t>(16 * (place - 1));
  return highScores.substr(at + 1, static_cast<uint8_t>(highScores[at]));
}
int16_t Int16In(const std::string& bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                              (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

int CarsHome(const SavedSeat& seat) {
  int home = 0;
  for (int k = 1; k <= 4; ++k) home += seat.cars[k] >= 68 && seat.cars[k] <= 71;
  return home;
}

// Each whole computer game is played once and kept for the tests that look at it.
const ScriptRun& ComputerGameRun(long long seed, const GameSetup& setup) {
  static std::map<std::string, ScriptRun> runs;
  const std::string key = std::to_string(seed) + setup.seats + std::to_string(setup.dragRace) +
                          std::to_string(setup.delay) + std::to_string(setup.sound);
  const auto found = runs.find(key);
  if (found != runs.end()) return found->second;
  return runs[key] = RunScript(WholeGameScript(EnoughClicks),
                               {.seed = seed, .files = {{"zarvok.usr", GamePlayerFile(setup)}}});
}

struct ComputerGame {
  const char* name;
  long long seed;
  bool dragRace;
};

void PrintTo(const ComputerGame& game, std::ostream* out) {
  *out << game.name << ", seed " << game.seed;
}

class ComputerOnlyGame : public testing::TestWithParam<ComputerGame> {};

// Seat 1 set to Computer: after the click on the die only the OKs of the races, the FREERIDE
// window and the Hall of Fame are clicked, and the game runs to its winner.
TEST_P(ComputerOnlyGame, RunsToAWinnerWhoEntersTheHallOfFame) {
  const ComputerGame& c = GetParam();
  const GameSetup setup{.seats = "CCCC", .dragRace = c.dragRace, .delay = 1, .sound = true};
  const ScriptRun& run = ComputerGameRun(c.seed, setup);
  ASSERT_NE(run.out.find("Zarvok V2.0"), std::string::npos) << "not back at the idle main screen";

  const std::string highScores = run.File("zarvok.hgh");
  ASSERT_EQ(highScores.size(), 80u);
  const int winner = Int16In(highScores, 12);
  ASSERT_GE(winner, 1);
  ASSERT_LE(winner, 4);
  const char* names[] = {"", "Ann", "Tansy", "Poppy", "Maplet"};
  EXPECT_EQ(NameAt(highScores, 1), names[winner]);
  EXPECT_EQ(highScores[14], 0) << "a computer won";
  if (c.dragRace)
    EXPECT_GE(Int16In(highScores, 10), 0);
  else
    EXPECT_EQ(Int16In(highScores, 10), -5) << "no race wins count without the option";
  for (int place = 2; place <= 5; ++place) EXPECT_EQ(NameAt(highScores, place), "");

  const SavedGame saved = ReadSavedGame(run.File("zarvok.usr"));
  EXPECT_EQ(saved.currentPlayer, 0) << "no game in progress after the Hall of Fame";
  EXPECT_TRUE(CarsStandRight(saved));
  std::set<int> home;
  for (int k = 1; k <= 4; ++k) home.insert(saved.seats[winner].cars[k]);
  EXPECT_EQ(home, (std::set<int>{68, 69, 70, 71})) << "the winner has its four cars home";
  for (int s = 1; s <= 4; ++s) {
    if (s != winner) {
      EXPECT_LT(CarsHome(saved.seats[s]), 4) << "seat " << s;
    }
    // The options screen's OK after the Hall of Fame resets the game data.
    EXPECT_EQ(saved.seats[s].diceSum, 21);
    for (int n = 0; n < 6; ++n) EXPECT_EQ(saved.seats[s].lastDice[n], n + 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(saved.seats[s].raceWins[k], 0);
    EXPECT_EQ(saved.seats[s].inRace, 0);
  }

  // The races and the cars sent back, as heard.
  const std::vector<Roll> rolls = RollsIn(run.tones);
  ASSERT_FALSE(rolls.empty());
  const std::vector<ClickTone> clicks = ClicksIn(run.tones);
  const std::vector<ClickRun> races = RaceRunsIn(clicks, setup.delay);
  ASSERT_FALSE(races.empty());
  const uint64_t firstRoll = rolls.front().throws[0].start;
  // The last 500 Hz beep is the Hall of Fame's; the options screen follows.
  uint64_t hallOfFame = 0;
  for (const Tone& t : run.tones)
    if (t.hz == 500) hallOfFame = t.startMs;
  const auto landingRaces = std::count_if(races.begin(), races.end(), [&](const ClickRun& r) {
    return clicks[r.first].start > firstRoll;
  });
  const int sentBack = PairsIn(run.tones, 600, 400, firstRoll, hallOfFame) +
                       PairsIn(run.tones, 500, 400, firstRoll, hallOfFame);
  if (c.dragRace) {
    EXPECT_GT(landingRaces, 0) << "landing on an opponent starts a race";
    EXPECT_GT(SweepsIn(run.tones, setup.delay), 0) << "a landing car lost its race and went back";
  } else {
    EXPECT_EQ(landingRaces, 0) << "without the option only the opening race is run";
    EXPECT_EQ(SweepsIn(run.tones, setup.delay), 0);
    EXPECT_GT(sentBack, 0) << "a car landed on is sent back at once";
  }
}

// Seed 5: with the option on, landing races are run and a landing car loses one of them; with it
// off, the cars landed on go back at once.
INSTANTIATE_TEST_SUITE_P(WholeGame, ComputerOnlyGame,
                         testing::Values(ComputerGame{"DragRaceOn", 5, true},
                                         ComputerGame{"DragRaceOff", 5, false}),
                         [](const testing::TestParamInfo<ComputerGame>& game) {
                           return game.param.name;
                         });

// With the sound off the same seed plays the same game to the same winner, in silence.
TEST(WholeGame, SoundOffPlaysTheSameGameWithoutATone) {
  const GameSetup loud{.seats = "CCCC", .dragRace = true, .delay = 1, .sound = true};
  GameSetup quiet = loud;
  quiet.sound = false;
  const ScriptRun& heard = ComputerGameRun(5, loud);
  const ScriptRun& silent = ComputerGameRun(5, quiet);
  ASSERT_NE(silent.out.find("Zarvok V2.0"), std::string::npos);
  EXPECT_TRUE(silent.tones.empty());
  EXPECT_EQ(silent.File("zarvok.hgh"), heard.File("zarvok.hgh"));
  std::string expected = heard.File("zarvok.usr");
  PutByte(expected, 1, PlayerFileOffset::Sound, 0);
  EXPECT_EQ(FileDifference(silent.File("zarvok.usr"), expected), "");
}

// The pace of a computer game on the virtual clock, with DelayFactor 3: one beep lasts
// 2 x 3 + 14 = 20 ms, a click 10 ms at 110 Hz and 10 ms at 165 Hz.
TEST(WholeGame, PausesAndSoundsKeepThePaceOfTheDelayFactor) {
  constexpr uint64_t DF = 3, T = 2 * DF + 14;
  const GameSetup setup{.seats = "CCCC", .dragRace = false, .delay = DF, .sound = true};
  const ScriptRun& run = ComputerGameRun(5, setup);
  ASSERT_NE(run.out.find("Zarvok V2.0"), std::string::npos);
  const std::vector<Tone>& tones = run.tones;
  const std::vector<Roll> rolls = RollsIn(tones);
  ASSERT_GT(rolls.size(), 20u);

  // The opening race: from its first OK to the next, every round is a click and 2 x DF ms.
  std::size_t ok = 0;
  while (ok < tones.size() && tones[ok].hz != 500) ++ok;
  ASSERT_LT(ok, tones.size());
  std::size_t i = ok + 1, rounds = 0;
  for (; i + 1 < tones.size() && tones[i].hz != 500; i += 2, ++rounds) {
    ASSERT_EQ(tones[i].hz, 110u);
    ASSERT_EQ(tones[i + 1].hz, 165u);
    EXPECT_EQ(tones[i].endMs - tones[i].startMs, 10u);
    EXPECT_EQ(tones[i + 1].startMs, tones[i].endMs);
    EXPECT_EQ(tones[i + 1].endMs - tones[i + 1].startMs, 10u);
    if (tones[i + 2].hz == 110) {
      EXPECT_EQ(tones[i + 2].startMs - tones[i + 1].endMs, 2 * DF);
    }
  }
  EXPECT_GE(rounds, 49u) << "steps of at most 8 to pass 388";
  // The first roll: 7 x DF after the OK that ends the race (beep of T ms).
  ASSERT_EQ(tones[i].hz, 500u);
  EXPECT_EQ(tones[i].endMs - tones[i].startMs, T);
  EXPECT_EQ(rolls.front().firstTone, i + 1);
  EXPECT_EQ(rolls.front().throws[0].start - tones[i].endMs, 7 * DF);

  int plainMoves = 0, leavingStart = 0, rollsAgain = 0;
  for (const Roll& roll : rolls) {
    // Six throws of T ms, 3 x DF after each 8000 Hz throw and 5 x DF after each 10000 Hz one.
    for (int n = 0; n < 6; ++n) {
      EXPECT_EQ(roll.throws[n].end - roll.throws[n].start, T);
      if (n < 5) {
        EXPECT_EQ(roll.throws[n + 1].start - roll.throws[n].end, n % 2 == 0 ? 3 * DF : 5 * DF);
      }
    }
    const std::size_t next = roll.firstTone + 6;
    if (next >= tones.size()) continue;
    const uint64_t gap = tones[next].startMs - roll.throws[5].end;
    if (tones[next].hz == 110) {
      // 5 x DF after the roll, then a car lifted for 10 x DF before its first hole, or a car
      // out of the start at once.
      EXPECT_TRUE(gap == 15 * DF || gap == 5 * DF) << gap;
      (gap == 15 * DF ? plainMoves : leavingStart) += 1;
    } else if (tones[next].hz == 8000) {
      // No move: the turn ends and the next roll follows after 7 x DF.
      EXPECT_EQ(gap, 12 * DF);
      ++rollsAgain;
    }
  }
  EXPECT_GT(plainMoves, 0);
  EXPECT_GT(leavingStart, 0);
  EXPECT_GT(rollsAgain, 0);

  // A move: one click per hole, each followed by 10 x DF ms; after the last hole of a plain
  // move that hands the turn on, 7 x DF more before the next roll.
  int holes = 0, handedOn = 0;
  for (std::size_t t = 0; t + 3 < tones.size(); ++t) {
    if (tones[t].hz != 165 || tones[t + 1].hz == 500) continue;
    const uint64_t gap = tones[t + 1].startMs - tones[t].endMs;
    if (tones[t + 1].hz == 110 && gap == 10 * DF) ++holes;
    if (tones[t + 1].hz == 8000 && gap == 17 * DF) ++handedOn;
  }
  EXPECT_GT(holes, 50);
  EXPECT_GT(handedOn, 0);
}

}  // namespace

// The bound of a run that must not run away: a minute, and a gigabyte of memory (under
// AddressSanitizer, whose reserved shadow memory no address-space limit allows, its own RSS
// limit).
#if defined(__SANITIZE_ADDRESS__)
const std::string Bounded =
    "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=1024\"; timeout 60";
#else
const std::string Bounded = "ulimit -v 1048576; timeout 60";
#endif

// A delay factor outside 1..25 in a foreign file (0 would make a lost race's sweep endless)
// plays the game of the default factor 15: the same sounds at the same times, the same files.
TEST(WholeGame, ADelayFactorOutsideItsRangeInTheFilePlaysAsTheDefault) {
  const GameSetup standard{.seats = "CCCC", .dragRace = true, .delay = 15, .sound = true};
  const ScriptRun& expected = ComputerGameRun(5, standard);
  ASSERT_NE(expected.out.find("Zarvok V2.0"), std::string::npos);
  ASSERT_GT(SweepsIn(expected.tones, 15), 0) << "a landing car loses a race";
  for (const uint8_t delay : {0, 26, 255}) {
    SCOPED_TRACE(static_cast<int>(delay));
    GameSetup foreign = standard;
    foreign.delay = delay;
    const ScriptRun run = RunScript(
        WholeGameScript(EnoughClicks),
        {.seed = 5, .files = {{"zarvok.usr", GamePlayerFile(foreign)}}, .shellPrefix = Bounded});
    ASSERT_NE(run.out.find("Zarvok V2.0"), std::string::npos) << "exit code " << run.exitCode;
    EXPECT_TRUE(run.tones == expected.tones);
    EXPECT_EQ(FileDifference(run.File("zarvok.usr"), expected.File("zarvok.usr")), "");
    EXPECT_EQ(run.File("zarvok.hgh"), expected.File("zarvok.hgh"));
  }
}

// After a finished game the options screen's OK resets it: the turn label under the title is
// empty again, as at a start with no game, also while the next game's opening race runs.
TEST(WholeGame, TheOptionsScreenAfterAGameEmptiesTheTurnLabel) {
  constexpr int X1 = 8, Y1 = 257, X2 = 91, Y2 = 277;  // the turn label
  const GameSetup setup{.seats = "CCCC", .dragRace = true, .delay = 1, .sound = true};
  const RunOptions options{.seed = 5, .files = {{"zarvok.usr", GamePlayerFile(setup)}}};
  const ScriptRun fresh = RunScript(StartUpScript() + "shot fresh.png\n", options);
  const std::string optionsOk = "click 417 407\nwait 3000\nshot reset.png\n";
  const std::string die = "click 50 310\nwait 300\nshot race.png\n";
  const ScriptRun run = RunScript(PlayingScript(EnoughClicks) + optionsOk + die, options);
  const Screen start = fresh.Shot("fresh.png");
  ASSERT_TRUE(start.Valid());
  ASSERT_TRUE(start.Filled(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1, 8)) << "an empty label at the start";
  for (const char* shot : {"reset.png", "race.png"}) {
    SCOPED_TRACE(shot);
    const Screen s = run.Shot(shot);
    ASSERT_TRUE(s.Valid());
    for (int y = Y1; y <= Y2; ++y)
      for (int x = X1; x <= X2; ++x) ASSERT_EQ(s.At(x, y), start.At(x, y)) << x << ", " << y;
  }
}
