// The start of the program: the first-run welcome, the reset-or-continue choice and the die
// button fitted to a saved game.
#include <gtest/gtest.h>

#include <string>

#include "support/human_turn.h"
#include "support/player_file_bytes.h"
#include "support/script_run.h"

using namespace PlayerFileOffset;

namespace {
// The welcome window (fill 7) at the top left.
bool WelcomeShown(const Screen& s) { return s.Count(22, 22, 268, 133, 7) > 247 * 112 * 6 / 10; }
// Nothing but the black desktop beside the options screen.
bool BareDesktop(const Screen& s) {
  return s.Filled(0, 300, 150, 479, 0) && s.Filled(600, 0, 639, 479, 0);
}
// The two start-up buttons (fill 9) with their yellow (14) labels.
bool ChoiceShown(const Screen& s) {
  return s.Count(173, 280, 351, 292, 9) > 179 * 13 / 2 && s.Count(173, 280, 351, 292, 14) > 30 &&
         s.Count(389, 280, 567, 292, 9) > 179 * 13 / 2 && s.Count(389, 280, 567, 292, 14) > 30;
}
// The turn label under the title, filled with the colour of the seat to play (8: nobody).
bool TurnLabelColour(const Screen& s, int colour) {
  return s.Count(9, 258, 90, 276, colour) > 82 * 19 / 2;
}
// Pixels of the board's middle band that differ between two shots.
int BoardChanges(const Screen& a, const Screen& b) {
  int n = 0;
  for (int y = 183; y <= 297; ++y)
    for (int x = 153; x <= 587; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// A game in progress with seats 1 and 3 played by people, 2 and 4 empty; seat 3 to roll.
std::string SavedGame() {
  std::string file = PlainPlayerFile();
  PutInt16(file, 2, Type, 3);
  PutInt16(file, 3, Type, 1);
  PutInt16(file, 4, Type, 3);
  PutCarsAtTheirStarts(file);
  PutCarPosition(file, 2, 3, 20);
  for (int n = 0; n < 6; ++n) PutInt16(file, 3, LastDice + 2 * n, static_cast<int16_t>(6 - n));
  PutByte(file, 1, CurrentPlayer, 3);
  return file;
}
}  // namespace

TEST(Startup, FirstRunShowsWelcomeAndOptionsOnTheBlackDesktopThenTheChoice) {
  const ScriptRun run =
      RunScript("wait 3000\nshot welcome.png\n" + OptionsOk + "shot choice.png\n");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const Screen welcome = run.Shot("welcome.png"), choice = run.Shot("choice.png");
  ASSERT_TRUE(welcome.Valid() && choice.Valid());
  EXPECT_TRUE(WelcomeShown(welcome));
  // The welcome lines in yellow.
  EXPECT_GT(welcome.Count(30, 58, 260, 131, 14), 300);
  EXPECT_TRUE(BareDesktop(welcome));
  EXPECT_FALSE(ChoiceShown(welcome));
  // After OK the main screen is drawn (its grey left column) and the choice is still offered.
  EXPECT_FALSE(WelcomeShown(choice));
  EXPECT_GT(choice.Count(0, 300, 99, 479, 7), 3000);
  EXPECT_TRUE(ChoiceShown(choice));
}

TEST(Startup, WelcomeComesOnlyWhilePlayerOneIsExactlyPCUSER) {
  struct Case {
    const char* name;
    bool welcome;
  };
  const Case cases[] = {
      {"PCUSER", true}, {"pcuser", false}, {"PCUSERS", false}, {"PCUSE", false}, {"Ann", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun run = RunScript(UntilChoice + "shot start.png\n",
                                    {.files = {{"zarvok.usr", PlainPlayerFile(c.name)}}});
    const Screen s = run.Shot("start.png");
    ASSERT_TRUE(s.Valid());
    EXPECT_EQ(WelcomeShown(s), c.welcome);
    EXPECT_EQ(ChoiceShown(s), !c.welcome);
  }
}

TEST(Startup, PointerWaitsOnContinue) {
  // A click where the pointer was put keeps the saved game: no options screen, seat 3's turn.
  const ScriptRun run = RunScript(UntilChoice + "clickhere\nwait 2000\nshot main.png\n",
                                  {.files = {{"zarvok.usr", SavedGame()}}});
  const Screen s = run.Shot("main.png");
  ASSERT_TRUE(s.Valid());
  EXPECT_FALSE(ChoiceShown(s));
  EXPECT_TRUE(TurnLabelColour(s, 9));
}

TEST(Startup, ContinueGoesOnWithTheSavedGame) {
  const std::string file = SavedGame();
  // The pointer waits on the die, which plays seat 3's turn; the pointer, put on the car, picks
  // it; then the window is closed.
  const ScriptRun run = RunScript(AtMainScreen + "shot main.png\nclickhere\nwait 3000\n" +
                                      "shot rolled.png\nclickhere\nwait 5000\nclose\n",
                                  {.files = {{"zarvok.usr", file}}});
  ASSERT_EQ(run.exitCode, 1);
  const Screen main = run.Shot("main.png"), rolled = run.Shot("rolled.png");
  ASSERT_TRUE(main.Valid() && rolled.Valid());
  EXPECT_TRUE(TurnLabelColour(main, 9));
  // No opening race over the board: the die just rolled for seat 3, whose history moved on.
  EXPECT_LT(BoardChanges(main, rolled), 2000);
  const std::string saved = run.File("zarvok.usr");
  const int16_t roll = Int16At(saved, 3, LastDice);
  EXPECT_GE(roll, 1);
  EXPECT_LE(roll, 6);
  for (int n = 1; n < 6; ++n) EXPECT_EQ(Int16At(saved, 3, LastDice + 2 * n), 6 - (n - 1));
  for (int seat : {1, 2, 4}) EXPECT_EQ(Int16At(saved, seat, LastDice), 1);
}

// A foreign file can leave a computer seat to play. The die's click lets the computer play its
// turn, as the end of the turn before it would have, and hands the game to the person of seat 2:
// no car windows open for the computer's cars, and the game rests at the main screen.
TEST(Startup, AComputerLeftToPlayPlaysOnTheDieClick) {
  const std::string file = ComputerToPlay();
  const ScriptRun run = RunScript(AtMainScreen + "clickhere\nwait 20000\nshot played.png\nclose\n",
                                  {.seed = RollOfFour, .files = {{"zarvok.usr", file}}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Zarvok V2.0\n");
  const Screen played = run.Shot("played.png");
  ASSERT_TRUE(played.Valid());
  EXPECT_FALSE(PickOffered(played));
  EXPECT_TRUE(TurnLabelColour(played, 14));
  const std::string saved = run.File("zarvok.usr");
  EXPECT_EQ(ByteAt(saved, 1, CurrentPlayer), 2);
  EXPECT_NE(CarPositionIn(saved, 1, 1), MovingCarStart);
  // One turn of seat 1's: its newest roll ended it (neither 1 nor 6), the person has not rolled.
  const int16_t last = Int16At(saved, 1, LastDice);
  EXPECT_TRUE(last >= 2 && last <= 5) << last;
  EXPECT_EQ(saved.substr(RecordBytes + LastDice, 12), file.substr(RecordBytes + LastDice, 12));
}

TEST(Startup, ResetDropsTheSavedGame) {
  const std::string file = SavedGame();
  const ScriptRun reset =
      RunScript(UntilChoice + ChooseReset + OptionsOk + "shot main.png\nclose\n",
                {.files = {{"zarvok.usr", file}}});
  ASSERT_EQ(reset.exitCode, 1);
  EXPECT_EQ(reset.out, "Zarvok V2.0\n");
  const Screen main = reset.Shot("main.png");
  ASSERT_TRUE(main.Valid());
  EXPECT_FALSE(ChoiceShown(main));
  EXPECT_TRUE(TurnLabelColour(main, 8));
  const std::string saved = reset.File("zarvok.usr");
  EXPECT_EQ(ByteAt(saved, 1, CurrentPlayer), 0);
  for (int n = 0; n < 6; ++n) EXPECT_EQ(Int16At(saved, 3, LastDice + 2 * n), n + 1);
}

TEST(Startup, WithoutASavedGameTheDieStartsANewGame) {
  for (const std::string& choice : {ChooseContinue, ChooseReset + OptionsOk}) {
    SCOPED_TRACE(choice);
    const ScriptRun run = RunScript(
        UntilChoice + choice + "shot main.png\n" + "click 50 311\nwait 1500\nshot race.png\n",
        {.files = {{"zarvok.usr", PlainPlayerFile()}}});
    const Screen main = run.Shot("main.png"), race = run.Shot("race.png");
    ASSERT_TRUE(main.Valid() && race.Valid());
    EXPECT_TRUE(TurnLabelColour(main, 8));
    // The opening drag race covers the board's middle band.
    EXPECT_GT(BoardChanges(main, race), 10000);
  }
}
