// DOS services: exit procedures and halt, run-time errors, parameters, interrupt vectors, clock.
#pragma once
#include <cstdint>
#include <string>

// The chain of exit procedures: a module saves ExitProc, puts its own in its place and, when
// called, puts the saved one back ("unchains itself"). At every end of the program the chain
// runs, the last installed first.
using ExitProcedure = void (*)();
extern ExitProcedure& ExitProc;
extern int& ExitCode;
// The exit chain, exit code, parameters and vectors back to their state at program load.
void ResetDosModule();

// Ends the program with the exit code, after the exit procedures. Never returns.
[[noreturn]] void Halt(int code);
// Ends the program with a run-time error (100 read error, 101 write error): the exit
// procedures run, then "Runtime error N" is written and N is the exit code.
[[noreturn]] void RunError(int code);

// The program's own command line (not the runner's options).
int ParamCount();
std::string ParamStr(int index);  // 1..ParamCount; 0 is the program's name
void SetProgramParameters(int count, const char* const* params, const char* programName);

// Interrupt vectors, as handler slots. A vector whose handler is IretStub does nothing.
using InterruptHandler = void (*)();
InterruptHandler GetIntVec(uint8_t vector);
void SetIntVec(uint8_t vector, InterruptHandler handler);
void IretStub();
void CallInterrupt(uint8_t vector);  // calls the handler on the vector, if any
