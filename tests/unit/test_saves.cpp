// How the game's files are saved, seen from outside: one finished game in the Hall of Fame once,
// two games saving in one folder, things found under the names a save writes, and the player's
// own setup of the files (links, permissions, a folder that takes no new file).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/score_file_bytes.h"
#include "support/script_run.h"
#include "support/whole_game.h"
#include "support/work_folder.h"

namespace Field = PlayerFileOffset;

namespace {
const std::string PlayerFile = "zarvok.usr";
const std::string HighScores = "zarvok.hgh";

// The high-score file after NearlyWonGame's one win (seat 1, the computer, races off).
std::string OneWin() {
  return ScoreRecord("Ann", -5, 1, 0) + ScoreRecord("", -10, 0, 0, 0) +
         ScoreRecord("", -10, 0, 0, 0) + ScoreRecord("", -10, 0, 0, 0) +
         ScoreRecord("", -10, 0, 0, 0);
}

std::string Shell(const std::string& command) {
  std::string out;
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    ::pclose(p);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// What is under a name in the run's folder: "file", "link to X", "pipe", "folder" or "none".
std::string Kind(const ScriptRun& run, const std::string& name) {
  struct stat info;
  const std::string path = run.dir + "/" + name;
  if (::lstat(path.c_str(), &info) != 0) return "none";
  if (S_ISLNK(info.st_mode)) {
    char text[512];
    const ssize_t length = ::readlink(path.c_str(), text, sizeof text);
    return "link to " + std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
  }
  if (S_ISFIFO(info.st_mode)) return "pipe";
  if (S_ISDIR(info.st_mode)) return "folder";
  return "file";
}

std::string ModeAndOwner(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return "missing";
  char text[64];
  std::snprintf(text, sizeof text, "mode %o, owner %u:%u", info.st_mode & 07777,
                static_cast<unsigned>(info.st_uid), static_cast<unsigned>(info.st_gid));
  return text;
}
}  // namespace

// A win is entered once: whether the program is closed at the Hall of Fame, at the options
// screen after it, or stops there (a kill: the script used up), the player file then holds no
// game, so the next start cannot play the same game to the same end again. The same start,
// die click and end, three times over.
TEST(Saves, AWinEntersTheHallOfFameOnceHoweverTheProgramEndsAfterIt) {
  struct Case {
    const char* what;
    std::string end;
  };
  const Case cases[] = {
      {"closed at the Hall of Fame", "close\n"},
      {"closed at the options screen after it", "click 370 164\nwait 3000\nclose\n"},
      {"stopped at the Hall of Fame", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> files = {{PlayerFile, NearlyWonGame()}};
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      // The die click, then only as long as the saved game needs to its end.
      const ScriptRun run =
          RunScript(AtMainScreen + "clickhere\nwait 20000\n" + c.end, {.files = files});
      EXPECT_EQ(run.exitCode, c.end.empty() ? 0 : 1) << run.err;
      EXPECT_EQ(run.File(HighScores), OneWin());
      const std::string saved = run.File(PlayerFile);
      ASSERT_EQ(saved.size(), static_cast<std::size_t>(PlayerFileBytes));
      EXPECT_EQ(ByteAt(saved, 1, Field::CurrentPlayer), 0);
      files = {{PlayerFile, saved}, {HighScores, run.File(HighScores)}};
    }
  }
}

// Two games started in one folder save into the same file: every version of it that a reader
// can find there is a whole file of 792 bytes that the game loads, and no new file is left.
TEST(Saves, TwoGamesInOneFolderNeverTearTheFile) {
  // The folder with the player file (a start that ends at once leaves it as it was).
  const ScriptRun folder =
      RunScript("", {.files = {{PlayerFile, GamePlayerFile({.seats = "HCCC"})}}});
  const std::string dir = folder.dir;
  // Each game is played with the human seat, saving after every move of it.
  WorkFolder::Write(dir + "/play.zs", PlayingScript(400) + "close\n");
  std::atomic<int> running{2};
  // Each side plays four games one after another, from the file as the other left it.
  auto game = [&](int side) {
    for (int seed = side; seed <= 8; seed += 2) {
      const std::string command = "cd '" + dir + "' && " + ZARVOK_SCRIPT_BIN + " --seed " +
                                  std::to_string(seed) + " play.zs >> out" + std::to_string(side) +
                                  ".txt 2>&1";
      std::system(command.c_str());
    }
    --running;
  };
  std::thread first(game, 1), second(game, 2);
  std::set<std::string> versions;
  std::set<std::size_t> sizes;
  long reads = 0;
  while (running > 0) {
    const int fd = ::open((dir + "/" + PlayerFile).c_str(), O_RDONLY);
    std::string bytes;
    if (fd >= 0) {
      char buffer[2048];
      ssize_t got;
      while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
      ::close(fd);
    }
    ++reads;
    sizes.insert(fd >= 0 ? bytes.size() : 0);
    if (bytes.size() == static_cast<std::size_t>(PlayerFileBytes) && versions.size() < 2000)
      versions.insert(bytes);
  }
  first.join();
  second.join();
  EXPECT_EQ(sizes, std::set<std::size_t>{static_cast<std::size_t>(PlayerFileBytes)})
      << "in " << reads << " reads";
  EXPECT_GT(versions.size(), 20u) << "the games saved too seldom to show anything";
  for (const char* name : {"out1.txt", "out2.txt"})
    EXPECT_EQ(WorkFolder::Read(dir + "/" + std::string(name)).find("error"), std::string::npos)
        << name;
  EXPECT_EQ(WorkFolder::LeftBeside(dir + "/" + PlayerFile), std::vector<std::string>{});
  // Some of the versions seen, each loaded and saved again by the game.
  int tried = 0;
  for (const std::string& version : versions) {
    if (++tried > 8) break;
    const ScriptRun run = RunScript(ContinueAndQuit, {.files = {{PlayerFile, version}}});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "Zarvok V2.0\n");
    EXPECT_EQ(run.File(PlayerFile).size(), static_cast<std::size_t>(PlayerFileBytes));
  }
}

// Nothing found under a name a save writes its new file under is used: not a pipe (no wait for
// ever), not a link (the file it leads to keeps its bytes), not a folder (the save is still
// made), neither at the name of earlier versions nor at the names the program tries itself (the
// file's name, the program's process number and a count). The save is made all the same.
TEST(Saves, NothingUnderTheNameOfANewFileIsUsed) {
  const std::string plain = PlainPlayerFile();
  const std::string old = plain + "old tail";
  struct Case {
    const char* what;
    std::string setup;
    std::vector<std::pair<std::string, std::string>> left;  // name, kind afterwards
  };
  // Traps at the first names the program tries for either file: the runner takes over the
  // shell's process number.
  // The player file's traps cover its first save's names; the high-score file's also those of
  // its save after the saves of a game.
  std::string traps;
  for (const auto& [file, last] : {std::pair{PlayerFile, 45}, std::pair{HighScores, 60}})
    traps += "for n in $(seq 0 3 " + std::to_string(last) + "); do mkfifo " + file +
             ".$$.$n; ln -s victim " + file + ".$$.$((n+1)); mkdir " + file +
             ".$$.$((n+2)); done; ";
  const Case cases[] = {
      {"a pipe at the old name", "mkfifo zarvok.usr.new; timeout 60", {{"zarvok.usr.new", "pipe"}}},
      {"a link at the old name",
       "ln -s victim zarvok.usr.new; timeout 60",
       {{"zarvok.usr.new", "link to victim"}}},
      {"a folder at the old name",
       "mkdir zarvok.usr.new; timeout 60",
       {{"zarvok.usr.new", "folder"}}},
      {"pipes, links and folders at the names it tries", traps + "exec", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options{.files = {{PlayerFile, old}, {"victim", "not a save"}}};
    options.shellPrefix = c.setup;
    const ScriptRun run = RunScript(ContinueAndQuit, options);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "Zarvok V2.0\n");
    EXPECT_EQ(FileDifference(run.File(PlayerFile), plain), "");
    EXPECT_EQ(Kind(run, PlayerFile), "file");
    EXPECT_EQ(run.File("victim"), "not a save");
    for (const auto& [name, kind] : c.left) EXPECT_EQ(Kind(run, name), kind) << name;
    if (c.left.empty()) {
      // Every trap still there as it was, no other name left beside the file.
      const std::vector<std::string> beside = WorkFolder::LeftBeside(run.dir + "/" + PlayerFile);
      EXPECT_EQ(beside.size(), 48u) << "the traps and nothing else";
      for (const std::string& name : beside) EXPECT_NE(Kind(run, name), "file") << name;
    }
  }
  // The same for the high-score file, written at the end of a game.
  RunOptions options{.files = {{PlayerFile, NearlyWonGame()}, {"victim", "not a save"}}};
  options.shellPrefix = traps + "exec";
  const ScriptRun run = RunScript(PlayToTheEnd + LeaveTheEnd + "close\n", options);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.File(HighScores), OneWin());
  EXPECT_EQ(Kind(run, HighScores), "file");
  EXPECT_EQ(run.File("victim"), "not a save");
  for (const std::string& name : WorkFolder::LeftBeside(run.dir + "/" + HighScores))
    EXPECT_NE(Kind(run, name), "file") << name;
}

// The player's own setup of a file is kept by a save: a link stays a link and the file it leads
// to gets the new contents (the new file made beside that one); the file's permission bits (and
// its owner, where the program may give it one) stay; in a folder that takes no new file, a file
// that may be written is rewritten in place.
TEST(Saves, ThePlayersOwnSetupOfAFileSurvivesASave) {
  const std::string plain = PlainPlayerFile();
  const std::string old = plain + "old tail";
  const bool root = ::geteuid() == 0;
  struct Case {
    const char* what;
    std::string setup;
    bool ordinaryUser;
    std::string where;  // where the saved contents lie
    std::string kind;   // what is under the player file's name afterwards
    std::string modeAndOwner;
  };
  const std::string self = std::to_string(::geteuid()) + ":" + std::to_string(::getegid());
  const Case cases[] = {
      {"a link into another folder",
       "mkdir sync; mv zarvok.usr sync/mine.usr; ln -s sync/mine.usr zarvok.usr;", false,
       "sync/mine.usr", "link to sync/mine.usr", "mode 644, owner " + self},
      {"a link to a link",
       "mkdir sync; mv zarvok.usr sync/mine.usr; ln -s mine.usr sync/link; ln -s sync/link "
       "zarvok.usr;",
       false, "sync/mine.usr", "link to sync/link", "mode 644, owner " + self},
      {"a file of mode 600", "chmod 600 zarvok.usr;", false, "zarvok.usr", "file",
       "mode 600, owner " + self},
      {"a file of mode 664, the program's mask 077", "chmod 664 zarvok.usr; umask 077;", false,
       "zarvok.usr", "file", "mode 664, owner " + self},
      {"a file of mode 640 of another owner",
       root ? "chown 65534:65534 zarvok.usr; chmod 640 zarvok.usr;" : "chmod 640 zarvok.usr;",
       false, "zarvok.usr", "file",
       root ? "mode 640, owner 65534:65534" : "mode 640, owner " + self},
      // The program's user may not give the file back to its owner, but to its group.
      {"a file of another owner's group, written by a member of it",
       root ? "chown 0:100 zarvok.usr; chmod 664 zarvok.usr; chmod 777 .; "
              "setpriv --reuid=65534 --regid=65534 --groups=100"
            : "chmod 664 zarvok.usr;",
       false, "zarvok.usr", "file", root ? "mode 664, owner 65534:100" : "mode 664, owner " + self},
      {"another user's writable file in a shared folder that keeps each user's files (sticky)",
       "chmod 666 zarvok.usr; chmod 1777 .;", true, "zarvok.usr", "file",
       root ? "mode 666, owner 0:0" : "mode 666, owner " + self},
      {"a writable file in a folder the player may not write", "chmod 666 zarvok.usr; chmod 555 .;",
       true, "zarvok.usr", "file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options{.files = {{PlayerFile, old}}};
    options.shellPrefix = "umask 022; " + (c.ordinaryUser ? AsOrdinaryUser(c.setup) : c.setup);
    const ScriptRun run = RunScript(ContinueAndQuit, options);
    std::system(("chmod -R u+rwX '" + run.dir + "'").c_str());
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "Zarvok V2.0\n");
    EXPECT_EQ(Kind(run, PlayerFile), c.kind);
    EXPECT_EQ(FileDifference(run.File(c.where), plain), "");
    if (!c.modeAndOwner.empty()) {
      EXPECT_EQ(ModeAndOwner(run.dir + "/" + c.where), c.modeAndOwner);
    }
    const std::string folder = run.dir + "/" + c.where.substr(0, c.where.rfind('/') + 1);
    EXPECT_EQ(Shell("ls -A '" + folder + "' | grep -c '\\.usr\\.'"), "0") << "a new file left";
  }
  // The high-score file as a link, written at the end of a game.
  const std::string empty = ScoreRecord("", -10, 0, 0, 0);
  RunOptions options{
      .files = {{PlayerFile, NearlyWonGame()}, {"scores", empty + empty + empty + empty + empty}}};
  options.shellPrefix =
      "mkdir sync; mv scores sync/; chmod 600 sync/scores; ln -s sync/scores zarvok.hgh;";
  const ScriptRun run = RunScript(PlayToTheEnd + LeaveTheEnd + "close\n", options);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(Kind(run, HighScores), "link to sync/scores");
  EXPECT_EQ(run.File("sync/scores"), OneWin());
  EXPECT_EQ(ModeAndOwner(run.dir + "/sync/scores"), "mode 600, owner " + self);
}
