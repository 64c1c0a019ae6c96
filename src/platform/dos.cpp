// DOS services: the exit-procedure chain, halt and run-time errors, parameters, vectors.
#include "platform/dos.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/backend.h"

ExitProcedure ExitProc = nullptr;
int ExitCode = 0;

namespace {
std::vector<std::string> Parameters;  // [0] the program's name
std::array<InterruptHandler, 256> Vectors{};
bool Halting = false;
}  // namespace

[[noreturn]] static void EndProgram(int code, int runError) {
  if (Halting) BackendExit(code);  // an exit procedure ended the program again
  Halting = true;
  ExitCode = code;
  while (ExitProc) {
    const ExitProcedure procedure = ExitProc;
    ExitProc = nullptr;
    procedure();
  }
  if (runError) std::printf("Runtime error %d\n", runError);
  std::fflush(stdout);
  BackendExit(ExitCode);
}

void Halt(int code) { EndProgram(code, 0); }
void RunError(int code) { EndProgram(code, code); }

int ParamCount() { return Parameters.empty() ? 0 : static_cast<int>(Parameters.size()) - 1; }

std::string ParamStr(int index) {
  if (index < 0 || index >= static_cast<int>(Parameters.size())) return {};
  return Parameters[index];
}

void SetProgramParameters(int count, const char* const* params, const char* programName) {
  Parameters.assign(1, programName ? programName : "Zarvok.exe");
  for (int i = 0; i < count; ++i) Parameters.emplace_back(params[i]);
}

void IretStub() {}

InterruptHandler GetIntVec(uint8_t vector) { return Vectors[vector]; }
void SetIntVec(uint8_t vector, InterruptHandler handler) { Vectors[vector] = handler; }

void CallInterrupt(uint8_t vector) {
  if (Vectors[vector]) Vectors[vector]();
}
