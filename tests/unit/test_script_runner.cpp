// The script runner as its users see it: bad scripts, the display, determinism, shots.
#include <gtest/gtest.h>

#include "support/script_run.h"

TEST(ScriptRunner, RejectsBadScriptsWithTheLineNumber) {
  struct Case {
    std::string script;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"# fine\nmove 10 10\njump 3\n", "test.zs:3: unknown command 'jump'"},
      {"wait soon\n", "test.zs:1: 'wait' needs a number"},
      {"\n\nclick 700 10\n", "test.zs:3: 'click' needs X Y"},
      {"shot\n", "test.zs:1: 'shot' needs a file name"},
      {"key kp0\n", "test.zs:1: unknown key 'kp0'"},
      {"type a-b\n", "test.zs:1: 'type' takes letters, digits and spaces"},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(c.script);
    // Exit code 2 is the runner's own, apart from 1 for a confirmed quit and 0 for a script that
    // ran out.
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << "the program must not start";
  }
}

TEST(ScriptRunner, NoDisplayEndsWithInitEgaVga) {
  // The option goes to the runner, but the message and the exit code are the program's, which ends
  // before it saves anything.
  const ScriptRun run = RunScript("wait 10\n", {.runnerOptions = {"--no-display"}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Init EGA/VGA\n");
  EXPECT_FALSE(run.HasFile("zarvok.usr"));
}

TEST(ScriptRunner, UsedUpScriptEndsWithExitCodeZeroAndSavesNothing) {
  const ScriptRun run = RunScript("move 100 100\nwait 50\nshot a.png\n");
  // Running out of commands is not a quit, so the code is 0 and there is no save.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Shot("a.png").Valid());
  EXPECT_FALSE(run.HasFile("zarvok.usr"));
}

TEST(ScriptRunner, SameSeedAndScriptGiveTheSameScreens) {
  const std::string script = "wait 200\nshot a.png\nclick 50 300\nwait 3000\nshot b.png\n";
  const ScriptRun first = RunScript(script, {.seed = 99});
  const ScriptRun second = RunScript(script, {.seed = 99});
  // Both runs must have reached the end of the script, or the shots compared below might be
  // missing.
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_EQ(first.Shot("a.png").pixels, second.Shot("a.png").pixels);
  EXPECT_EQ(first.Shot("b.png").pixels, second.Shot("b.png").pixels);
  EXPECT_EQ(first.tones, second.tones);
  EXPECT_EQ(first.File("zarvok.usr"), second.File("zarvok.usr"));
}
