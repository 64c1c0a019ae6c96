// A whole game of a human seat against computer seats, played by the script runner's clicks and
// stopped after each of them: every stop follows from the one before by the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "support/whole_game.h"

namespace {

// A human in seat 1 against computers in seats 2 and 4, seat 3 Empty, "DRAG RACE" off: the game
// is stopped after each click by closing the window once the program waits for the human (at the
// main screen that saves it), and every stop is compared with the one before.
const GameSetup HumanSetup{.seats = "HCEC", .dragRace = false, .delay = 1, .sound = true};

struct Stop {
  bool saved = false;
  bool offering = false;  // the car windows are open ("Pick the car" in the message box)
  std::string file;       // the player file the run left
  SavedGame game;
  bool moveKindsKnown = true;  // false: the cars the roll offered are not known (see AtThePick)
  Screen screen;
  std::size_t rolls = 0;  // rolls of the die heard so far
};

// The window is closed once the computers have long finished (20 s on the virtual clock); at the
// idle main screen that saves the game, while the car windows are open it saves nothing.
Stop StopAfter(long long seed, int clicks) {
  const ScriptRun run =
      RunScript(PlayingScript(clicks) + "wait 20000\nshot stop.png\nclose\n",
                {.seed = seed, .files = {{"zarvok.usr", GamePlayerFile(HumanSetup)}}});
  Stop stop;
  stop.saved = run.out.find("Zarvok V2.0") != std::string::npos;
  stop.screen = run.Shot("stop.png");
  stop.file = run.File("zarvok.usr");
  if (stop.saved) stop.game = ReadSavedGame(stop.file);
  stop.offering = stop.screen.Valid() && stop.screen.Count(8, 226, 91, 252, 14) > 20;
  stop.rolls = RollsIn(run.tones).size();
  return stop;
}

// A close while the car windows are open saves nothing: the file is still the one of the rest
// before the roll. The game at the pick is that rest's with the human's new roll, which the stop
// after the pick shows first in the dice history. The cars the roll offered are there too when
// nobody rolled after the human (a 1 or a 6 keeps the turn).
Stop AtThePick(const Stop& rest, const Stop& pick, const Stop& after) {
  Stop stop = pick;
  stop.game = rest.game;
  const SavedSeat& rolled = after.game.seats[1];
  std::copy(rolled.lastDice, rolled.lastDice + 6, stop.game.seats[1].lastDice);
  stop.game.seats[1].diceSum = rolled.diceSum;
  stop.moveKindsKnown = after.rolls == pick.rolls;
  for (int k = 1; k <= 4; ++k)
    stop.game.moveKind[k] = stop.moveKindsKnown ? after.game.moveKind[k] : 0;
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
  for (int k = 0; k <= clicks; ++k)
    runs.push_back(std::async(std::launch::async, StopAfter, seed, k));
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
      if (b.offering && b.moveKindsKnown) {
        // Out of the start only on a 1 or 6, onto an entry hole not held by an own car.
        EXPECT_EQ(b.game.moveKind[k] > 0, EntryRoll(d) && !entryHeld)
            << "car " << k << ", die " << d;
      }
    }
    if (startCars && !EntryRoll(d) && !b.offering) ++seen.rollsWithoutEntry;
    if (b.offering) {
      EXPECT_EQ(rolls, 1u) << "the human picks a car before anyone else rolls";
      EXPECT_EQ(b.file, a.file) << "a close during the pick keeps the file of the rest before it";
      return;
    }
  } else if (!a.moveKindsKnown) {
    // A 2..5 was picked for, and the computers rolled after it: no car left the start.
    for (int k = 1; k <= 4; ++k)
      if (was.cars[k] == k) {
        EXPECT_EQ(human.cars[k], k) << "car " << k << ", die " << d;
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
      turns = turns ||
              (OneTurn(a.game.seats[2], b.game.seats[2], n2) &&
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
  std::vector<Stop> stops = StopsAfterEachClick(15, 14);
  std::size_t first = 0;
  while (first < stops.size() && !stops[first].saved) ++first;
  ASSERT_LT(first, 4u) << "the opening race is over after its OK clicks";
  Seen seen;
  for (std::size_t k = first; k < stops.size(); ++k) {
    if (!stops[k].offering) continue;
    EXPECT_FALSE(stops[k].saved) << "click " << k << ": a close during the pick saves nothing";
    ASSERT_LT(k + 1, stops.size()) << "the last click picks no car";
    stops[k] = AtThePick(stops[k - 1], stops[k], stops[k + 1]);
    stops[k].saved = true;
  }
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
