// The fatal exit: the program's only way out, and the exit procedure that leaves graphics.
#include "ui/fatal_exit.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/graph.h"

std::string ExitMessage;

namespace {
constexpr std::size_t MaxMessage = 255;
ExitProcedure SavedExitProc = nullptr;
bool Chained = false;

void FatalExitProc() {
  CloseGraph();
  RestoreCrtMode();
  std::fwrite(ExitMessage.data(), 1, ExitMessage.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  ExitProc = SavedExitProc;
  Chained = false;
}
}  // namespace

void InitFatalExit() {
  if (Chained) return;
  SavedExitProc = ExitProc;
  ExitProc = FatalExitProc;
  Chained = true;
}

void FatalExit(const std::string& message) {
  ExitMessage = message.substr(0, MaxMessage);
  Halt(1);
}
