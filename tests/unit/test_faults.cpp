// Faults from outside met by the whole program in its files: damaged, missing and unwritable
// files of both kinds, a full disk, and no display (the files left alone).
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/score_file_bytes.h"
#include "support/script_run.h"
#include "support/whole_game.h"

namespace Field = PlayerFileOffset;

namespace {
const std::string PlayerFile = "zarvok.usr";
const std::string HighScores = "zarvok.hgh";

// ---- Files and folders -------------------------------------------------------------------

// Five winners with different totals, best first.
const std::string FiveWinners = ScoreRecord("Carla", 9, 4, 0) + ScoreRecord("Bob", 7, 2, 1) +
                                ScoreRecord("Dora", 5, 3, 1) + ScoreRecord("Ed", 3, 1, 1) +
                                ScoreRecord("Flo", 1, 2, 0);

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(generator() & 0xFF);
  return bytes;
}

// Names in the folder that begin with a game file's name and go on: a save left half-way
// (besides the one left there by the case itself).
std::vector<std::string> LeftOvers(const std::string& dir, const std::string& planted = "") {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(d)) {
      const std::string name = entry->d_name;
      for (const std::string& file : {PlayerFile, HighScores})
        if (name.size() > file.size() && name.compare(0, file.size() + 1, file + ".") == 0 &&
            name != planted)
          names.push_back(name);
    }
    ::closedir(d);
  }
  return names;
}

// ---- Scripts -----------------------------------------------------------------------------

const std::string FirstRunAndQuit = "wait 3000\n" + OptionsOk + ChooseContinue + ConfirmQuit;
const std::string PlayToTheEndAndClose = PlayToTheEnd + LeaveTheEnd + "close\n";

// ---- What a run left ----------------------------------------------------------------------

// "" when the file is as expected, else what is wrong with it.
using FileCheck = std::function<std::string(const ScriptRun&, const std::string& name)>;

FileCheck Exactly(const std::string& expected) {
  return [expected](const ScriptRun& run, const std::string& name) {
    if (!run.HasFile(name)) return std::string("missing");
    return FileDifference(run.File(name), expected);
  };
}
FileCheck Absent() {
  return [](const ScriptRun& run, const std::string& name) {
    return run.HasFile(name) ? std::string("there") : std::string();
  };
}
// A whole player file saved after the end of a game: no game in progress.
FileCheck SavedWithoutGame() {
  return [](const ScriptRun& run, const std::string& name) {
    const std::string file = run.File(name);
    if (file.size() != PlayerFileBytes) return "size " + std::to_string(file.size());
    return ByteAt(file, 1, Field::CurrentPlayer) == 0 ? std::string()
                                                      : std::string("a game in progress");
  };
}
// A folder of that name, still there.
FileCheck StillAFolder() {
  return [](const ScriptRun& run, const std::string& name) {
    return ::access((run.dir + "/" + name + "/.").c_str(), F_OK) == 0 ? std::string()
                                                                      : std::string("gone");
  };
}

struct FileFault {
  const char* what;
  std::map<std::string, std::string> files;  // put into the folder first
  std::string setup;                         // shell commands in the folder, as root
  bool ordinaryUser;                         // the program runs as an ordinary user
  std::string script;
  int exitCode;
  std::string out;
  FileCheck playerFile, highScores;
  std::string planted = "";  // a file of the case that looks like a save left half-way
};

void ExpectOutcome(const FileFault& c, const ScriptRun& run) {
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(c.playerFile(run, PlayerFile), "") << PlayerFile;
  EXPECT_EQ(c.highScores(run, HighScores), "") << HighScores;
  EXPECT_EQ(LeftOvers(run.dir, c.planted), std::vector<std::string>{});
  if (!c.planted.empty()) {
    EXPECT_EQ(run.File(c.planted), c.files.at(c.planted));
  }
}

ScriptRun RunFault(const FileFault& c) {
  RunOptions options;
  options.files = c.files;
  options.shellPrefix = c.ordinaryUser ? AsOrdinaryUser(c.setup) : c.setup;
  ScriptRun run = RunScript(c.script, options);
  // Give the folder back to the test (and to the clean-up) whatever the case did to it.
  std::system(("chmod -R u+rwX '" + run.dir + "'").c_str());
  return run;
}
}  // namespace

// Every file fault ends in a defined way, and whatever was saved before survives it byte for
// byte: a save is either whole or not made, and leaves no half-written file behind.
TEST(Faults, FileFaultsOfBothFilesEndAsDefinedAndLoseNothing) {
  const std::string plain = PlainPlayerFile();
  const std::string game = NearlyWonGame();
  const std::string oldScores = FiveWinners;
  const std::string bye = "Zarvok V2.0\n", error100 = "\nRuntime error 100\n",
                    error101 = "\nRuntime error 101\n";
  // The winner of NearlyWonGame as the file records it: seat 1, the computer, races off.
  const std::string winnerOnly = ScoreRecord("Ann", -5, 1, 0) + ScoreRecord("", -10, 0, 0, 0) +
                                 ScoreRecord("", -10, 0, 0, 0) + ScoreRecord("", -10, 0, 0, 0) +
                                 ScoreRecord("", -10, 0, 0, 0);
  // A save that cannot be written whole: the folder lies on a disk with no room left.
  const std::string fullDisk = OnAFullDisk({"tones.txt"});

  // clang-format off
  const FileFault cases[] = {
      // The player file.
      {"player file unreadable: the first-run defaults, nothing saved", {{PlayerFile, plain}},
       "chmod 000 zarvok.usr;", true, FirstRunAndQuit, 1, bye, Exactly(plain), Absent()},
      {"player file missing and the folder read-only: nothing created", {},
       "chmod 555 .;", true, FirstRunAndQuit, 1, bye, Absent(), Absent()},
      {"a folder in the player file's place: the first-run defaults, nothing saved", {},
       "mkdir zarvok.usr;", false, FirstRunAndQuit, 1, bye, StillAFolder(), Absent()},
      {"disk full while saving the player file", {{PlayerFile, plain + "old tail"}},
       fullDisk, false, ContinueAndQuit, 101, error101,
       Exactly(plain + "old tail"), Absent()},
      // The name an earlier version wrote its new file under is nothing of this one's.
      {"a half-written player file left by an earlier version: the save is made, it stays",
       {{PlayerFile, plain + "old tail"}, {PlayerFile + ".new", "half a save"}},
       "", false, ContinueAndQuit, 1, bye, Exactly(plain), Absent(), PlayerFile + ".new"},

      // The high-score file, met at the end of a game (read, ranked, written back).
      {"high-score file missing: made with the winner", {{PlayerFile, game}},
       "", false, PlayToTheEndAndClose, 1, bye, SavedWithoutGame(), Exactly(winnerOnly)},
      {"high-score file empty", {{PlayerFile, game}, {HighScores, ""}},
       "", false, PlayToTheEnd, 100, error100, Exactly(game), Exactly("")},
      {"high-score file cut in its first record",
       {{PlayerFile, game}, {HighScores, oldScores.substr(0, 15)}},
       "", false, PlayToTheEnd, 100, error100, Exactly(game), Exactly(oldScores.substr(0, 15))},
      {"high-score file of one record",
       {{PlayerFile, game}, {HighScores, oldScores.substr(0, 16)}},
       "", false, PlayToTheEnd, 100, error100, Exactly(game), Exactly(oldScores.substr(0, 16))},
      {"high-score file one byte short",
       {{PlayerFile, game}, {HighScores, oldScores.substr(0, 79)}},
       "", false, PlayToTheEnd, 100, error100, Exactly(game), Exactly(oldScores.substr(0, 79))},
      // The winner's "N/A" ranks below all five: the first 80 bytes come back as they were.
      {"high-score file too long: its first five records",
       {{PlayerFile, game}, {HighScores, oldScores + "trailing bytes"}},
       "", false, PlayToTheEndAndClose, 1, bye, SavedWithoutGame(), Exactly(oldScores)},
      {"high-score file read-only: not written, the game goes on",
       {{PlayerFile, game}, {HighScores, oldScores}}, "chmod 666 zarvok.usr; chmod 444 zarvok.hgh;",
       true, PlayToTheEndAndClose, 1, bye, SavedWithoutGame(), Exactly(oldScores)},
      {"high-score file unreadable: not read, not written",
       {{PlayerFile, game}, {HighScores, oldScores}}, "chmod 666 zarvok.usr; chmod 000 zarvok.hgh;",
       true, PlayToTheEndAndClose, 1, bye, SavedWithoutGame(), Exactly(oldScores)},
      {"folder read-only: neither file written", {{PlayerFile, game}, {HighScores, oldScores}},
       "chmod 555 .;", true, PlayToTheEndAndClose, 1, bye, Exactly(game), Exactly(oldScores)},
      {"a folder in the high-score file's place", {{PlayerFile, game}},
       "mkdir zarvok.hgh;", false, PlayToTheEndAndClose, 1, bye, SavedWithoutGame(),
       StillAFolder()},
      // The game in progress is not saved either: the program stops before the player file.
      {"disk full while saving the high-score file", {{PlayerFile, game}, {HighScores, oldScores}},
       fullDisk, false, PlayToTheEnd, 101, error101, Exactly(game),
       Exactly(oldScores)},
  };
  // clang-format on
  for (const FileFault& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectOutcome(c, RunFault(c));
  }
}

// Damaged contents of the player file: the game starts and saves; the fields it cannot use
// take sound values once, and from then on the file is kept byte for byte. The bytes the
// program never interprets come through as they were.
TEST(Faults, DamagedPlayerFilesAreRepairedOnceAndThenKept) {
  struct Case {
    const char* what;
    std::string file;
  };
  const Case cases[] = {
      {"random bytes", RandomBytes(PlayerFileBytes, 1993)},
      {"every byte 0xFF", std::string(PlayerFileBytes, '\xFF')},
      {"every byte 0x00", std::string(PlayerFileBytes, '\0')},
  };
  std::vector<std::pair<int, int>> carried;  // (seat, offset)
  for (int seat = 1; seat <= 4; ++seat) {
    for (int offset : {1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 23, 87}) carried.emplace_back(seat, offset);
    for (int offset = 95; offset < RecordBytes; ++offset) carried.emplace_back(seat, offset);
    if (seat > 1)  // the settings bytes of the other records
      for (int offset = 88; offset <= 94; ++offset) carried.emplace_back(seat, offset);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptRun first = RunScript(ContinueAndQuit, {.files = {{PlayerFile, c.file}}});
    EXPECT_EQ(first.exitCode, 1) << first.err;
    EXPECT_EQ(first.out, "Zarvok V2.0\n");
    const std::string repaired = first.File(PlayerFile);
    ASSERT_EQ(repaired.size(), static_cast<std::size_t>(PlayerFileBytes));
    for (const auto& [seat, offset] : carried)
      EXPECT_EQ(ByteAt(repaired, seat, offset), ByteAt(c.file, seat, offset))
          << "seat " << seat << ", byte " << offset;

    const ScriptRun second = RunScript(ContinueAndQuit, {.files = {{PlayerFile, repaired}}});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(FileDifference(second.File(PlayerFile), repaired), "");
  }
}

// Damaged contents of the high-score file at the end of a game: the table is shown, ranked
// and written back whole; every entry written is the winner's or one read from the file (a
// name length above nine cut to nine).
TEST(Faults, DamagedHighScoreFilesAreRankedAndWrittenBackWhole) {
  struct Case {
    const char* what;
    std::string file;
    std::string expected;  // "" when only the rule above can be checked
  };
  // -1 wins beat the winner's "N/A": the file comes back with the name lengths cut.
  std::string cut;
  for (int i = 0; i < 5; ++i) cut += '\x09' + std::string(15, '\xFF');
  const Case cases[] = {
      {"random bytes", RandomBytes(80, 2024), ""},
      {"every byte 0xFF", std::string(80, '\xFF'), cut},
      // Five entries with 0 wins, which rank above "N/A": nothing changes.
      {"every byte 0x00", std::string(80, '\0'), std::string(80, '\0')},
  };
  const std::string winner = ScoreRecord("Ann", -5, 1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptRun run = RunScript(
        PlayToTheEndAndClose, {.files = {{PlayerFile, NearlyWonGame()}, {HighScores, c.file}}});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "Zarvok V2.0\n");
    EXPECT_EQ(SavedWithoutGame()(run, PlayerFile), "");
    const std::string saved = run.File(HighScores);
    ASSERT_EQ(saved.size(), 80u);
    if (!c.expected.empty()) {
      EXPECT_EQ(saved, c.expected);
    }
    std::vector<std::string> known{winner};
    for (int i = 0; i < 5; ++i) {
      std::string entry = c.file.substr(16 * i, 16);
      if (static_cast<uint8_t>(entry[0]) > 9) entry[0] = 9;
      known.push_back(entry);
    }
    for (int i = 0; i < 5; ++i) {
      const std::string entry = saved.substr(16 * i, 16);
      EXPECT_NE(std::find(known.begin(), known.end(), entry), known.end()) << "place " << i + 1;
    }
  }
}

// Without a display the program ends before it touches a file.
TEST(Faults, NoDisplayEndsWithInitEgaVgaAndLeavesTheFilesAlone) {
  const std::string file = PlainPlayerFile() + UnsavedTail;
  const ScriptRun run =
      RunScript(ContinueAndQuit, {.runnerOptions = {"--no-display"},
                                  .files = {{PlayerFile, file}, {HighScores, FiveWinners}}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Init EGA/VGA\n");
  EXPECT_EQ(run.File(PlayerFile), file);
  EXPECT_EQ(run.File(HighScores), FiveWinners);
  EXPECT_EQ(LeftOvers(run.dir), std::vector<std::string>{});
}
