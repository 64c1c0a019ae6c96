// Test support: opening and closing the headless graphics mode and the sessions drawn on it.
#include "support/headless_graphics.h"

#include "game/game_state.h"
#include "platform/backends/headless/headless.h"
#include "platform/graph.h"
#include "support/input_session.h"
#include "ui/bitmap_text.h"

void StartHeadlessGraphics() {
  Headless.displayAvailable = true;
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
}

void StartDrawingSession() {
  StartInput(true);
  StartHeadlessGraphics();
  InitFonts();
  ResetGameState();
}

void StopDrawingSession() {
  ResetGameState();
  CloseGraph();
  StopInput();
}
