// zarvok-monkey: a seeded stream of random input into the whole program, headless.
//
//   zarvok-monkey [--minutes M] [--seed N] [--run-minutes R]
//
// Runs the program again and again in one folder until M virtual minutes (default 60) have
// passed: starts without files (first run), with the files the previous run left (its saved
// game, if any), with a saved game in progress and with plain files (fresh start); the
// "DRAG RACE" option is on in every file written. Each run takes random clicks (anywhere and
// on buttons), right-button drags, keypad keys and typed keys for up to R virtual minutes
// (default 20), then finds its way back to the main screen and quits through the quit button.
// Checked all along: no crash or sanitizer report, no stretch of more than a virtual minute
// without an input poll, a sound window stack and sound cars, and, whenever the main screen is
// back on top, its fixed panels exactly as on a fresh main screen.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "game/game_state.h"
#include "game/turns.h"
#include "soak/monkey.h"
#include "soak/robot.h"
#include "support/player_file_bytes.h"

namespace {
// The files the runs start with.

enum class Start { FirstRun, Carried, SavedGame, Fresh };
const char* StartName(Start start) {
  switch (start) {
    case Start::FirstRun:
      return "first run";
    case Start::Carried:
      return "files of the run before";
    case Start::SavedGame:
      return "saved game";
    default:
      return "fresh start";
  }
}

// Player 1 (a person) to roll in a game under way: cars out on the track, at home, in the
// middle, some race wins.
std::string SavedGameFile() {
  std::string file = PlainPlayerFile("Ann");
  PutByte(file, 1, PlayerFileOffset::CurrentPlayer, 1);
  const int16_t positions[4][4] = {{12, 2, 3, 69}, {30, 2, 3, 4}, {1, 40, 3, 4}, {1, 2, 72, 4}};
  for (int s = 1; s <= SeatCount; ++s)
    for (int k = 1; k <= CarsPerSeat; ++k) PutCarPosition(file, k, s, positions[s - 1][k - 1]);
  PutInt16(file, 2, PlayerFileOffset::RaceWins, 2);
  PutInt16(file, 1, PlayerFileOffset::RaceWins + 2, 1);
  return file;
}

void PrepareFiles(const std::string& folder, Start start) {
  if (start == Start::FirstRun) {
    std::remove((folder + "/zarvok.usr").c_str());
    std::remove((folder + "/zarvok.hgh").c_str());
  } else if (start == Start::SavedGame) {
    WriteFile(folder + "/zarvok.usr", SavedGameFile());
  } else if (start == Start::Fresh) {
    WriteFile(folder + "/zarvok.usr", PlainPlayerFile("Ann"));
  }
}

std::string Minutes(uint64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(ms) / 60000.0);
  return text;
}

int Usage() {
  std::fprintf(stderr, "usage: zarvok-monkey [--minutes M] [--seed N] [--run-minutes R]\n");
  return 2;
}

bool ParseNumber(const char* text, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 10);
  return *text != '\0' && *end == '\0' && value <= 0xFFFFFFFFul;
}
}  // namespace

int main(int argc, char** argv) {
  unsigned long minutes = 60, seed = 1, runMinutes = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    unsigned long* target = std::strcmp(argv[i], "--minutes") == 0       ? &minutes
                            : std::strcmp(argv[i], "--seed") == 0        ? &seed
                            : std::strcmp(argv[i], "--run-minutes") == 0 ? &runMinutes
                                                                         : nullptr;
    if (target == nullptr || !ParseNumber(argv[i + 1], *target)) return Usage();
  }
  if (argc % 2 == 0 || runMinutes == 0) return Usage();

  const auto wallStart = std::chrono::steady_clock::now();
  const std::string folder = MakeRunFolder("zarvok-monkey");
  WriteFile(folder + "/zarvok.usr", PlainPlayerFile("Ann"));
  const ChildResult reference = RunProgram(folder, 1, MonkeyReferenceRobot, 300);
  if (!reference.exited || reference.code != 0) {
    std::fprintf(stderr, "zarvok-monkey: the fresh main screen could not be taken\n%s\n",
                 reference.err.c_str());
    return 1;
  }
  FILE* in = std::fopen((folder + "/" + ReferenceFile).c_str(), "rb");
  if (in) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
      Reference.append(buffer, n);
    std::fclose(in);
  }

  TurnObserver = MonkeyMoveEnded;
  FailureDetails = MonkeyLastActions;
  const Start cycle[] = {Start::FirstRun, Start::Carried, Start::SavedGame,
                         Start::Carried,  Start::Fresh,   Start::Carried};
  RunStats total;
  uint64_t runs = 0;
  while (total.clockMs < minutes * 60000ull) {
    const Start start = cycle[runs % std::size(cycle)];
    PrepareFiles(folder, start);
    const uint32_t runSeed = static_cast<uint32_t>(seed * 100003u + runs);
    Rng budget(runSeed ^ 0x5bd1e995u);
    StartMonkeyRun(runSeed, runMinutes * 60000ull / 2 +
                                static_cast<uint64_t>(budget.Below(int(runMinutes * 30000))));
    FailureContext = "run " + std::to_string(runs) + " (" + StartName(start) + ", seed " +
                     std::to_string(runSeed) + ")";
    const ChildResult run = RunProgram(folder, runSeed, MonkeyInputRobot, 1800);
    const bool quit = run.exited && run.code == 1 && run.out == "Zarvok V2.0\n";
    if (!quit || !run.err.empty() || !run.haveStats) {
      std::fprintf(stderr,
                   "zarvok-monkey: %s failed (%s %d)\n%s\nstandard output: %s\nfiles kept in %s\n",
                   FailureContext.c_str(), run.exited ? "exit code" : "signal", run.code,
                   run.err.c_str(), run.out.c_str(), folder.c_str());
      return 1;
    }
    const RunStats& s = run.stats;
    std::printf(
        "%s: %s virtual minutes, %llu robot steps, %llu moves, %llu games won, %llu screen "
        "checks, longest wait for input %.1f s\n",
        FailureContext.c_str(), Minutes(s.clockMs).c_str(),
        static_cast<unsigned long long>(s.robotSteps), static_cast<unsigned long long>(s.moves),
        static_cast<unsigned long long>(s.games), static_cast<unsigned long long>(s.screenChecks),
        static_cast<double>(s.longestPollGapMs) / 1000.0);
    total.clockMs += s.clockMs;
    total.robotSteps += s.robotSteps;
    total.moves += s.moves;
    total.games += s.games;
    total.screenChecks += s.screenChecks;
    if (s.longestPollGapMs > total.longestPollGapMs) total.longestPollGapMs = s.longestPollGapMs;
    ++runs;
  }
  RemoveFolder(folder);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf(
      "zarvok-monkey: %llu runs, %s virtual minutes, %llu moves, %llu games won, %llu screen "
      "checks, longest wait for input %.1f s; %.1f s\n",
      static_cast<unsigned long long>(runs), Minutes(total.clockMs).c_str(),
      static_cast<unsigned long long>(total.moves), static_cast<unsigned long long>(total.games),
      static_cast<unsigned long long>(total.screenChecks),
      static_cast<double>(total.longestPollGapMs) / 1000.0, wall);
  return 0;
}
