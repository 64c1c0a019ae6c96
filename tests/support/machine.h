// Test support: the whole machine put back to its state at program load.
#pragma once

// Ends an input session a test left (its exit procedures run), closes the graphics mode, frees
// the windows left on the stack and puts every module's state back to its values at program
// load: platform, input, drawing, windows, the game and the screens. Every test of zarvok_tests
// starts with it, so that no test depends on what the tests before it left.
void ResetMachine();
