// The help window: opening and closing it, the frame every page shares and the page buttons.
#include <string>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "dialogs/help.h"
#include "dialogs/help_pages.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
struct HelpWindowState {
  uint8_t HelpOpen = 0;
  // The die rests while the help window is open: car windows it would open would lie over the
  // help window, whose buttons always work on the topmost window.
  uint8_t DieEnabledBeforeHelp = 1;
};
HelpWindowState Help;
}  // namespace

uint8_t& HelpOpen = Help.HelpOpen;

namespace {
// Waits until the press that brought us here is let go.
void FinishPress() {
  HideMouse();
  while (PollClick(TopWindow) != nullptr) {
  }
  HideMouse();
}
}  // namespace

uint16_t HelpClick(WindowRecord* window, ClickArea* area) {
  if (HelpOpen == 0) {
    HideMouse();
    WaitButtonRelease();
    const ClickArea* die = FindClickArea(MainWindow, 1);
    Help.DieEnabledBeforeHelp = die != nullptr ? die->Enabled : 1;
    EnableClickArea(MainWindow, 1, 0);
    ZoomOpen(52, 382, 86, 422, 140, 100, 600, 390);
    // Two windows: the upper part, then the lower part, which holds the page buttons.
    PushWindow(140, 100, 600, 200);
    SetWindowMovable(TopWindow, 0);
    PushWindow(140, 200, 600, 390);
    SetWindowMovable(TopWindow, 0);
    DrawPanel(140, 100, 600, 390, 15, 8, 7, SolidFill, 2, true);
    SetMousePos(298, 375);
    ShowMouse();
    HelpOpen = 1;
  }
  HelpPage1(window, area);
  return 1;
}

uint16_t HelpCloseClick(WindowRecord*, ClickArea*) {
  Beep(500, 1);
  FinishPress();
  PopWindow();
  PopWindow();
  ZoomClose(52, 382, 86, 422, 140, 100, 600, 390);
  EnableMainButtons(true);
  EnableClickArea(MainWindow, 1, Help.DieEnabledBeforeHelp);
  SetMousePos(82, 418);
  ShowMouse();
  HelpOpen = 0;
  return 1;
}

void DrawHelpFrame(ClickHandler previous, ClickHandler next) {
  FinishPress();
  DrawPanel(260, 106, 480, 126, 15, 8, 7, SolidFill, 3, true);   // title bar
  DrawPanel(147, 131, 593, 350, 15, 8, 3, SolidFill, 2, false);  // page body
  // Both arrow places flat grey first; a page without a neighbour leaves its place so.
  DrawPanel(272, 362, 301, 378, 7, 7, 7, SolidFill, 1, true);
  DrawPanel(439, 362, 468, 378, 7, 7, 7, SolidFill, 1, true);
  // The triangles stand three pixels left of their places: clear that strip too, so that a
  // page without a neighbour keeps no remnant of the last page's triangle.
  SetFillStyle(SolidFill, 7);
  Bar(269, 362, 271, 372);
  Bar(436, 363, 438, 373);
  if (next != NullHandler) {
    DrawIcon(269, 362, PageDownIcon, 0);
    DrawPanel(272, 362, 301, 378, 15, 0, 0, SolidFill, 1, true);
  }
  if (previous != NullHandler) {
    DrawIcon(436, 363, PageUpIcon, 0);
    DrawPanel(439, 362, 468, 378, 15, 0, 0, SolidFill, 1, true);
  }
  DrawPanel(563, 355, 593, 384, 15, 0, 7, SolidFill, 1, true);  // close button
  DrawIcon(565, 357, LargeOkIcon, 0);
  SetTextJustify(CenterText, CenterText);
  DrawPanel(311, 362, 429, 378, 15, 8, 11, SolidFill, 1, false);  // page box
  CurrentFont = Font9B;
  SetTextStyle(SmallFont, HorizDir, 5);
}

void SetHelpButtons(ClickHandler previous, ClickHandler next) {
  DropClickAreas(TopWindow, nullptr);
  // Relative to the lower part's corner (140, 200).
  if (next != NullHandler) AddClickArea(TopWindow, 132, 162, 161, 178, 1, next, 0);
  if (previous != NullHandler) AddClickArea(TopWindow, 299, 162, 328, 178, 1, previous, 0);
  AddClickArea(TopWindow, 423, 155, 453, 184, 1, HelpCloseClick, 0);
  Beep(400, 1);
}

uint16_t ShowHelpPage(uint8_t page, const char* title, ClickHandler previous, ClickHandler next,
                      void (*contents)()) {
  DrawHelpFrame(previous, next);
  OutlinedText(370, 370, "Page " + std::to_string(page) + " of 8", 0, 14);
  EmbossText(370, 114, 3, title);
  contents();
  ShowMouse();
  SetHelpButtons(previous, next);
  return 1;
}

void ResetHelpWindowModule() { Help = HelpWindowState{}; }
