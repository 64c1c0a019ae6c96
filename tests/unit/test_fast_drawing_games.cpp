// Whole scripted sessions played twice by the script runner, on the fast drawing paths and with
// ZARVOK_PIXEL_PATH=1 on the general one: every screen shot, the tone log and every file left
// must be the same bytes. The sessions go through every screen of the game: the first start
// with its welcome window (dragged) and options screen, the start-up choice, the main screen,
// every dialog, the help pages, the credits and quit window, games with humans (car picks,
// corner and middle choices), drag races, free rides and the Hall of Fame. The game of a human
// against one computer also keeps the screen before every pause (--frames): every round of its
// races, with the empty seats that do not race (a whole computer game's frames take minutes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/script_run.h"
#include "support/settings_support.h"
#include "support/whole_game.h"

namespace {

// Each step of a session followed by a shot of the screen it leaves.
std::string WithShots(const std::vector<std::string>& steps) {
  std::string script;
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const std::string number = std::to_string(10000 + n).substr(1);
    script += steps[n] + "shot s" + number + ".png\n";
  }
  return script;
}

std::vector<std::string> Repeated(const std::string& step, int times) {
  return std::vector<std::string>(times, step);
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const std::string Wait = "wait 1500\n";

std::string FirstStart() {
  return WithShots(Joined({
      {"wait 3000\n"},  // the welcome window
      {"move 320 200\nrpress\nwait 20\nmove 260 150\nwait 20\nmove 200 120\nwait "
       "20\nrrelease\nwait 500\n"},
      Repeated("clickhere\nwait 500\n", 3),
      {"type Bo\nwait 200\n", "key enter\nwait 500\n", OptionsOk, "wait 1000\n", ChooseContinue},
      {"close\n"},
  }));
}

std::string DialogTour() {
  const std::vector<std::string> help = Joined({{Click(69, 402) + Wait},
                                                Repeated(Click(286, 370) + "wait 500\n", 7),
                                                Repeated(Click(453, 370) + "wait 500\n", 2),
                                                {Click(578, 370) + Wait}});
  return WithShots(Joined({
      {"wait 100\n", ChooseContinue},
      // Mouse control: steps and OK; computer delay: arrows and OK; the sound switch twice.
      {Click(30, 359) + Wait, Click(226, 198), Click(142, 266), Click(272, 269) + Wait},
      {Click(69, 359) + Wait, Click(226, 198), Click(142, 198), Click(142, 198),
       Click(272, 269) + Wait},
      {Click(30, 395) + Wait, Click(240, 188), Click(272, 188) + Wait},
      {Click(30, 395) + Wait, Click(240, 188), Click(272, 188) + Wait},
      // The credits, the Hall of Fame and the help pages both ways.
      {Click(30, 421) + Wait, "clickhere\n" + Wait},
      {Click(30, 451) + Wait, "clickhere\n" + Wait},
      help,
      // The quit window, answered where the pointer is put.
      {Click(69, 446) + Wait, "clickhere\n" + Wait},
  }));
}

std::string PlayedGame(int clicks) {
  return WithShots(Joined({{StartUpScript(), Click(50, 310)},
                           Repeated("clickhere\n", clicks),
                           {OptionsOk, "wait 3000\nclose\n"}}));
}

struct Session {
  const char* name;
  long long seed;
  std::string script;
  std::map<std::string, std::string> files;
  int distinctScreens;      // at least this many different shots
  bool everyPause = false;  // the screen before every pause compared too
};

void PrintTo(const Session& s, std::ostream* out) { *out << s.name << ", seed " << s.seed; }

std::vector<Session> Sessions() {
  const auto game = [](const char* seats, bool dragRace, uint8_t delay) {
    return std::map<std::string, std::string>{
        {"zarvok.usr", GamePlayerFile({.seats = seats, .dragRace = dragRace, .delay = delay})}};
  };
  return {
      {"FirstStart", 3, FirstStart(), {}, 4},
      {"DialogsHelpCreditsAndQuit", 5, DialogTour(), {{"zarvok.usr", PlainPlayerFile()}}, 20},
      {"HumansAgainstComputers", 11, PlayedGame(400), game("HCHC", true, 1), 40},
      {"HumanAgainstOneComputer", 17, PlayedGame(300), game("HEEC", true, 2), 200, true},
      {"ComputersWithoutRaces", 23, PlayedGame(40), game("CECC", false, 3), 3},
      {"ComputersRacing", 29, PlayedGame(150), game("CCCC", true, 15), 3},
  };
}

// The files a run left in its folder and the folders in it, by their path in it.
std::map<std::string, std::string> FilesOf(const ScriptRun& run) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(run.dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[std::filesystem::relative(entry.path(), run.dir).string()] = bytes.str();
  }
  return files;
}

class FastDrawingGames : public testing::TestWithParam<Session> {};

TEST_P(FastDrawingGames, EveryShotToneAndFileMatchesTheGeneralPath) {
  const Session& s = GetParam();
  RunOptions options{.seed = s.seed, .files = s.files};
  if (s.everyPause) options.runnerOptions = {"--frames", "frames"};
  options.shellPrefix = "ZARVOK_PIXEL_PATH=0";
  const ScriptRun fast = RunScript(s.script, options);
  options.shellPrefix = "ZARVOK_PIXEL_PATH=1";
  const ScriptRun general = RunScript(s.script, options);

  EXPECT_EQ(fast.exitCode, general.exitCode);
  EXPECT_EQ(fast.out, general.out);
  EXPECT_TRUE(fast.err.empty()) << fast.err;
  const auto fastFiles = FilesOf(fast), generalFiles = FilesOf(general);
  std::set<std::string> names, shots;
  for (const auto& [name, bytes] : generalFiles) names.insert(name);
  for (const auto& [name, bytes] : fastFiles) {
    EXPECT_TRUE(names.count(name)) << name << " only on the fast path";
    if (name.ends_with(".png")) shots.insert(bytes);
  }
  for (const auto& [name, bytes] : generalFiles) {
    const auto found = fastFiles.find(name);
    if (found == fastFiles.end()) {
      ADD_FAILURE() << name << " only on the general path";
      continue;
    }
    EXPECT_TRUE(found->second == bytes) << name << " differs";
  }
  EXPECT_TRUE(fastFiles.count("tones.txt"));
  if (s.everyPause) {
    EXPECT_TRUE(fastFiles.count("frames/00000.png")) << "no frames kept";
  }
  EXPECT_GE(static_cast<int>(shots.size()), s.distinctScreens) << "too few different screens";
}

// Each of the two ways the general path differs, alone: the general write path with the
// shortcuts, and every part drawn as the original drew it on the fast write paths.
TEST_P(FastDrawingGames, EachWayOfTheGeneralPathAloneMatchesTheFastPath) {
  const Session& s = GetParam();
  RunOptions options{.seed = s.seed, .files = s.files};
  if (s.everyPause) options.runnerOptions = {"--frames", "frames"};
  options.shellPrefix = "ZARVOK_PIXEL_PATH=0";
  const auto fast = FilesOf(RunScript(s.script, options));
  ASSERT_TRUE(fast.count("tones.txt"));
  for (const char* way : {"writes", "parts"}) {
    options.shellPrefix = std::string("ZARVOK_PIXEL_PATH=") + way;
    const ScriptRun run = RunScript(s.script, options);
    EXPECT_TRUE(run.err.empty()) << way << ": " << run.err;
    const auto files = FilesOf(run);
    EXPECT_EQ(files.size(), fast.size()) << way;
    for (const auto& [name, bytes] : fast) {
      const auto found = files.find(name);
      EXPECT_TRUE(found != files.end() && found->second == bytes)
          << way << ": " << name << " differs";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, FastDrawingGames, testing::ValuesIn(Sessions()),
                         [](const testing::TestParamInfo<Session>& session) {
                           return session.param.name;
                         });

}  // namespace
