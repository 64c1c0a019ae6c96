// The save at a rest compares with what is really in the file: a change undone between two
// rests is written back, and a rest whose save failed leaves the next rest to write it.
#include <gtest/gtest.h>

#include <string>

#include "support/player_file_bytes.h"
#include "support/script_run.h"

namespace Field = PlayerFileOffset;

namespace {
const std::string PlayerFile = "zarvok.usr";
// The sound window opened, its bulb clicked once, closed with OK: the main screen rests again.
const std::string ToggleSound =
    "click 30 395\nwait 2000\nclick 240 188\nwait 500\nclick 272 188\nwait 2000\n";
// The credits window opened and closed: a rest that changes nothing.
const std::string CreditsAndBack = "click 30 421\nwait 2000\nclick 568 278\nwait 2000\n";
}  // namespace

// The sound switched off at one rest and on again at the next: the script then ends without a
// quit, so the file holds what the last rest wrote, the sound on, as a quit would have left it.
TEST(AutosaveMemory, AChangeUndoneBeforeTheNextRestIsWrittenBack) {
  const std::string file = PlainPlayerFile() + UnsavedTail;
  const ScriptRun off =
      RunScript(AtMainScreen + ToggleSound + "wait 1000\n", {.files = {{PlayerFile, file}}});
  ASSERT_EQ(off.File(PlayerFile).size(), static_cast<std::size_t>(PlayerFileBytes));
  EXPECT_EQ(ByteAt(off.File(PlayerFile), 1, Field::Sound), 0);

  const ScriptRun onAgain = RunScript(AtMainScreen + ToggleSound + ToggleSound + "wait 1000\n",
                                      {.files = {{PlayerFile, file}}});
  EXPECT_EQ(onAgain.exitCode, 0) << onAgain.err;
  const std::string kept = onAgain.File(PlayerFile);
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(PlayerFileBytes));
  EXPECT_EQ(ByteAt(kept, 1, Field::Sound), 1);
  const ScriptRun quit = RunScript(AtMainScreen + ToggleSound + ToggleSound + ConfirmQuit,
                                   {.files = {{PlayerFile, file}}});
  EXPECT_EQ(quit.out, "Zarvok V2.0\n");
  EXPECT_EQ(FileDifference(kept, quit.File(PlayerFile)), "");
}

// The sound switched off while the save at that rest fails (the folder takes no file and the
// file may not be rewritten, or the
// disk is full for a moment: here a file size limit of 512 bytes), then the cause goes away:
// the next rest, with nothing new since, writes the sound off. A helper takes the cause away
// between the two rests, and the program waits for it: its shots there go into named pipes,
// which block until the helper reads them. Without the helper no rest writes at all.
TEST(AutosaveMemory, ARestAfterAFailedSaveWritesWhatThatSaveCouldNot) {
  struct Case {
    const char* failure;
    std::string before;  // makes the saves fail
    std::string lift;    // makes them work again
    bool asOrdinaryUser;
  };
  const Case cases[] = {
      {"a read-only file in a read-only folder", "chmod 444 zarvok.usr; chmod 555 .;",
       "chmod 777 .; chmod 666 zarvok.usr", true},
      // $$ is the shell, which becomes the runner with exec.
      {"a full disk", "set -o posix; trap '' XFSZ; ulimit -S -f 1;",
       "prlimit --pid $$ --fsize=unlimited", false},
  };
  const std::string file = PlainPlayerFile() + UnsavedTail;
  for (const Case& c : cases) {
    for (const bool lifted : {true, false}) {
      SCOPED_TRACE(std::string(c.failure) + (lifted ? ", then lifted" : ", for good"));
      std::string setup =
          "mkdir pipes; mkfifo pipes/failed.png pipes/lifted.png; chmod -R 777 pipes;" + c.before +
          "(timeout 120 cat pipes/failed.png >/dev/null;" +
          (lifted ? c.lift : std::string("true")) +
          "; timeout 120 cat pipes/lifted.png >/dev/null) & exec";
      const std::string script = AtMainScreen + ToggleSound +
                                 "shot pipes/failed.png\nshot pipes/lifted.png\n" + CreditsAndBack +
                                 "wait 1000\n";
      RunOptions options{.files = {{PlayerFile, file}}};
      options.shellPrefix = c.asOrdinaryUser ? AsOrdinaryUser(setup) : setup;
      const ScriptRun run = RunScript(script, options);
      std::system(("chmod -R u+rwX '" + run.dir + "'").c_str());
      EXPECT_EQ(run.exitCode, 0) << run.err;
      const std::string kept = run.File(PlayerFile);
      if (!lifted) {
        EXPECT_EQ(kept, file) << "a rest wrote the file although every save failed";
        continue;
      }
      ASSERT_EQ(kept.size(), static_cast<std::size_t>(PlayerFileBytes)) << "no rest wrote the file";
      EXPECT_EQ(ByteAt(kept, 1, Field::Sound), 0);
    }
  }
}
