// Test support: the graphics mode opened on the headless display, alone or together with the
// input module, the default font and a fresh game state.
#pragma once

// The 640 x 480 mode on a headless machine that has a display; GraphResult tells how it went.
void StartHeadlessGraphics();

// The input module started with a mouse driver, then the graphics mode, the default font and
// a fresh game state: the ground of the tests of drawn controls.
void StartDrawingSession();
// A fresh game state again, the graphics mode closed and the input module stopped.
void StopDrawingSession();
