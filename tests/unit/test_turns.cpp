// Dice and turns: the roll and its pace, the car windows and the pick, the passing of the
// turn, the end of a game, the refusal without any seat, and the computer's turns.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_screen.h"
#include "game/board.h"
#include "game/computer_player.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/random.h"
#include "platform/video.h"
#include "support/game_table.h"
#include "support/input_session.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

constexpr uint64_t DF = 15;          // the delay factor of the table
constexpr uint64_t T = 2 * DF + 14;  // one beep
constexpr uint64_t RollMs = 3 * (T + 3 * DF + T + 5 * DF);
const std::vector<unsigned> RollTones = {8000, 10000, 8000, 10000, 8000, 10000};

class TurnTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenGameTable(); }
  void TearDown() override { CloseGameTable(); }
  ClickArea* DieArea() { return FindClickArea(MainWindow, 1); }
  // The fill of the turn label, beside its centred name.
  int LabelColour() {
    HideMouse();
    return VideoPixel(11, 260);
  }
};

TEST_F(TurnTest, ARollWithoutAMoveKeepsItsPaceAndPassesTheTurn) {
  for (int n = 0; n < 6; ++n) Players[1].LastDice[n] = static_cast<int16_t>(n + 1);
  Die = 0;
  RandSeed = SeedForRoll(3, 0);
  const uint64_t start = HeadlessClock();

  DiceButtonHandler(MainWindow, DieArea());

  EXPECT_EQ(Die, 3);
  EXPECT_EQ(HeadlessClock() - start, 7 * DF + RollMs);
  ASSERT_EQ(TonesSince(start), RollTones);
  const std::vector<ToneRecord> tones(HeadlessTones().end() - 6, HeadlessTones().end());
  EXPECT_EQ(tones[0].startMs - start, 7 * DF);
  for (const ToneRecord& tone : tones) EXPECT_EQ(tone.endMs - tone.startMs, T);
  EXPECT_EQ(tones[1].startMs - tones[0].endMs, 3 * DF);
  EXPECT_EQ(tones[2].startMs - tones[1].endMs, 5 * DF);
  // The newest value first, the oldest dropped, the sum of the six.
  const int16_t history[6] = {3, 1, 2, 3, 4, 5};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(Players[1].LastDice[n], history[n]) << n;
  EXPECT_EQ(Players[1].DiceSum, 18);
  // No window opened, the turn went on to seat 2, the die waits for it.
  EXPECT_EQ(TopWindow, MainWindow);
  EXPECT_EQ(CurrentPlayer, 2);
  EXPECT_EQ(LabelColour(), Players[2].Colour);
  EXPECT_EQ(DieArea()->Enabled, 1);
  EXPECT_EQ(MouseX, 82);
  EXPECT_EQ(MouseY, 334);
}

TEST_F(TurnTest, ASixWithoutAMoveKeepsTheTurn) {
  PlaceCars({{1, 1, 65}, {1, 2, 66}, {1, 3, 70}, {1, 4, 71}});
  RandSeed = SeedForRoll(6, Die);
  DiceButtonHandler(MainWindow, DieArea());
  EXPECT_EQ(TopWindow, MainWindow);
  EXPECT_EQ(CurrentPlayer, 1);
  EXPECT_EQ(LabelColour(), Players[1].Colour);
}

TEST_F(TurnTest, ASixOpensAWindowOverEachStartingCarAndThePickMovesIt) {
  RandSeed = SeedForRoll(6, Die);
  DiceButtonHandler(MainWindow, DieArea());

  for (int k = 1; k <= CarsPerSeat; ++k) {
    SCOPED_TRACE(k);
    ASSERT_NE(CarWindows[k], nullptr);
    const HolePoint hole = ParseHole(BoardEntry(k, 1));
    EXPECT_EQ(CarWindows[k]->X1, hole.X - 14);
    EXPECT_EQ(CarWindows[k]->Y1, hole.Y - 14);
    EXPECT_EQ(CarWindows[k]->X2, hole.X + 14);
    EXPECT_EQ(CarWindows[k]->Y2, hole.Y + 10);
    EXPECT_EQ(CarWindows[k]->Movable, 0);
    EXPECT_EQ(CarOfWindow(CarWindows[k]), k);
  }
  EXPECT_EQ(TopWindow, CarWindows[4]);
  const HolePoint last = ParseHole(BoardEntry(4, 1));
  EXPECT_EQ(MouseX, last.X + 10);  // the pointer on the highest-numbered car
  EXPECT_EQ(MouseY, last.Y + 6);
  EXPECT_EQ(DieArea()->Enabled, 0);
  EXPECT_EQ(CarOfWindow(MainWindow), 0);

  const HolePoint second = ParseHole(BoardEntry(2, 1));
  SetMousePos(static_cast<uint16_t>(second.X + 10), static_cast<uint16_t>(second.Y + 6));
  const uint64_t start = HeadlessClock();
  CarClickHandler(CarWindows[2], FindClickArea(CarWindows[2], 1));

  EXPECT_EQ(CarPositions[2][1], FirstTrackPosition);  // out on the entry hole, not six on
  EXPECT_EQ(CarPositions[1][1], 1);
  EXPECT_EQ(CarPositions[3][1], 3);
  EXPECT_EQ(CarPositions[4][1], 4);
  EXPECT_EQ(TonesSince(start), (std::vector<unsigned>{800, 110, 165}));  // the pick, one click
  EXPECT_EQ(TopWindow, MainWindow);
  for (int k = 1; k <= CarsPerSeat; ++k) EXPECT_EQ(CarWindows[k], nullptr);
  EXPECT_EQ(DieArea()->Enabled, 1);
  EXPECT_EQ(CurrentPlayer, 1);  // a 6: the same player rolls again
}

TEST_F(TurnTest, AHumanPicksEvenTheOnlyMovableCar) {
  PlaceCars({{1, 3, 20}});
  RandSeed = SeedForRoll(4, Die);
  DiceButtonHandler(MainWindow, DieArea());
  EXPECT_EQ(CarWindows[1], nullptr);
  ASSERT_NE(CarWindows[3], nullptr);
  EXPECT_EQ(TopWindow, CarWindows[3]);
  EXPECT_EQ(CarPositions[3][1], 20);  // nothing moves before the pick
  EXPECT_EQ(CurrentPlayer, 1);
}

struct PassCase {
  std::vector<PlayerType> types;
  uint8_t current, die, next;
};

TEST_F(TurnTest, TheTurnPassesUnlessOneOrSixAndSkipsEmptySeats) {
  constexpr PlayerType H = PlayerType::Human, E = PlayerType::Empty;
  const PassCase cases[] = {
      {{H, H, H, H}, 2, 3, 3},
      {{H, H, E, H}, 2, 3, 4},
      {{H, H, E, H}, 4, 2, 1},
      {{H, H, E, H}, 2, 6, 2},
      {{H, H, E, H}, 2, 1, 2},
      {{H, E, E, E}, 1, 4, 1},
      {{E, H, E, E}, 2, 5, 2},
      // A saved game from a foreign file may hand the turn to an Empty seat: it moves on.
      {{H, E, H, H}, 2, 6, 3},
      // Every seat Empty: the turn cannot pass anywhere and stays.
      {{E, E, E, E}, 2, 3, 2},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << int(c.current) << " die " << int(c.die));
    for (int s = 1; s <= SeatCount; ++s) Players[s].Type = c.types[s - 1];
    CurrentPlayer = c.current;
    Die = c.die;
    EndTurn();
    EXPECT_EQ(CurrentPlayer, c.next);
    EXPECT_EQ(LabelColour(), Players[c.next].Colour);
    EXPECT_EQ(Winner, 0);
  }
}

TEST_F(TurnTest, WithEverySeatEmptyTheDieOnlyRefuses) {
  SetSeatTypes({PlayerType::Empty, PlayerType::Empty, PlayerType::Empty, PlayerType::Empty});
  CurrentPlayer = 0;
  SetClickHandler(MainWindow, 1, StartButtonHandler);
  uint64_t start = HeadlessClock();
  StartButtonHandler(MainWindow, DieArea());
  EXPECT_EQ(CurrentPlayer, 0);  // no race that nobody could finish
  EXPECT_EQ(DieArea()->Handler, StartButtonHandler);
  EXPECT_EQ(TonesSince(start), (std::vector<unsigned>{800, 200, 200}));

  // A saved game in progress with every seat Empty: no roll.
  CurrentPlayer = 1;
  Die = 4;
  Players[1].LastDice[0] = 2;
  start = HeadlessClock();
  DiceButtonHandler(MainWindow, DieArea());
  EXPECT_EQ(Die, 4);
  EXPECT_EQ(Players[1].LastDice[0], 2);
  EXPECT_EQ(TonesSince(start), (std::vector<unsigned>{200, 200}));
}

// The end of a game hands over to the Hall of Fame, which waits for input; the test gives it
// none, so it stops there. Without one the game ends at once.
TEST_F(TurnTest, FourCarsHomeEndTheGameAndRearmTheStart) {
  SetClickHandler(MainWindow, 1, DiceButtonHandler);
  PlaceCars({{2, 1, 68}, {2, 2, 69}, {2, 3, 70}, {2, 4, 71}});
  CurrentPlayer = 1;
  Die = 2;
  Feed("");
  bool stoppedInHallOfFame = false;
  try {
    EndTurn();
  } catch (const ScriptEnded&) {
    stoppedInHallOfFame = true;
  }
  EXPECT_EQ(DieArea()->Handler, StartButtonHandler);
  if (stoppedInHallOfFame) {
    EXPECT_EQ(Winner, 2);
  } else {
    EXPECT_EQ(Winner, 0);
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(DieArea()->Enabled, 1);
  }
}

class ComputerTurnTest : public TurnTest {};

TEST_F(ComputerTurnTest, AComputerRollsAgainAfterOneOrSixThenHandsOverToTheHuman) {
  SetSeatTypes({PlayerType::Human, PlayerType::Computer, PlayerType::Empty, PlayerType::Empty});
  int rolls = 0;
  for (uint32_t seed = 1; seed < 200 && rolls < 2; ++seed) {
    PlaceCars({});
    CurrentPlayer = 2;
    RandSeed = seed;
    const uint64_t start = HeadlessClock();
    ComputerTurns();
    const std::vector<unsigned> tones = TonesSince(start);
    rolls = 0;
    for (unsigned hz : tones) rolls += hz == 8000;
    rolls /= 3;
    EXPECT_EQ(HeadlessTones()[HeadlessTones().size() - tones.size()].startMs - start, 7 * DF);
    EXPECT_EQ(CurrentPlayer, 1);
    EXPECT_EQ(DieArea()->Enabled, 1);
    EXPECT_EQ(MouseX, 82);
    EXPECT_EQ(MouseY, 334);
    ASSERT_GE(rolls, 1);
    ASSERT_LE(rolls, 6);
    const PlayerRecord& computer = Players[2];
    EXPECT_NE(computer.LastDice[0], 1);
    EXPECT_NE(computer.LastDice[0], 6);
    for (int n = 1; n < rolls; ++n)
      EXPECT_TRUE(computer.LastDice[n] == 1 || computer.LastDice[n] == 6) << n;
  }
  EXPECT_GE(rolls, 2) << "no seed gave the computer a second roll";
}

TEST_F(ComputerTurnTest, AComputerOnlyGameRunsToItsEnd) {
  SetSeatTypes(
      {PlayerType::Computer, PlayerType::Computer, PlayerType::Computer, PlayerType::Computer});
  RandSeed = 2024;
  CurrentPlayer = 1;
  Feed("");
  bool stoppedInHallOfFame = false;
  try {
    ComputerTurns();
  } catch (const ScriptEnded&) {
    stoppedInHallOfFame = true;
  }
  int winners = 0;
  for (int s = 1; s <= SeatCount; ++s) {
    int home = 0;
    for (int k = 1; k <= CarsPerSeat; ++k)
      home += CarPositions[k][s] >= FirstHomePosition && CarPositions[k][s] <= LastHomePosition;
    winners += home == CarsPerSeat;
  }
  EXPECT_EQ(winners, 1);
  if (!stoppedInHallOfFame) {
    EXPECT_EQ(CurrentPlayer, 0);
  }
}

}  // namespace
