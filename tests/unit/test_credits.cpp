// The credits window and the quit confirmation, and the program's end on a close request.
#include <gtest/gtest.h>

#include <string>

#include "support/player_file_bytes.h"
#include "support/script_run.h"

namespace {
const std::string File = PlainPlayerFile() + UnsavedTail;

const std::string OpenCredits = "click 30 421\nwait 2000\n";
const std::string OpenQuit = "click 69 446\nwait 2000\n";
const std::string ClickOk = "click 568 278\nwait 2000\n";
const std::string ClickCancel = "click 533 278\nwait 2000\n";

ScriptRun RunWithFile(const std::string& script) {
  return RunScript(script, {.files = {{"zarvok.usr", File}}});
}

// The main panel of the credits window (fill 3) over the board.
bool CreditsOpen(const Screen& s) { return s.Count(153, 183, 587, 297, 3) > 435 * 115 / 2; }
// The raised top edges of the two buttons of the main panel.
bool HasOkButton(const Screen& s) { return s.Filled(554, 264, 582, 264, 15); }
bool HasCancelButton(const Screen& s) { return s.Filled(519, 264, 547, 264, 15); }
}  // namespace

TEST(Credits, CreditsWindowHasOnlyOkAndClosesOnIt) {
  const ScriptRun run =
      RunWithFile(AtMainScreen + OpenCredits + "shot open.png\n" +
                  // Clicks beside the OK button, where the cancel button of the quit
                  // window would be, and on the title do nothing.
                  "click 533 278\nwait 500\nclick 370 210\nwait 500\nshot still.png\n" + ClickOk +
                  "shot closed.png\n");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const Screen open = run.Shot("open.png"), still = run.Shot("still.png"),
               closed = run.Shot("closed.png");
  ASSERT_TRUE(open.Valid() && still.Valid() && closed.Valid());
  EXPECT_TRUE(CreditsOpen(open));
  EXPECT_TRUE(HasOkButton(open));
  EXPECT_FALSE(HasCancelButton(open));
  EXPECT_TRUE(CreditsOpen(still));
  EXPECT_TRUE(HasOkButton(still));
  EXPECT_FALSE(CreditsOpen(closed));
  // The upper and lower panels (fill 11) are gone with it.
  EXPECT_LT(closed.Count(303, 53, 437, 180, 11), 100);
  EXPECT_LT(closed.Count(303, 300, 437, 427, 11), 100);
  EXPECT_EQ(run.File("zarvok.usr"), File);
}

TEST(Credits, TextsStandInTheirPanels) {
  const ScriptRun run = RunWithFile(AtMainScreen + OpenCredits + "shot open.png\n");
  const Screen s = run.Shot("open.png");
  ASSERT_TRUE(s.Valid());
  // "November 1993" in green (2) on the upper panel, the two lines of credits in magenta (5)
  // within its width, the author line in light cyan (11) on the main panel.
  EXPECT_GT(s.Count(310, 60, 430, 74, 2), 40);
  EXPECT_GT(s.Count(303, 143, 437, 174, 5), 80);
  EXPECT_EQ(s.Count(290, 143, 302, 174, 5) + s.Count(438, 143, 450, 174, 5), 0);
  EXPECT_GT(s.Count(250, 261, 490, 275, 11), 60);
  // "Ver 2" in light cyan at the right.
  EXPECT_GT(s.Count(548, 248, 582, 258, 11), 10);
}

TEST(Quit, CancelSavesNothingAndPutsThePointerOnTheCreditsButton) {
  // After the cancel, a click where the pointer was put opens the credits window: OK only.
  const ScriptRun run =
      RunWithFile(AtMainScreen + OpenQuit + "shot quit.png\n" + ClickCancel + "shot closed.png\n" +
                  "clickhere\nwait 2000\nshot credits.png\n");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out, "");
  const Screen quit = run.Shot("quit.png"), closed = run.Shot("closed.png"),
               credits = run.Shot("credits.png");
  ASSERT_TRUE(quit.Valid() && closed.Valid() && credits.Valid());
  EXPECT_TRUE(CreditsOpen(quit));
  EXPECT_TRUE(HasOkButton(quit));
  EXPECT_TRUE(HasCancelButton(quit));
  EXPECT_FALSE(CreditsOpen(closed));
  EXPECT_TRUE(CreditsOpen(credits));
  EXPECT_FALSE(HasCancelButton(credits));
  EXPECT_EQ(run.File("zarvok.usr"), File);
}

TEST(Quit, ConfirmedQuitSavesThenEndsWithTheProgramsName) {
  const ScriptRun run = RunWithFile(AtMainScreen + OpenQuit + ClickOk + "shot after.png\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Zarvok V2.0\n");
  EXPECT_EQ(run.File("zarvok.usr"), PlainPlayerFile());
  // The program ended at the click: the script's last shot was never taken.
  EXPECT_FALSE(run.HasFile("after.png"));
}

// The window closed, or a termination signal: at the idle main screen it is a confirmed quit;
// anywhere else the program ends at once, saving nothing, with an empty line and exit code 1.
TEST(Quit, CloseRequestSavesOnlyAtTheIdleMainScreen) {
  struct Case {
    const char* where;
    std::string before;
    bool saved;
  };
  const Case cases[] = {
      {"idle main screen", AtMainScreen, true},
      {"idle main screen, after the credits window", AtMainScreen + OpenCredits + ClickOk, true},
      {"start-up choice", UntilChoice, false},
      {"credits window", AtMainScreen + OpenCredits, false},
      {"quit confirmation", AtMainScreen + OpenQuit, false},
      {"opening drag race", AtMainScreen + "clickhere\nwait 1500\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const ScriptRun run = RunWithFile(c.before + "close\nwait 100\nshot after.png\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.HasFile("after.png"));
    if (c.saved) {
      EXPECT_EQ(run.out, "Zarvok V2.0\n");
      EXPECT_EQ(run.File("zarvok.usr"), PlainPlayerFile());
    } else {
      EXPECT_EQ(run.out, "\n");
      EXPECT_EQ(run.File("zarvok.usr"), File);
    }
  }
}

TEST(Quit, CloseRequestOnTheFirstRunOptionsScreenWritesNoFile) {
  const ScriptRun run = RunScript("wait 3000\nclose\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "\n");
  EXPECT_FALSE(run.HasFile("zarvok.usr"));
}
