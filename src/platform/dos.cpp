// DOS services: the exit-procedure chain, halt and run-time errors, parameters, vectors.
#include "platform/dos.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/backend.h"

namespace {
struct DosState {
  ExitProcedure ExitProc = nullptr;
  int ExitCode = 0;
  std::vector<std::string> Parameters;  // [0] the program's name
  std::array<InterruptHandler, 256> Vectors{};
  bool Halting = false;
};
DosState Dos;
}  // namespace

// These refer into Dos itself; ResetDosModule assigns a fresh state to the same object, so they
// stay valid.
ExitProcedure& ExitProc = Dos.ExitProc;
int& ExitCode = Dos.ExitCode;

[[noreturn]] static void EndProgram(int code, int runError) {
  if (Dos.Halting) BackendExit(code);  // an exit procedure ended the program again
  Dos.Halting = true;
  ExitCode = code;
  // Each procedure is unhooked before it runs, so it can hook another by setting ExitProc, and the
  // loop runs until none is left.
  while (ExitProc) {
    const ExitProcedure procedure = ExitProc;
    ExitProc = nullptr;
    procedure();
  }
  if (runError) std::printf("Runtime error %d\n", runError);
  std::fflush(stdout);
  // ExitCode is read again here because a procedure may have changed it.
  BackendExit(ExitCode);
}

void Halt(int code) { EndProgram(code, 0); }
void RunError(int code) { EndProgram(code, code); }

int ParamCount() {
  // The program's name is not counted: with one parameter the vector holds two entries and this
  // returns 1. Before SetProgramParameters it is empty, giving 0 rather than -1.
  return Dos.Parameters.empty() ? 0 : static_cast<int>(Dos.Parameters.size()) - 1;
}

std::string ParamStr(int index) {
  if (index < 0 || index >= static_cast<int>(Dos.Parameters.size())) return {};
  return Dos.Parameters[index];
}

void SetProgramParameters(int count, const char* const* params, const char* programName) {
  Dos.Parameters.assign(1, programName ? programName : "Zarvok.exe");
  for (int i = 0; i < count; ++i) Dos.Parameters.emplace_back(params[i]);
}

void IretStub() {}

InterruptHandler GetIntVec(uint8_t vector) { return Dos.Vectors[vector]; }
void SetIntVec(uint8_t vector, InterruptHandler handler) { Dos.Vectors[vector] = handler; }

void CallInterrupt(uint8_t vector) {
  if (Dos.Vectors[vector]) Dos.Vectors[vector]();
}

void ResetDosModule() { Dos = DosState{}; }
