// The program's entry: every module's start-up in its fixed order, then the main sequence.
#include "app/zarvok_main.h"
#include "game/game_state.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/overlay.h"
#include "platform/random.h"
#include "ui/bitmap_text.h"
#include "ui/direct_draw.h"
#include "ui/fatal_exit.h"

namespace {
void InitWidgets() {
  // The linked stroked fonts; their results are not checked.
  RegisterBGIfont(TriplexFontImage);
  RegisterBGIfont(SmallFontImage);
  RegisterBGIfont(BoldFontImage);
}

void InitModules() {
  OvrInit("Zarvok.exe");
  OvrInitEMS();
  InitFatalExit();
  InitFonts();
  InitWidgets();
}

void EnterGraphics() {
  if (RegisterBGIdriver(EgaVgaDriverImage) < 0) FatalExit("EGA/VGA");
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) FatalExit("Init EGA/VGA");
  SetDrawPage(0);
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, 639, 479);
  SetShowPage(0);
}
}  // namespace

void ZarvokMain() {
  InitModules();
  EnterGraphics();
  Randomize();
  CurrentPlayer = 0;
  Winner = 0;
  for (;;) KeyPressed();  // the screens of the game come here
}
