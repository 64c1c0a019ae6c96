// Outside events met by the whole program in the middle of a game: a close request at any
// moment, and a machine without a mouse driver, where the keypad plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/human_turn.h"
#include "support/player_file_bytes.h"
#include "support/script_run.h"

namespace Field = PlayerFileOffset;

namespace {
const std::string PlayerFile = "zarvok.usr";

struct CloseCase {
  const char* where;
  std::string file;
  std::string script;  // then the close request
  // The tones of what was going on (none: not checked): the last one heard, and the next
  // one of the same run left alone, are among them.
  std::vector<unsigned> activity;
  bool raceOnScreen = false;  // the shots main.png and race.png show the board, then the race
};

void ExpectRaceOnScreen(const ScriptRun& run) {
  const Screen main = run.Shot("main.png"), race = run.Shot("race.png");
  ASSERT_TRUE(main.Valid() && race.Valid());
  int changed = 0;  // in the board's middle band, which the race's lanes cover
  for (int y = 183; y <= 297; ++y)
    for (int x = 153; x <= 587; ++x) changed += main.At(x, y) != race.At(x, y);
  EXPECT_GT(changed, 10000);
}

// The same run left alone: it was in the middle of the activity, and went on with it.
void ExpectInTheMiddle(const CloseCase& c, const ScriptRun& run, const RunOptions& options) {
  const ScriptRun alone = RunScript(c.script + "wait 20000\n", options);
  const auto among = [&](unsigned hz) {
    return std::find(c.activity.begin(), c.activity.end(), hz) != c.activity.end();
  };
  const std::size_t heard = run.tones.size();
  ASSERT_GT(heard, 0u);
  ASSERT_LT(heard, alone.tones.size());
  for (std::size_t i = 0; i + 1 < heard; ++i) EXPECT_EQ(run.tones[i], alone.tones[i]) << i;
  // The last tone was cut short by the end.
  EXPECT_EQ(run.tones.back().startMs, alone.tones[heard - 1].startMs);
  EXPECT_TRUE(among(run.tones.back().hz)) << run.tones.back().hz;
  EXPECT_TRUE(among(alone.tones[heard].hz)) << alone.tones[heard].hz;
}
}  // namespace

// A close request (the window closed, a termination signal) in the middle of anything but the
// idle main screen ends the program at once: the file keeps what the last finished save wrote,
// so no half-made move, race or dialog reaches it.
TEST(Faults, CloseRequestInTheMiddleOfAnythingSavesNothing) {
  const std::string human = HumanToRoll(false);
  const std::vector<unsigned> ClickSounds = {110, 165}, DieThrows = {8000, 10000};
  const CloseCase cases[] = {
      // The car windows are open: the roll waits for the pick, which belongs to the move.
      {"the pick of the car", human, AtMainScreen + "clickhere\nwait 3000\n", {}},
      // 400 ms after the pick: the car has moved two of its four holes.
      {"a car moving hole by hole", human, AtMainScreen + RollAndPick + "wait 400\n", ClickSounds},
      {"the computer's turn after the move", human, AtMainScreen + RollAndPick + "wait 1200\n",
       DieThrows},
      {"a landing race, waiting for OK",
       HumanToRoll(true),
       AtMainScreen + "shot main.png\n" + RollAndPick + "wait 20000\nshot race.png\n",
       {},
       true},
      // The pointer waits on OK; each round of the race clicks.
      {"a landing race, the cars running", HumanToRoll(true),
       AtMainScreen + RollAndPick + "wait 20000\nclickhere\nwait 1000\n", ClickSounds},
      {"the options screen", PlainPlayerFile(), UntilChoice + ChooseReset, {}},
      {"the mouse control dialog",
       PlainPlayerFile(),
       AtMainScreen + "click 30 359\nwait 2000\n",
       {}},
      {"the computer delay dialog",
       PlainPlayerFile(),
       AtMainScreen + "click 69 359\nwait 2000\n",
       {}},
      {"the Hall of Fame", PlainPlayerFile(), AtMainScreen + "click 30 451\nwait 2000\n", {}},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.where);
    RunOptions options;
    options.seed = RollOfFour;
    options.files = {{PlayerFile, c.file + UnsavedTail}};
    const ScriptRun run = RunScript(c.script + "close\nwait 100\nshot after.png\n", options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "\n");
    EXPECT_EQ(run.File(PlayerFile), c.file + UnsavedTail);
    EXPECT_FALSE(run.HasFile("after.png"));
    if (c.raceOnScreen) ExpectRaceOnScreen(run);
    if (!c.activity.empty()) ExpectInTheMiddle(c, run, options);
  }
}

// At the idle main screen (also with the help window open, which leaves the event loop idle)
// the close request saves the game as it stands, as the confirmed quit does.
TEST(Faults, CloseRequestAtTheIdleMainScreenSavesTheGameAsItStands) {
  RunOptions options;
  options.seed = RollOfFour;
  options.files = {{PlayerFile, HumanToRoll(false) + UnsavedTail}};
  // The car moved, the computer answered, and seat 1 is to roll again.
  const ScriptRun run = RunScript(AtMainScreen + RollAndPick + "wait 20000\nclose\n", options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Zarvok V2.0\n");
  const std::string saved = run.File(PlayerFile);
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(PlayerFileBytes));
  EXPECT_EQ(ByteAt(saved, 1, Field::CurrentPlayer), 1);
  EXPECT_EQ(Int16At(saved, 1, Field::LastDice), 4);
  EXPECT_EQ(CarPositionIn(saved, 1, 1), MovingCarStart + 4);

  const ScriptRun help = RunScript(AtMainScreen + "click 69 402\nwait 3000\nclose\n",
                                   {.files = {{PlayerFile, PlainPlayerFile() + UnsavedTail}}});
  EXPECT_EQ(help.exitCode, 1);
  EXPECT_EQ(help.out, "Zarvok V2.0\n");
  EXPECT_EQ(FileDifference(help.File(PlayerFile), PlainPlayerFile()), "");
}

// On a machine without a mouse driver the keypad plays a whole turn and quits: its 7 is the
// left button, and each stroke of 4 or 2 moves the pointer 12 pixels left or 8 down.
TEST(Faults, WithoutAMouseDriverTheKeypadPlays) {
  const std::string leftButton = "key kp7\n";
  std::string toQuit = "key kp4\n";  // from the die's corner (82, 334) to the quit button (70, 446)
  for (int i = 0; i < 14; ++i) toQuit += "key kp2\n";
  const std::string script = UntilChoice + leftButton + "wait 2000\n" +  // CONTINUE
                             leftButton + "wait 3000\n" +                // the die
                             leftButton + "wait 20000\n" +               // the car
                             toQuit + leftButton + "wait 2000\n" + leftButton + "wait 1000\n";
  RunOptions options;
  options.seed = RollOfFour;
  options.runnerOptions = {"--no-mouse-driver"};
  options.files = {{PlayerFile, HumanToRoll(false)}};
  const ScriptRun run = RunScript(script, options);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.out, "Zarvok V2.0\n");
  const std::string saved = run.File(PlayerFile);
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(PlayerFileBytes));
  EXPECT_EQ(CarPositionIn(saved, 1, 1), MovingCarStart + 4);
  EXPECT_EQ(ByteAt(saved, 1, Field::CurrentPlayer), 1);
}
