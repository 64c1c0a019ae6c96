// The player file kept at every rest of the main screen: what it holds, when it is written, and
// what a close in the middle of the next move or an unwritable disk leave of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/human_turn.h"
#include "support/player_file_bytes.h"
#include "support/script_run.h"
#include "support/whole_game.h"

namespace Field = PlayerFileOffset;

namespace {
const std::string PlayerFile = "zarvok.usr";

const std::string SoundOff =
    "click 30 395\nwait 2000\nclick 240 188\nwait 500\nclick 272 188\nwait 2000\n";
const std::string TheMoveAndTheReply = AtMainScreen + RollAndPick + "wait 20000\n";
}  // namespace

// Each time the main screen comes to rest the file is what a confirmed quit at that moment
// writes: the script stops there (which saves nothing itself), and the same run with the quit
// leaves the same bytes.
TEST(Autosave, EachRestKeepsWhatAQuitThereWouldWrite) {
  struct Case {
    const char* rest;
    std::string file;  // "" for none: a first run
    std::string script;
  };
  const Case cases[] = {
      {"a first run at the main screen", "", "wait 3000\n" + OptionsOk + ChooseContinue},
      {"a person's move and the computer's reply", HumanToRoll(false), TheMoveAndTheReply},
      {"the computer's turns of a foreign file", ComputerToPlay(),
       AtMainScreen + "clickhere\nwait 20000\n"},
      {"the sound toggle", PlainPlayerFile(), AtMainScreen + SoundOff},
      {"a finished game and the options screen", NearlyWonGame(), PlayToTheEnd + LeaveTheEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    RunOptions options;
    options.seed = RollOfFour;
    if (!c.file.empty()) options.files = {{PlayerFile, c.file + UnsavedTail}};
    const ScriptRun rest = RunScript(c.script + "wait 1000\n", options);
    EXPECT_EQ(rest.exitCode, 0) << rest.out << rest.err;
    const ScriptRun quit = RunScript(c.script + ConfirmQuit, options);
    EXPECT_EQ(quit.exitCode, 1);
    EXPECT_EQ(quit.out, "Zarvok V2.0\n");
    const std::string kept = rest.File(PlayerFile);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(PlayerFileBytes));
    EXPECT_EQ(FileDifference(kept, quit.File(PlayerFile)), "");
    EXPECT_NE(FileDifference(kept, c.file), "");
  }
  // The move of the person's car by its 4 and the computer's rolls are kept.
  RunOptions options{.seed = RollOfFour, .files = {{PlayerFile, HumanToRoll(false)}}};
  const std::string kept = RunScript(TheMoveAndTheReply, options).File(PlayerFile);
  EXPECT_EQ(CarPositionIn(kept, 1, 1), MovingCarStart + 4);
  EXPECT_EQ(ByteAt(kept, 1, Field::CurrentPlayer), 1);
  const auto history = [](const std::string& f) {
    return f.substr(RecordBytes + Field::LastDice, 12);
  };
  EXPECT_NE(history(kept), history(HumanToRoll(false)));
}

// A rest that changes nothing writes nothing: the file stays byte for byte, bytes after the
// records and all.
TEST(Autosave, ARestWithNothingNewLeavesTheFileAsItWas) {
  const std::string file = PlainPlayerFile() + UnsavedTail;
  const std::string restsWithoutChange[] = {
      AtMainScreen,
      AtMainScreen + "click 30 421\nwait 2000\nclick 568 278\nwait 2000\n",  // credits, OK
      AtMainScreen + "click 30 359\nwait 2000\nclick 272 187\nwait 2000\n",  // mouse speeds, Cancel
  };
  for (const std::string& script : restsWithoutChange) {
    const ScriptRun run = RunScript(script + "wait 1000\n", {.files = {{PlayerFile, file}}});
    EXPECT_EQ(run.exitCode, 0) << script;
    EXPECT_EQ(run.File(PlayerFile), file) << script;
  }
}

// A close while the car windows are open belongs to the move: nothing is written, and the file
// keeps the last rest, before the roll (no second chance at the die after a restart).
TEST(Autosave, ACloseDuringThePickLeavesTheFileOfTheLastRest) {
  RunOptions options{.seed = RollOfFour, .files = {{PlayerFile, HumanToRoll(false) + UnsavedTail}}};
  const std::string lastRest = RunScript(TheMoveAndTheReply, options).File(PlayerFile);
  const ScriptRun run =
      RunScript(TheMoveAndTheReply + "clickhere\nwait 3000\nshot pick.png\nclose\n", options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "\n");
  EXPECT_TRUE(PickOffered(run.Shot("pick.png")));
  ASSERT_EQ(lastRest.size(), static_cast<std::size_t>(PlayerFileBytes));
  EXPECT_EQ(FileDifference(run.File(PlayerFile), lastRest), "");
}

// A folder that takes no new file, or a disk that is full, makes every save at a rest fail: the
// game goes on exactly as it would have (the same screens, the same sounds) and the file stays
// as it was. Only the confirmed quit reports a write that fails, as before.
TEST(Autosave, AnUnwritableDiskChangesNothingOfTheGame) {
  struct Case {
    const char* disk;
    std::string prefix;
    int exitCode;
    std::string out;
    bool fileKept;
  };
  // The shots go to a folder of their own that always takes them.
  const std::string shots = "mkdir shots; chmod 777 shots; chmod 666 zarvok.usr;";
  const Case cases[] = {
      {"writable", AsOrdinaryUser(shots), 1, "Zarvok V2.0\n", false},
      {"a read-only folder and file", AsOrdinaryUser(shots + "chmod 444 zarvok.usr; chmod 555 .;"),
       1, "Zarvok V2.0\n", true},
      // No new file can be made beside it: the file itself is written.
      {"a read-only folder, the file writable", AsOrdinaryUser(shots + "chmod 555 .;"), 1,
       "Zarvok V2.0\n", false},
      {"a full disk", "mkdir shots; " + OnAFullDisk({"shots", "tones.txt"}), 101,
       "\nRuntime error 101\n", true},
  };
  const std::string file = HumanToRoll(false) + UnsavedTail;
  const std::string script = TheMoveAndTheReply + "shot shots/reply.png\n" + RollAndPick +
                             "wait 20000\nshot shots/again.png\n" + ConfirmQuit;
  std::vector<ScriptRun> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disk);
    RunOptions options{.seed = RollOfFour, .files = {{PlayerFile, file}}};
    options.shellPrefix = c.prefix;
    runs.push_back(RunScript(script, options));
    const ScriptRun& run = runs.back();
    std::system(("chmod -R u+rwX '" + run.dir + "'").c_str());
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.File(PlayerFile) == file, c.fileKept);
    for (const char* shot : {"shots/reply.png", "shots/again.png"}) {
      const Screen seen = run.Shot(shot), expected = runs.front().Shot(shot);
      ASSERT_TRUE(seen.Valid() && expected.Valid()) << shot;
      EXPECT_EQ(seen.pixels, expected.pixels) << shot;
    }
    EXPECT_EQ(run.tones, runs.front().tones);
  }
}
