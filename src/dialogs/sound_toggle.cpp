// The sound toggle: a small window whose bulb button switches every sound of the program
// on or off at once.
#include <cstdint>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "dialogs/settings_dialogs.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
// The numbers follow the order of the AddClickArea calls in OpenSoundWindow. OkArea is also a
// global name in settings_frame.h; including that header here would make it ambiguous.
constexpr uint16_t ToggleArea = 1;
constexpr uint16_t OkArea = 2;

// Any value of SoundOn other than 1 shows the off picture.
void DrawBulb() { DrawIcon(227, 175, SoundOn == 1 ? SoundOnIcon : SoundOffIcon, 0); }

WindowRecord* OpenSoundWindow() {
  PushWindow(113, 147, 289, 206);
  WindowRecord* window = TopWindow;
  SetWindowMovable(window, 0);
  ZoomOpen(13, 382, 47, 407, 113, 147, 289, 206);
  DrawPanel(113, 147, 289, 206, 15, 0, 3, SolidFill, 1, false);
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, HorizDir, 1);

  DrawPanel(115, 149, 287, 171, 15, 0, 0, SolidFill, 1, true);
  EmbossText(201, 157, 7, "SOUND TOGGLE");

  DrawPanel(115, 173, 223, 204, 15, 0, 0, SolidFill, 1, true);
  DrawIcon(122, 177, MusicIcon, 0);
  CurrentFont = Font9A;
  SetTextJustify(LeftText, CenterText);
  OutlinedText(156, 184, "Use to toggle", 0, 14);
  OutlinedText(156, 194, "sound on or off.", 0, 14);

  DrawPanel(225, 173, 255, 204, 15, 0, 0, SolidFill, 1, true);
  DrawBulb();
  // Relative to the window's corner: 225 - 113 = 112 and 173 - 147 = 26.
  AddClickArea(window, 112, 26, 142, 57, 1, NullHandler, 0);

  DrawPanel(257, 173, 287, 204, 15, 0, 0, SolidFill, 1, true);
  DrawIcon(259, 176, LargeOkIcon, 0);
  AddClickArea(window, 146, 26, 174, 57, 1, NullHandler, 0);

  SetMousePos(283, 200);
  ShowMouse();
  return window;
}
}  // namespace

// A click on the bulb takes effect at once, so there is nothing to cancel and OK only closes the
// window.
uint16_t SoundToggleClick(WindowRecord*, ClickArea*) {
  // The press that opened the window must end first, or the loop below could take it for a click.
  WaitButtonRelease();
  HideMouse();
  WindowRecord* window = OpenSoundWindow();

  for (;;) {
    const ClickArea* area = PollClick(window);
    if (area == nullptr) continue;
    if (area->Number == OkArea) break;
    if (area->Number != ToggleArea) continue;
    HideMouse();
    Beep(500, 1);  // with the setting before the change: switching off is heard
    // Covers the old bulb before the new one is drawn.
    DrawPanel(225, 173, 255, 204, 15, 0, 3, SolidFill, 1, true);
    // Swaps 0 and 1, and relies on SoundOn holding one of them: 2 would become 255.
    SoundOn = static_cast<uint8_t>(1 - SoundOn);
    DrawBulb();
    ShowMouse();
  }

  // Sounds under the setting just chosen, unlike the beep in the loop.
  Beep(800, 1);
  HideMouse();
  PopWindow();
  // Uses the same two rectangles as the ZoomOpen call; change them together.
  ZoomClose(13, 382, 47, 407, 113, 147, 289, 206);
  EnableMainButtons(true);
  SetMousePos(43, 403);
  ShowMouse();
  return 1;
}
