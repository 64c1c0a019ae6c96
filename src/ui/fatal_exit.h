// The fatal exit: the program's only way out, and the exit procedure that leaves graphics.
#pragma once
#include <string>

// The line written to standard output after graphics mode has been left; at most 255
// characters, empty at start.
extern std::string& ExitMessage;

// Chains the module's exit procedure: close graphics, text mode back, write ExitMessage and
// a line end. Chaining again while it is chained does nothing.
void InitFatalExit();
// Forgets the message and the chained exit procedure (nothing is put back into ExitProc).
void ResetFatalExitModule();
// Stores the message (cut to 255 characters) and ends the program with exit code 1.
[[noreturn]] void FatalExit(const std::string& message);
