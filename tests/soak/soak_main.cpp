// zarvok-soak: many complete computer-only games headless, the state checked after every move.
//
//   zarvok-soak [GAMES] [--seed FIRST] [--batch N] [--jobs N] [--verbose]
//
// Game i is played with the seed FIRST + i, which also picks its seats (Computer or Empty, at
// least two present), the "DRAG RACE" option and the delay factor; `zarvok-soak 1 --seed S`
// plays game S alone again. Every N games (a batch) run in a fresh child process with its own
// folder, start-up included; the robot clicks the buttons of the modal screens (the race OK
// buttons, FREERIDE, the Hall of Fame, the options OK) and the die at the idle main screen.
// Up to --jobs batches (one per processor, at most four) run side by side; --verbose writes a
// line per game.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "app/main_screen.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/random.h"
#include "soak/robot.h"
#include "support/player_file_bytes.h"
#include "ui/click_areas.h"
#include "ui/windows.h"

namespace {
constexpr uint64_t MaxMovesPerGame = 20000;
constexpr uint64_t MaxStepsPerGame = 200000;

struct GameSetup {
  PlayerType types[1 + SeatCount];
  uint8_t dragRace;
  uint16_t delayFactor;
};

GameSetup SetupFor(uint32_t seed) {
  Rng rng(seed * 0x2545F4914F6CDD1Dull + 7);
  GameSetup setup{};
  int present = 0;
  while (present < 2) {
    present = 0;
    for (int s = 1; s <= SeatCount; ++s) {
      setup.types[s] = rng.Chance(70) ? PlayerType::Computer : PlayerType::Empty;
      if (setup.types[s] != PlayerType::Empty) ++present;
    }
  }
  setup.dragRace = rng.Chance(50) ? 1 : 0;
  setup.delayFactor = static_cast<uint16_t>(rng.Between(1, 25));
  return setup;
}

std::string Describe(uint32_t seed, const GameSetup& setup) {
  std::string seats;
  for (int s = 1; s <= SeatCount; ++s) seats += setup.types[s] == PlayerType::Empty ? 'E' : 'C';
  return "seats " + seats + ", drag race " + (setup.dragRace ? "on" : "off") + ", delay " +
         std::to_string(setup.delayFactor) + "; again alone: zarvok-soak 1 --seed " +
         std::to_string(seed);
}

// The child's robot.
uint32_t NextSeed = 0, EndSeed = 0;
uint32_t GameSeed = 0;
bool Verbose = false;  // a line per game
int LastWinner = 0;
bool GameStarted = false, WinnerSeen = false, RaceSeen = false;
uint64_t MovesThisGame = 0, StepsThisGame = 0;

void Require(const std::string& fault) {
  if (!fault.empty()) Fail(fault);
}

void SetGameContext() {
  FailureContext = "game with seed " + std::to_string(GameSeed) + " (" +
                   Describe(GameSeed, SetupFor(GameSeed)) + "), move " +
                   std::to_string(MovesThisGame);
}

void AfterMove() {
  ++Stats.moves;
  ++MovesThisGame;
  SetGameContext();
  if (MovesThisGame > MaxMovesPerGame)
    Fail("no winner after " + std::to_string(MaxMovesPerGame) + " moves");
  Require(CarFault(true));
  Require(WindowStackFault());
  if (TopWindow != MainWindow) Fail("a move ended with a window over the main screen");
  if (CurrentPlayer < 1 || CurrentPlayer > SeatCount ||
      Players[CurrentPlayer].Type == PlayerType::Empty)
    Fail("the move was made for no present seat");
  if (Die < 1 || Die > 6) Fail("the die shows " + std::to_string(Die));
  RaceSeen = false;
}

void CheckWinner() {
  const int w = Winner;
  if (w < 1 || w > SeatCount) Fail("the winner is seat " + std::to_string(w));
  if (Players[w].Type == PlayerType::Empty) Fail("the winner is an Empty seat");
  for (int k = 1; k <= CarsPerSeat; ++k)
    if (CarPositions[k][w] < FirstHomePosition || CarPositions[k][w] > LastHomePosition)
      Fail("the winner's car " + std::to_string(k) + " is not home");
  ++Stats.wins[w];
  LastWinner = w;
  WinnerSeen = true;
}

void StartGame() {
  GameSeed = NextSeed++;
  const GameSetup setup = SetupFor(GameSeed);
  for (int s = 1; s <= SeatCount; ++s) Players[s].Type = setup.types[s];
  DragRaceOption = setup.dragRace;
  DelayFactor = setup.delayFactor;
  RandSeed = GameSeed;
  // The die never repeats its last face, so a game depends on the roll before it: every game
  // starts as the first one of a run does, to be played alone again from its seed.
  Die = 0;
  GameStarted = true;
  WinnerSeen = false;
  RaceSeen = false;
  MovesThisGame = 0;
  StepsThisGame = 0;
  SetGameContext();
}

void ClickCentre(const WindowRecord* window, const ClickArea* area) {
  const ScreenRect r = AreaOnScreen(window, area);
  HeadlessAppendEvents(ClickAt((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2));
}

void SoakRobot() {
  ++Stats.robotSteps;
  if (++StepsThisGame > MaxStepsPerGame) Fail("the game makes no progress");
  Require(WindowStackFault());
  Require(CarFault(false));
  if (Winner != 0 && GameStarted && !WinnerSeen) CheckWinner();

  if (EventLoopIdle()) {
    if (TopWindow != MainWindow) Fail("the event loop waits with a window over the main screen");
    if (CurrentPlayer != 0) Fail("the event loop waits in the middle of a computer-only game");
    if (GameStarted) {
      if (!WinnerSeen) Fail("the game ended without a winner");
      ++Stats.games;
      GameStarted = false;
      if (Verbose)
        std::fprintf(stderr, "game %u (%s): seat %d won after %llu moves\n", GameSeed,
                     Describe(GameSeed, SetupFor(GameSeed)).c_str(), LastWinner,
                     static_cast<unsigned long long>(MovesThisGame));
    }
    if (NextSeed == EndSeed) std::exit(0);
    StartGame();
    ClickArea* die = FindClickArea(MainWindow, 1);
    if (die == nullptr || !die->Enabled) Fail("the die button is disabled at the idle main screen");
    ClickCentre(MainWindow, die);
    return;
  }
  ClickArea* area = TopWindow == MainWindow ? nullptr : LastEnabledArea(TopWindow);
  if (area == nullptr) {
    // A handler finishing a press, or a screen between its waits: time goes on.
    HeadlessAppendEvents({WaitEvent(1)});
    return;
  }
  if (SameRect(TopWindow, 302, 299, 438, 428) && !RaceSeen && GameStarted) {
    ++Stats.races;
    RaceSeen = true;
  }
  if (SameRect(TopWindow, 8, 191, 91, 252)) ++Stats.freeRides;
  ClickCentre(TopWindow, area);
}

// A player file with every seat played by the computer and player 1 renamed (no welcome).
std::string ComputerPlayerFile() {
  std::string file = PlainPlayerFile("Robo");
  for (int s = 1; s <= SeatCount; ++s) PutInt16(file, s, PlayerFileOffset::Type, 2);
  return file;
}

// Batches side by side: one per processor, at most four.
unsigned long DefaultJobs() {
  const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
  return cpus < 1 ? 1 : cpus > 4 ? 4 : static_cast<unsigned long>(cpus);
}

int Usage() {
  std::fprintf(stderr,
               "usage: zarvok-soak [GAMES] [--seed FIRST] [--batch N] [--jobs N] [--verbose]\n");
  return 2;
}

bool ParseCount(const char* text, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 10);
  return *text != '\0' && *end == '\0' && value <= 0xFFFFFFFFul;
}
}  // namespace

int main(int argc, char** argv) {
  unsigned long games = 300, firstSeed = 1000, batch = 20, jobs = DefaultJobs();
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
      if (!ParseCount(argv[++i], firstSeed)) return Usage();
    } else if (std::strcmp(argv[i], "--verbose") == 0) {
      Verbose = true;
    } else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
      if (!ParseCount(argv[++i], jobs) || jobs == 0) return Usage();
    } else if (std::strcmp(argv[i], "--batch") == 0 && hasValue) {
      if (!ParseCount(argv[++i], batch) || batch == 0) return Usage();
    } else if (!ParseCount(argv[i], games)) {
      return Usage();
    }
  }
  if (firstSeed + games > 0xFFFFFFFFul) return Usage();

  const auto wallStart = std::chrono::steady_clock::now();
  const std::string base = MakeRunFolder("zarvok-soak");
  RunStats total;
  TurnObserver = AfterMove;
  struct Batch {
    std::string folder;
    uint32_t first, end;
  };
  std::map<int, Batch> running;
  unsigned long started = 0;
  bool failed = false;
  while (!failed && (started < games || !running.empty())) {
    if (started < games && running.size() < jobs) {
      const unsigned long count = games - started < batch ? games - started : batch;
      NextSeed = static_cast<uint32_t>(firstSeed + started);
      EndSeed = static_cast<uint32_t>(NextSeed + count);
      const std::string folder = base + "/batch-" + std::to_string(started / batch);
      std::filesystem::create_directories(folder);
      WriteFile(folder + "/zarvok.usr", ComputerPlayerFile());
      const int pid = StartProgram(folder, NextSeed, SoakRobot, 1800);
      if (pid < 0) {
        std::perror("fork");
        return 1;
      }
      running[pid] = Batch{folder, NextSeed, EndSeed};
      started += count;
      continue;
    }
    int status = 0;
    const int pid = ::wait(&status);
    const auto found = running.find(pid);
    if (found == running.end()) continue;
    const Batch b = found->second;
    running.erase(found);
    const ChildResult run = CollectProgram(b.folder, status);
    const bool ok =
        run.exited && run.code == 0 && run.haveStats && run.stats.games == b.end - b.first;
    if (!ok) {
      std::fprintf(stderr, "zarvok-soak: games %u..%u failed (%s %d)\n%s%s\nfiles kept in %s\n",
                   b.first, b.end - 1, run.exited ? "exit code" : "signal", run.code,
                   run.err.c_str(), run.out.c_str(), b.folder.c_str());
      failed = true;
      break;
    }
    if (!run.err.empty()) std::fprintf(stderr, "%s", run.err.c_str());
    total.games += run.stats.games;
    total.moves += run.stats.moves;
    total.races += run.stats.races;
    total.freeRides += run.stats.freeRides;
    total.clockMs += run.stats.clockMs;
    for (int s = 1; s <= SeatCount; ++s) total.wins[s] += run.stats.wins[s];
  }
  if (failed) {
    for (const auto& [pid, b] : running) ::kill(pid, SIGKILL);
    while (::wait(nullptr) > 0) {
    }
    return 1;
  }
  RemoveFolder(base);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf(
      "zarvok-soak: %llu games (seeds %lu..%lu), every one won; %llu moves, %llu drag races, "
      "%llu free rides; wins by seat %llu %llu %llu %llu; %.1f virtual hours in %.1f s\n",
      static_cast<unsigned long long>(total.games), firstSeed, firstSeed + games - 1,
      static_cast<unsigned long long>(total.moves), static_cast<unsigned long long>(total.races),
      static_cast<unsigned long long>(total.freeRides),
      static_cast<unsigned long long>(total.wins[1]),
      static_cast<unsigned long long>(total.wins[2]),
      static_cast<unsigned long long>(total.wins[3]),
      static_cast<unsigned long long>(total.wins[4]), static_cast<double>(total.clockMs) / 3.6e6,
      wall);
  return 0;
}
