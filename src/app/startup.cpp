// The program's entry: every module's start-up in its fixed order, then the main sequence.
#include "app/main_screen.h"
#include "app/zarvok_main.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/overlay.h"
#include "platform/random.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/fatal_exit.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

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
  InitInput();
  InitFonts();
  InitWindows();
  InitWidgets();
}

void EnterGraphics() {
  if (RegisterBGIdriver(EgaVgaDriverImage) < 0) FatalExit("EGA/VGA");
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) FatalExit("Init EGA/VGA");
  SetDrawPage(0);
  // The desktop: plain black with a black border line.
  SetDesktopBorder(0);
  SetDesktopColour(0);
  SetDesktopFill(SolidFill);
  ClearDesktop();
  SetShowPage(0);
}
}  // namespace

void ZarvokMain() {
  InitModules();
  EnterGraphics();
  Randomize();
  CurrentPlayer = 0;
  Winner = 0;
  DrawMainScreen();
  DrawPlayerPanels();
  Winner = 0;
  SetMousePos(82, 334);  // the lower right corner of the die button
  ShowMouse();
  RunEventLoop();
}
