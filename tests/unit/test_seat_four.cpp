// A computer in seat 4 after a person: once the person's move is over, seat 4 plays its turn by
// itself, and the game comes to rest only when a person is to roll.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/script_run.h"
#include "support/whole_game.h"

namespace {
// People in seats 1 and 3, the computer in seat 4, seat 2 Empty.
const GameSetup Setup{.seats = "HEHC", .dragRace = false, .delay = 1, .sound = true};

struct Stop {
  bool saved = false;
  SavedGame game;
  std::size_t rolls = 0;  // rolls of the die heard so far
};

// `clicks` clicks where the program put the pointer, then time for the computer, then the window
// closed: at the idle main screen that saves the game (in the middle of a move it saves nothing).
Stop StopAfter(long long seed, int clicks) {
  const ScriptRun run = RunScript(PlayingScript(clicks) + "wait 20000\nclose\n",
                                  {.seed = seed, .files = {{"zarvok.usr", GamePlayerFile(Setup)}}});
  Stop stop;
  stop.saved = run.out.find("Zarvok V2.0") != std::string::npos;
  if (stop.saved) stop.game = ReadSavedGame(run.File("zarvok.usr"));
  stop.rolls = RollsIn(run.tones).size();
  return stop;
}

bool SameDice(const SavedSeat& a, const SavedSeat& b) {
  for (int i = 0; i < 6; ++i)
    if (a.lastDice[i] != b.lastDice[i]) return false;
  return a.diceSum == b.diceSum;
}
}  // namespace

TEST(SeatFour, TheComputerInSeatFourPlaysAfterThePersonInSeatThree) {
  constexpr int Clicks = 24;
  std::vector<std::future<Stop>> runs;
  for (int k = 0; k <= Clicks; ++k) runs.push_back(std::async(std::launch::async, StopAfter, 3, k));
  std::vector<Stop> stops;
  for (auto& run : runs) stops.push_back(run.get());

  int restsAfterSeatThree = 0, seatFourTurns = 0;
  const Stop* last = nullptr;
  for (std::size_t k = 0; k < stops.size(); ++k) {
    const Stop& stop = stops[k];
    if (!stop.saved) continue;
    SCOPED_TRACE(testing::Message() << "after click " << k);
    // A rest is where a person is to roll: never seat 4's turn.
    EXPECT_TRUE(stop.game.currentPlayer == 1 || stop.game.currentPlayer == 3)
        << "at rest with seat " << int(stop.game.currentPlayer) << " to play";
    if (last && !SameDice(last->game.seats[3], stop.game.seats[3])) {
      ++restsAfterSeatThree;
      // Seat 3 rolled since the last rest, and its turn went on to seat 4, which played.
      if (stop.game.currentPlayer == 1) {
        EXPECT_FALSE(SameDice(last->game.seats[4], stop.game.seats[4]))
            << "seat 4 did not roll after seat 3's turn";
        ++seatFourTurns;
      }
    }
    last = &stop;
  }
  EXPECT_GE(restsAfterSeatThree, 2) << "seat 3 played too little in these clicks";
  EXPECT_GE(seatFourTurns, 1) << "no turn went from seat 3 on to seat 4";
}
