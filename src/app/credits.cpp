// The credits window, opened from the credits button and, as the quit confirmation, from the
// quit button; the start-up choice uses it too.
#include "app/credits.h"

#include "app/main_screen.h"
#include "assets/fonts.h"
#include "assets/icons.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "records/player_file.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/fatal_exit.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
constexpr uint16_t QuitButton = 8;
constexpr uint16_t OkArea = 1;

// The libraries the game is built on, two lines in the upper panel.
constexpr const char* ToolLines[2] = {"SDL2, libpng and", "the Hershey fonts"};
constexpr const char* AuthorLine = "by the Zarvok developers";

void PushPanel(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t fill) {
  PushWindow(x1, y1, x2, y2);
  SetWindowMovable(TopWindow, 0);
  DrawPanel(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
            static_cast<int16_t>(y2), 15, 0, fill, SolidFill, 1, false);
}

// A square button of the main panel, its picture and its click area (area numbers follow
// the order of adding).
void AddIconButton(int16_t x1, int16_t y1, IconImage icon) {
  DrawPanel(x1, y1, static_cast<int16_t>(x1 + 30), static_cast<int16_t>(y1 + 29), 15, 0, 0,
            SolidFill, 1, true);
  DrawIcon(static_cast<uint16_t>(x1 + 2), static_cast<uint16_t>(y1 + 2), icon, 0);
  const uint16_t ax = static_cast<uint16_t>(x1 - TopWindow->X1);
  const uint16_t ay = static_cast<uint16_t>(y1 - TopWindow->Y1);
  AddClickArea(TopWindow, ax, ay, static_cast<uint16_t>(ax + 30), static_cast<uint16_t>(ay + 29), 1,
               NullHandler, 0);
}
}  // namespace

void ShowCredits(bool forQuit) {
  HideMouse();
  if (forQuit)
    ZoomOpen(52, 427, 86, 466, 152, 182, 588, 298);
  else
    ZoomOpen(13, 412, 47, 431, 152, 182, 588, 298);
  PushPanel(302, 52, 438, 181, 11);
  PushPanel(302, 299, 438, 428, 11);  // the lower panel stays empty
  PushPanel(152, 182, 588, 298, 3);

  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font14A;
  OutlinedText(370, 67, "November 1993", 0, 2);
  DrawPanel(332, 81, 408, 136, 15, 0, 3, SolidFill, 1, false);
  DrawDie(365, 86, static_cast<uint8_t>(Random(6) + 1), false);
  DrawIcon(337, 120, RaceCarIcon[4], 0);
  CurrentFont = Font14B;
  SetColor(5);
  DrawText(370, 151, ToolLines[0]);
  DrawText(370, 166, ToolLines[1]);

  DrawIcon(162, 240, HumanIcon, 0);
  SetTextStyle(TriplexFont, HorizDir, 9);
  EmbossText(370, 210, 3, "ZARVOK");
  CurrentFont = Font9B;
  OutlinedText(565, 253, "Ver 2", 0, 11);
  CurrentFont = Font14B;
  OutlinedText(370, 268, AuthorLine, 0, 11);
  SetColor(0);
  CurrentFont = Font9A;
}

uint16_t CreditsQuitClick(WindowRecord*, ClickArea* area) {
  WaitButtonRelease();
  HideMouse();
  const bool quit = area->Number == QuitButton;
  ShowCredits(quit);
  AddIconButton(553, 264, LargeOkIcon);
  if (quit) AddIconButton(518, 264, LargeCancelIcon);
  SetMousePos(579, 289);  // on the OK button
  ShowMouse();
  ClickArea* chosen = nullptr;
  while (chosen == nullptr) chosen = PollClick(TopWindow);
  Beep(500, 1);
  HideMouse();
  if (quit && chosen->Number == OkArea) {
    SavePlayerFile();
    FatalExit("Zarvok V2.0");
  }
  PopWindow();
  PopWindow();
  PopWindow();
  // Also a cancelled quit goes back to the credits button.
  ZoomClose(13, 412, 47, 431, 152, 182, 588, 298);
  EnableMainButtons(true);
  SetMousePos(43, 427);
  ShowMouse();
  return 1;
}
