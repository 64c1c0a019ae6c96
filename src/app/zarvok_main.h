// The program's entry: module start-up, the main sequence and the event loop.
#pragma once

// Runs the whole program; it ends only through Halt (FatalExit, run-time errors).
// The backend's main() sets the program parameters and the seed policy first.
[[noreturn]] void ZarvokMain();
