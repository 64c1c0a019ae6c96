// A press held down acts only where it began: a press moved off a main button, the die held
// through its roll, and a button still down when a handler ends or a window opens.
#include <gtest/gtest.h>

#include <string>

#include "support/human_turn.h"
#include "support/player_file_bytes.h"
#include "support/script_run.h"

namespace Field = PlayerFileOffset;

namespace {
const std::string PlayerFile = "zarvok.usr";

// Pixels of the rectangle that differ between two shots.
int Changes(const Screen& a, const Screen& b, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// The game of the file with the dice history of seats 1 and 2 emptied, so that the rolls since
// can be counted.
std::string WithoutRolls(std::string file) {
  for (int seat : {1, 2})
    for (int i = 0; i < 6; ++i) PutInt16(file, seat, Field::LastDice + 2 * i, 0);
  return file;
}

// The rolls seat `seat` made since WithoutRolls.
int RollsOf(const std::string& file, int seat) {
  int n = 0;
  for (int i = 0; i < 6; ++i) n += Int16At(file, seat, Field::LastDice + 2 * i) != 0;
  return n;
}

// Seat 1 (a person) is to roll with every car in its start; seat 2 is the computer's.
std::string HumanToRollFromTheStart() {
  std::string file = HumanToRoll(false);
  PutCarsAtTheirStarts(file);
  return WithoutRolls(file);
}
}  // namespace

// A press on a main button that slides off and is let go there (a player changing their mind)
// still opens the button's window, as any press on it does, once the press is finished: not
// while the button is held; and the window then waits for a click of its own: the release does
// not close it, nor confirms the quit.
TEST(HeldButtons, APressMovedOffAMainButtonOpensItsWindowWhichWaits) {
  struct Case {
    const char* button;
    int x, y;            // on the button
    int x1, y1, x2, y2;  // the window it opens
  };
  const Case cases[] = {
      {"quit", 69, 446, 153, 183, 587, 297},
      {"credits", 30, 421, 153, 183, 587, 297},
      {"sound", 30, 394, 114, 148, 288, 205},
      {"Hall of Fame", 30, 451, 303, 53, 437, 180},
  };
  const std::string file = PlainPlayerFile() + UnsavedTail;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string press = "move " + std::to_string(c.x) + " " + std::to_string(c.y) +
                              "\npress\nwait 50\nmove 130 300\nwait 2000\nshot held.png\nrelease\n";
    const ScriptRun run =
        RunScript(AtMainScreen + "shot main.png\n" + press + "wait 3000\nshot after.png\n",
                  {.files = {{PlayerFile, file}}});
    // The script ran out with the program waiting: it did not end, and saved nothing.
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.File(PlayerFile), file);
    const Screen main = run.Shot("main.png"), held = run.Shot("held.png"),
                 after = run.Shot("after.png");
    ASSERT_TRUE(main.Valid() && held.Valid() && after.Valid());
    const int area = (c.x2 - c.x1 + 1) * (c.y2 - c.y1 + 1);
    EXPECT_EQ(Changes(main, held, c.x1, c.y1, c.x2, c.y2), 0) << "the window opened while held";
    EXPECT_GT(Changes(main, after, c.x1, c.y1, c.x2, c.y2), area / 3);
  }
}

// The die held down through its roll: the car windows open under the held button, and the car
// is picked only by a press that begins after they opened.
TEST(HeldButtons, TheDieHeldThroughTheRollPicksNoCar) {
  RunOptions options;
  options.seed = RollOfFour;
  options.files = {{PlayerFile, WithoutRolls(HumanToRoll(false))}};
  const ScriptRun run =
      RunScript(AtMainScreen + "press\nwait 3000\nshot held.png\nrelease\nwait 2000\n" +
                    "shot released.png\nclickhere\nwait 20000\nshot moved.png\n" + ConfirmQuit,
                options);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.out, "Zarvok V2.0\n");
  const Screen held = run.Shot("held.png"), released = run.Shot("released.png"),
               moved = run.Shot("moved.png");
  ASSERT_TRUE(held.Valid() && released.Valid() && moved.Valid());
  EXPECT_TRUE(PickOffered(held));
  EXPECT_TRUE(PickOffered(released));
  EXPECT_FALSE(PickOffered(moved));
  const std::string saved = run.File(PlayerFile);
  EXPECT_EQ(CarPositionIn(saved, 1, 1), MovingCarStart + 4);
  EXPECT_EQ(RollsOf(saved, 1), 1);
}

// A button still down when a move (and the computer's reply) is over is no new press on the die,
// where the pointer was put: the mouse button that picked the car, or the left button held by
// keypad 1 on the die (it stays down until keypad 7 is let go). Only the next press rolls.
TEST(HeldButtons, AButtonStillDownAfterATurnRollsNoMore) {
  struct Case {
    const char* what;
    std::string file;
    std::string hold, letGo;  // from the pointer where the program put it
    int16_t carAfter;         // seat 1's car 1 once the turn is over
    std::string nextPick;     // what the roll after the release needs to be over
  };
  const Case cases[] = {
      // The press on the car picks it; slid off the car, it no longer holds the move back.
      {"the mouse button on the car", WithoutRolls(HumanToRoll(false)),
       "clickhere\nwait 3000\npress\nwait 50\nmove 300 240\n", "release\n", MovingCarStart + 4,
       "clickhere\nwait 30000\n"},
      {"keypad 1 on the die", HumanToRollFromTheStart(), "key kp1\n", "key kp7\n", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options;
    options.seed = RollOfFour;
    options.files = {{PlayerFile, c.file}};
    const ScriptRun run = RunScript(AtMainScreen + c.hold + "wait 30000\nshot held.png\n" +
                                        c.letGo + "wait 2000\nshot released.png\n" + ConfirmQuit,
                                    options);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "Zarvok V2.0\n");
    const Screen held = run.Shot("held.png"), released = run.Shot("released.png");
    ASSERT_TRUE(held.Valid() && released.Valid());
    EXPECT_FALSE(PickOffered(held));
    EXPECT_FALSE(PickOffered(released));
    const std::string saved = run.File(PlayerFile);
    EXPECT_EQ(RollsOf(saved, 1), 1);
    EXPECT_GE(RollsOf(saved, 2), 1);
    EXPECT_EQ(CarPositionIn(saved, 1, 1), c.carAfter);
    EXPECT_EQ(ByteAt(saved, 1, Field::CurrentPlayer), 1);

    // Let go, the next press on the die rolls again.
    const ScriptRun again =
        RunScript(AtMainScreen + c.hold + "wait 30000\n" + c.letGo + "wait 2000\n" +
                      "move 50 310\nclickhere\nwait 3000\n" + c.nextPick + ConfirmQuit,
                  options);
    EXPECT_EQ(again.out, "Zarvok V2.0\n");
    EXPECT_EQ(RollsOf(again.File(PlayerFile), 1), 2);
  }
}
