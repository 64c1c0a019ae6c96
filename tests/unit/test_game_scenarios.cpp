// Whole games run by the script runner: computer seats alone and a human seat played by clicks,
// checked through the saved files, the screens and the tone log.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <ostream>
#include <map>
#include <set>
#include <string>

#include "support/player_file_bytes.h"
#include "support/whole_game.h"

namespace {

constexpr int EnoughClicks = 400;  // more than any of these games needs; the rest fall idle

std::string NameAt(const std::string& highScores, int place) {
  const std::size_t at = static_cast<std::size_t>(16 * (place - 1));
  return highScores.substr(at + 1, static_cast<uint8_t>(highScores[at]));
}
int16_t Int16In(const std::string& bytes, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// Every car stands in its own starting hole (numbered like the car) or on a board position, and
// no two cars share a hole.
testing::AssertionResult CarsStandRight(const SavedGame& game) {
  for (int s = 1; s <= 4; ++s)
    for (int k = 1; k <= 4; ++k) {
      const int p = game.seats[s].cars[k];
      if (!(p == k || (p >= 5 && p <= 72)))
        return testing::AssertionFailure() << "seat " << s << " car " << k << " at " << p;
      for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 4; ++j)
          if ((t != s || j != k) && SameHole(p, s, game.seats[t].cars[j], t))
            return testing::AssertionFailure()
                   << "seat " << s << " car " << k << " and seat " << t << " car " << j << " share a hole";
    }
  return testing::AssertionSuccess();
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

void PrintTo(const ComputerGame& game, std::ostream* out) { *out << game.name << ", seed " << game.seed; }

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
                         [](const testing::TestParamInfo<ComputerGame>& game) { return game.param.name; });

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

namespace {

// A human in seat 1 against computers in seats 2 and 4, seat 3 Empty, "DRAG RACE" off: the game
// is stopped after each click by closing the window once the program waits at the main screen
// (which saves it), and every stop is compared with the one before.
const GameSetup HumanSetup{.seats = "HCEC", .dragRace = false, .delay = 1, .sound = true};

struct Stop {
  bool saved = false;
  bool offering = false;  // the car windows are open ("Pick the car" in the message box)
  SavedGame game;
  Screen screen;
  std::size_t rolls = 0;  // rolls of the die heard so far
};

// The window is closed once the computers have long finished (20 s on the virtual clock); only at
// the idle main screen does that save the game.
Stop StopAfter(long long seed, int clicks) {
  const ScriptRun run = RunScript(PlayingScript(clicks) + "wait 20000\nshot stop.png\nclose\n",
                                  {.seed = seed, .files = {{"zarvok.usr", GamePlayerFile(HumanSetup)}}});
  Stop stop;
  stop.saved = run.out.find("Zarvok V2.0") != std::string::npos;
  stop.screen = run.Shot("stop.png");
  if (stop.saved) stop.game = ReadSavedGame(run.File("zarvok.usr"));
  stop.offering = stop.screen.Valid() && stop.screen.Count(8, 226, 91, 252, 14) > 20;
  stop.rolls = RollsIn(run.tones).size();
  return stop;
}

bool EntryRoll(int d) { return d == 1 || d == 6; }

// The newest `n` values of `now` were rolled since `before`: the rest is `before` shifted on.
bool ShiftedBy(const SavedSeat& before, const SavedSeat& now, int n) {
  for (int i = n; i < 6; ++i)
    if (now.lastDice[i] != before.lastDice[i - n]) return false;
  int sum = 0;
  for (int i = 0; i < 6; ++i) sum += now.lastDice[i];
  return sum == now.diceSum;
}

// A computer seat's turn in the dice history: n rolls, each but the last a 1 or a 6 (the history
// keeps six of them).
bool OneTurn(const SavedSeat& before, const SavedSeat& now, int n) {
  if (n < 1 || !ShiftedBy(before, now, n) || EntryRoll(now.lastDice[0])) return false;
  for (int i = 1; i < n && i < 6; ++i)
    if (!EntryRoll(now.lastDice[i])) return false;
  return true;
}

bool SameDice(const SavedSeat& a, const SavedSeat& b) {
  return std::equal(a.lastDice, a.lastDice + 6, b.lastDice) && a.diceSum == b.diceSum;
}


std::vector<Stop> StopsAfterEachClick(long long seed, int clicks) {
  std::vector<std::future<Stop>> runs;
  for (int k = 0; k <= clicks; ++k) runs.push_back(std::async(std::launch::async, StopAfter, seed, k));
  std::vector<Stop> stops;
  for (auto& run : runs) stops.push_back(run.get());
  return stops;
}

// What a stretch of play showed of the rules.
struct Seen {
  int rollsWithoutEntry = 0;  // a 2..5 with cars in the start: none of them offered
  int entries = 0;            // a car brought out on a 1 or 6
  int turnsKept = 0;          // the human rolled again after a 1 or 6, no computer in between
  int turnsPassed = 0;        // seats 2 and 4 played their turns, the Empty seat 3 none
  int carsSentBack = 0;       // a car landed on went back to its starting hole
};

// Compares two stops: `click` took the game from `a` to `b`.
void CheckClick(const Stop& a, const Stop& b, Seen& seen) {
  const SavedSeat& human = b.game.seats[1];
  const SavedSeat& was = a.game.seats[1];
  const std::size_t rolls = b.rolls - a.rolls;
  int d = was.lastDice[0];
  if (!a.offering) {
    // The die was clicked: one roll of the human's, first in the dice history, with its sum.
    ASSERT_GE(rolls, 1u);
    ASSERT_TRUE(ShiftedBy(was, human, 1)) << "the human's dice history took the new roll";
    d = human.lastDice[0];
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    bool startCars = false, entryHeld = false;
    for (int k = 1; k <= 4; ++k) entryHeld = entryHeld || was.cars[k] == 5;
    for (int k = 1; k <= 4; ++k) {
      if (was.cars[k] != k) continue;
      startCars = true;
      if (b.offering) {
        // Out of the start only on a 1 or 6, onto an entry hole not held by an own car.
        EXPECT_EQ(b.game.moveKind[k] > 0, EntryRoll(d) && !entryHeld) << "car " << k << ", die " << d;
      }
    }
    if (startCars && !EntryRoll(d) && !b.offering) ++seen.rollsWithoutEntry;
    if (b.offering) {
      EXPECT_EQ(rolls, 1u) << "the human picks a car before anyone else rolls";
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(human.cars[k], was.cars[k]);
      return;
    }
  } else {
    // A car was clicked: the highest-numbered movable one, where the pointer was put.
    int car = 0;
    for (int k = 1; k <= 4; ++k)
      if (a.game.moveKind[k] > 0) car = k;
    ASSERT_NE(car, 0);
    const int from = was.cars[car];
    if (from == car) {
      EXPECT_EQ(human.cars[car], 5) << "a car leaves the start for the entry hole";
      ++seen.entries;
    } else if (a.game.moveKind[car] == 16 || a.game.moveKind[car] <= 4) {
      if (EntryRoll(d)) {
        EXPECT_EQ(human.cars[car], from + d) << "car " << car << " moves the die";
      }
    }
    const int landedOn = a.game.moveKind[car];
    if (landedOn >= 2 && landedOn <= 4 && EntryRoll(d)) {
      // The opponent's car on the hole landed on is back in its starting hole.
      const int to = from == car ? 5 : from + d;
      int victim = 0;
      for (int j = 1; j <= 4; ++j)
        if (SameHole(a.game.seats[landedOn].cars[j], landedOn, to, 1)) victim = j;
      ASSERT_NE(victim, 0);
      EXPECT_EQ(b.game.seats[landedOn].cars[victim], victim);
    }
  }
  // After the roll or the move: a 1 or 6 keeps the turn, any other value hands it on.
  const std::size_t computerRolls = rolls - (a.offering ? 0 : 1);
  if (EntryRoll(d)) {
    EXPECT_EQ(computerRolls, 0u) << "after a " << d << " the human plays again";
    EXPECT_TRUE(SameDice(a.game.seats[2], b.game.seats[2]));
    EXPECT_TRUE(SameDice(a.game.seats[4], b.game.seats[4]));
    ++seen.turnsKept;
  } else {
    bool turns = false;
    for (int n2 = 1; n2 < static_cast<int>(computerRolls); ++n2)
      turns = turns || (OneTurn(a.game.seats[2], b.game.seats[2], n2) &&
                        OneTurn(a.game.seats[4], b.game.seats[4], static_cast<int>(computerRolls) - n2));
    EXPECT_TRUE(turns) << computerRolls << " rolls of seats 2 and 4, one turn each";
    ++seen.turnsPassed;
  }
  EXPECT_TRUE(SameDice(a.game.seats[3], b.game.seats[3])) << "the Empty seat never rolls";
  for (int s = 2; s <= 4; ++s)
    for (int k = 1; k <= 4; ++k)
      if (a.game.seats[s].cars[k] >= 5 && b.game.seats[s].cars[k] == k) ++seen.carsSentBack;
  for (int k = 1; k <= 4; ++k)
    if (was.cars[k] >= 5 && human.cars[k] == k) ++seen.carsSentBack;
}

}  // namespace

// Seed 15, in its first 14 clicks: the human rolls 2..5 with every car in the start and is offered
// none, brings a car out on a 6, rolls again after a 1 or 6 and hands the turn on otherwise; seats
// 2 and 4 take their turns, the Empty seat 3 none; cars landed on go back to their starting holes.
TEST(HumanGameScenario, ClicksPlayTheHumanSeatByTheRules) {
  const std::vector<Stop> stops = StopsAfterEachClick(15, 14);
  std::size_t first = 0;
  while (first < stops.size() && !stops[first].saved) ++first;
  ASSERT_LT(first, 4u) << "the opening race is over after its OK clicks";
  Seen seen;
  for (std::size_t k = first; k < stops.size(); ++k) {
    const Stop& stop = stops[k];
    ASSERT_TRUE(stop.saved) << "click " << k << ": the main screen waits for the human";
    ASSERT_TRUE(stop.screen.Valid());
    EXPECT_EQ(stop.game.currentPlayer, 1);
    EXPECT_TRUE(CarsStandRight(stop.game)) << "click " << k;
    // The turn label in the human's colour; with the car windows open, "Move" "Available" in it.
    EXPECT_EQ(stop.screen.At(11, 260), 12) << "click " << k;
    if (stop.offering) {
      EXPECT_GT(stop.screen.Count(8, 192, 91, 220, 12), 20) << "click " << k;
    }
    if (k > first) CheckClick(stops[k - 1], stop, seen);
  }
  EXPECT_GT(seen.rollsWithoutEntry, 0);
  EXPECT_GT(seen.entries, 0);
  EXPECT_GT(seen.turnsKept, 0);
  EXPECT_GT(seen.turnsPassed, 0);
  EXPECT_GT(seen.carsSentBack, 0);
}
