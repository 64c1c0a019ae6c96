// The fatal exit: the program's only way out, and the exit procedure that leaves graphics.
#include "ui/fatal_exit.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/graph.h"

namespace {
constexpr std::size_t MaxMessage = 255;

struct FatalExitState {
  std::string ExitMessage;
  ExitProcedure SavedExitProc = nullptr;
  bool Chained = false;
};
FatalExitState Fatal;
}  // namespace

std::string& ExitMessage = Fatal.ExitMessage;

namespace {

void FatalExitProc() {
  CloseGraph();
  RestoreCrtMode();
  std::fwrite(ExitMessage.data(), 1, ExitMessage.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  // Hands ExitProc back to the procedure saved at chaining; with Chained cleared, InitFatalExit
  // can chain again.
  ExitProc = Fatal.SavedExitProc;
  Fatal.Chained = false;
}
}  // namespace

void InitFatalExit() {
  // A second pass would save FatalExitProc as its own predecessor, and the exit procedure would
  // then put itself back into ExitProc.
  if (Fatal.Chained) return;
  Fatal.SavedExitProc = ExitProc;
  ExitProc = FatalExitProc;
  Fatal.Chained = true;
}

void FatalExit(const std::string& message) {
  ExitMessage = message.substr(0, MaxMessage);
  Halt(1);
}

// Assigns in place, so the ExitMessage reference stays bound to the live string.
void ResetFatalExitModule() { Fatal = FatalExitState{}; }
