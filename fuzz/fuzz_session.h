// The fuzz targets' session: one private work folder, the screen and input set up as at start-up,
// and loaders run so that the program's end or its first wait for input comes back to the target.
#pragma once
#include <cstddef>
#include <cstdint>

// How a procedure run by RunInSession came back.
enum class RunOutcome { Returned, WaitedForInput, ProgramEnded };

// Thrown by the fuzzing backend: the program kept asking for input, or ended with ExitCode.
struct InputWanted {};
struct ProgramEnd {
  int code;
};

// Gives the next run its few input polls (in the fuzzing backend).
void RefillInputPolls();

// Once per process: a fresh temporary folder as the current directory, the machine as the
// program finds it, the input layer, the fonts and the main screen drawn. No exit procedures
// stay chained: the process does not end with a program run.
void StartFuzzSession();
// Replaces the file `name` of the work folder with these bytes.
void WriteWorkFile(const char* name, const uint8_t* data, std::size_t size);
// Runs the procedure; when it keeps waiting for input, the windows it opened are closed again.
RunOutcome RunInSession(void (*procedure)());

// A broken promise of the code under test: a crash that libFuzzer records with its input.
#define FUZZ_CHECK(condition)           \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (0)
