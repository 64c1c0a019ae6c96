// The script runner as its users see it: bad scripts, the display, determinism, shots.
#include <gtest/gtest.h>

#include "support/player_file_bytes.h"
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
      {"scancode\n", "test.zs:1: 'scancode' needs a byte CODE"},
      {"scancode 256\n", "test.zs:1: 'scancode' needs a byte CODE"},
      {"scancode 30 300\n", "test.zs:1: 'scancode' needs a byte CODE"},
      {"scancode 30 97 1\n", "test.zs:1: 'scancode' needs a byte CODE"},
      {"scancode e0\n", "test.zs:1: 'scancode' needs a byte CODE"},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(c.script);
    // 2 is the runner's own code, apart from the 0 of a used-up script and the 1 of a confirmed
    // quit.
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << "the program must not start";
  }
}

// --seed takes a decimal number from 0 to 4294967295, nothing else.
TEST(ScriptRunner, TheSeedIsANumberFrom0To4294967295) {
  // 4294967296 is one past the largest 32-bit number and the last value does not fit in 64 bits
  // either, so an overflow must be refused and not wrapped into range. Likewise -1 must not turn
  // into 4294967295.
  for (const char* seed : {"abc", "12x", "4294967296", "-1", "99999999999999999999"}) {
    const ScriptRun run = RunScript("wait 10\n", {.seed = -1, .runnerOptions = {"--seed", seed}});
    EXPECT_EQ(run.exitCode, 2) << seed;
    EXPECT_NE(run.err.find("--seed needs a number from 0 to 4294967295"), std::string::npos)
        << seed << ": " << run.err;
    EXPECT_EQ(run.out, "") << "the program must not start";
  }
  for (const char* seed : {"0", "4294967295"}) {
    const ScriptRun run = RunScript("wait 10\n", {.seed = -1, .runnerOptions = {"--seed", seed}});
    EXPECT_EQ(run.exitCode, 0) << seed << ": " << run.err;
  }
}

TEST(ScriptRunner, NoDisplayEndsWithInitEgaVga) {
  const ScriptRun run = RunScript("wait 10\n", {.runnerOptions = {"--no-display"}});
  // A confirmed quit ends with 1 as well, so the printed text is what tells the two apart.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Init EGA/VGA\n");
  EXPECT_FALSE(run.HasFile("zarvok.usr"));
}

TEST(ScriptRunner, UsedUpScriptEndsWithExitCodeZeroAndSavesNothing) {
  const ScriptRun run = RunScript("move 100 100\nwait 50\nshot a.png\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Shot("a.png").Valid());
  // No player file was given to the run, so one found here could only come from a save.
  EXPECT_FALSE(run.HasFile("zarvok.usr"));
}

TEST(ScriptRunner, SameSeedAndScriptGiveTheSameScreens) {
  const std::string script = "wait 200\nshot a.png\nclick 50 300\nwait 3000\nshot b.png\n";
  const ScriptRun first = RunScript(script, {.seed = 99});
  const ScriptRun second = RunScript(script, {.seed = 99});
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_EQ(first.Shot("a.png").pixels, second.Shot("a.png").pixels);
  EXPECT_EQ(first.Shot("b.png").pixels, second.Shot("b.png").pixels);
  EXPECT_EQ(first.tones, second.tones);
  EXPECT_EQ(first.File("zarvok.usr"), second.File("zarvok.usr"));
}

// A scan code reaches the keyboard port as it is; the typed character, when given, is what the
// user's keyboard layout made of it (a German keyboard's Y key types "z").
TEST(ScriptRunner, ScanCodesCarryTheTypedCharacterOfTheLayout) {
  const auto seat2Name = [](const std::string& keys) {
    const std::string script = UntilChoice + ChooseReset + "click 370 160\nwait 500\n" + keys +
                               "wait 200\nkey esc\nwait 500\n" + OptionsOk;
    const ScriptRun run = RunScript(script, {.files = {{"zarvok.usr", PlainPlayerFile()}}});
    const std::string file = run.File("zarvok.usr");
    // This text ends in e, so a run without a whole saved file fails the check for a final z below
    // instead of reading past the end.
    if (file.size() != static_cast<std::size_t>(PlayerFileBytes)) return std::string("no file");
    const int length = ByteAt(file, 2, PlayerFileOffset::Name);
    // Record 2 starts at byte 198 with the length of the name, so the characters begin at 199.
    return file.substr(RecordBytes + 1, static_cast<std::size_t>(length));
  };
  const std::string typed = seat2Name("type z\n");
  ASSERT_EQ(typed.back(), 'z') << typed;
  // A release is the press code plus 128: 44 and 172 are the Z key down and up, 21 and 149 the Y
  // key.
  EXPECT_EQ(seat2Name("scancode 44\nscancode 172\n"), typed) << "the Z key by its codes";
  EXPECT_EQ(seat2Name("scancode 21 122\nscancode 149\n"), typed) << "the Y key typing z";
  const std::string bios = seat2Name("scancode 21\nscancode 149\n");
  // The last character is cut off both names, since only that one may differ: y here, z in the
  // other.
  EXPECT_EQ(bios.substr(0, bios.size() - 1), typed.substr(0, typed.size() - 1));
  EXPECT_EQ(bios.back(), 'y') << "without a typed character the BIOS's own table";
}
