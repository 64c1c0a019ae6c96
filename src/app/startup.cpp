// The program's entry: every module's start-up in its fixed order, then the main sequence.
#include "app/credits.h"
#include "app/main_screen.h"
#include "app/zarvok_main.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/backend.h"
#include "platform/graph.h"
#include "platform/overlay.h"
#include "platform/random.h"
#include "records/options_screen.h"
#include "records/player_file.h"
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

// The main screen waits for the next click, and no car is to be picked.
bool AtRest() { return EventLoopIdle() && !PickingCar(); }

// The window closed or a termination signal. At the idle main screen it is a confirmed
// quit: the players, the settings and the game are saved. Anywhere else (start-up, a move
// with its pick of the car, a race, a dialog) the state may be half-way through a change, so
// the program only ends, through the exit procedures, with an empty message line and exit
// code 1: the file keeps what the last rest saved.
void CloseRequest() {
  if (AtRest()) {
    HideMouse();
    SavePlayerFile();
    FatalExit("Zarvok V2.0");
  }
  FatalExit("");
}

// Every rest of the event loop keeps the game as it stands, so that a crash, a power cut or
// a close in the middle of the next move loses nothing before it.
void SaveAtRest() {
  if (AtRest()) AutoSavePlayerFile();
}

struct ChoiceButton {
  int16_t x1, y1, x2, y2;  // on the screen
  int16_t labelX, labelY;
  const char* label;
};
constexpr ChoiceButton ChoiceButtons[2] = {
    {172, 279, 352, 293, 262, 286, "RESET PLAYER STATUS AND GAME"},
    {388, 279, 568, 293, 478, 286, "CONTINUE WITH THESE PLAYERS AND GAME"},
};
constexpr uint16_t ResetChoice = 1;

// The credits window with the two start-up buttons; returns the number of the one clicked.
uint16_t AskResetOrContinue() {
  ShowCredits(false);
  // ShowCredits leaves Font9A and centred text for the labels.
  for (const ChoiceButton& b : ChoiceButtons) {
    DrawPanel(b.x1, b.y1, b.x2, b.y2, 15, 0, 9, SolidFill, 1, true);
    AddClickArea(TopWindow, static_cast<uint16_t>(b.x1 - TopWindow->X1),
                 static_cast<uint16_t>(b.y1 - TopWindow->Y1),
                 static_cast<uint16_t>(b.x2 - TopWindow->X1),
                 static_cast<uint16_t>(b.y2 - TopWindow->Y1), 1, NullHandler, 0);
    OutlinedText(b.labelX, b.labelY, b.label, 0, 14);
  }
  Beep(800, 1);
  SetMousePos(563, 290);  // on CONTINUE
  ShowMouse();
  ClickArea* chosen = nullptr;
  while (chosen == nullptr) chosen = PollClick(TopWindow);
  Beep(600, 1);
  HideMouse();
  const uint16_t choice = chosen->Number;
  PopWindow();
  PopWindow();
  PopWindow();
  return choice;
}
}  // namespace

void ZarvokMain() {
  OnCloseRequest = CloseRequest;
  EventLoopRest = SaveAtRest;
  InitModules();
  EnterGraphics();
  Randomize();
  CurrentPlayer = 0;
  Winner = 0;
  LoadPlayerFile();
  AnnounceSeatToPlay();
  DrawMainScreen();
  DrawPlayerPanels();
  if (AskResetOrContinue() == ResetChoice) {
    OptionsScreen();
    DrawPlayerPanels();
  }
  // The die starts a new game, or plays the saved one's next turn.
  SetClickHandler(MainWindow, 1, CurrentPlayer == 0 ? StartButtonHandler : DiceButtonHandler);
  ZoomClose(13, 412, 47, 431, 152, 182, 588, 298);
  Winner = 0;
  if (CurrentPlayer != 0) ShowCurrentPlayer(PlayerName(Players[CurrentPlayer]));
  AnnounceSeatToPlay();
  SetMousePos(82, 334);  // the lower right corner of the die button
  ShowMouse();
  RunEventLoop();
}
