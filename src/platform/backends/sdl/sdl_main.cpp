// The real game's entry: signals become close requests, then the program runs.
#include <chrono>
#include <csignal>

#include "app/zarvok_main.h"
#include "platform/backend.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/dos.h"

namespace {
// A signal handler may do little more than store to a volatile sig_atomic_t, so OnSignal only
// raises this flag and TakeCloseRequest turns it into a request later, in ordinary code.
volatile std::sig_atomic_t SignalArrived = 0;
bool CloseRequested = false;
const std::chrono::steady_clock::time_point ProgramStart = std::chrono::steady_clock::now();

extern "C" void OnSignal(int) { SignalArrived = 1; }

void InstallSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}
}  // namespace

void RequestClose() { CloseRequested = true; }

bool TakeCloseRequest() {
  if (SignalArrived) {
    SignalArrived = 0;
    CloseRequested = true;
  }
  // Reading clears the request, so each one is answered once; several signals that arrive between
  // two calls count as one.
  const bool requested = CloseRequested;
  CloseRequested = false;
  return requested;
}

double ClockNowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProgramStart)
      .count();
}

int main(int argc, char** argv) {
  InstallSignalHandlers();
  // The program answers SIGINT and SIGTERM itself, through its close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  TraceOpen();
  // The seed comes before the recording: RecordFromEnvironment draws one from the clock when none
  // is fixed yet.
  SeedFromEnvironment();
  RecordFromEnvironment();
  SetProgramParameters(argc - 1, argv + 1, argv[0]);
  PlatformStartup(true);
  ZarvokMain();
}
