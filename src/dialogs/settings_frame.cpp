// The frame, the arrow rows and their clicks of the stepping settings dialogs (mouse control,
// computer delay). Every position is given for a window at 113,147 and moved with the window.
#include "dialogs/settings_frame.h"

#include <string>

#include "assets/fonts.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
// Subtracting this corner from the real one gives the shift dx, dy used throughout: a window at
// 150,160 has a shift of 37,13, and one opened at 113,147 has none.
constexpr int16_t HomeX = 113, HomeY = 147;

// A bevelled panel with white light edge, black dark edge and a 1-pixel width, at window
// positions moved by (dx, dy).
void Panel(int16_t dx, int16_t dy, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t fill,
           bool raised) {
  DrawPanel(static_cast<int16_t>(x1 + dx), static_cast<int16_t>(y1 + dy),
            static_cast<int16_t>(x2 + dx), static_cast<int16_t>(y2 + dy), 15, 0, fill, SolidFill, 1,
            raised);
}

// A click area given by its screen rectangle for the window at 113,147.
void AddButtonArea(WindowRecord* window, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // Areas are stored relative to the window's corner, so no shift is added: the cancel button at
  // 257,173 becomes 144,26 wherever the window stands. With no handler attached, a click has its
  // effect through the area number that RunStepperRows examines.
  AddClickArea(window, static_cast<uint16_t>(x1 - HomeX), static_cast<uint16_t>(y1 - HomeY),
               static_cast<uint16_t>(x2 - HomeX), static_cast<uint16_t>(y2 - HomeY), 1, NullHandler,
               0);
}

void Icon(int16_t dx, int16_t dy, int16_t x, int16_t y, IconImage icon) {
  DrawIcon(static_cast<uint16_t>(x + dx), static_cast<uint16_t>(y + dy), icon, 0);
}
}  // namespace

// Leaves the pointer hidden so that the caller can go on drawing its rows; the caller shows it
// again afterwards.
WindowRecord* OpenSettingsWindow(int16_t x, int16_t y, const std::string& title, IconImage picture,
                                 int16_t pictureX) {
  const int16_t dx = static_cast<int16_t>(x - HomeX), dy = static_cast<int16_t>(y - HomeY);
  HideMouse();
  PushWindow(static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(289 + dx),
             static_cast<uint16_t>(286 + dy));
  WindowRecord* window = TopWindow;
  SetWindowMovable(window, 0);
  // The background covers the whole window, so it has to be drawn before everything else.
  Panel(dx, dy, 113, 147, 289, 286, 3, false);
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, HorizDir, 1);

  Panel(dx, dy, 115, 149, 287, 171, 0, true);
  // 201 is the middle of the title bar, which runs from 115 to 287; the centred justification set
  // above makes it the middle of the text.
  EmbossText(201 + dx, 157 + dy, 7, title);

  Icon(dx, dy, 259, 175, LargeCancelIcon);
  Panel(dx, dy, 257, 173, 287, 202, 0, true);
  // Must be the first area added, and OK the second, because their numbers are compared with
  // CancelArea and OkArea.
  AddButtonArea(window, 257, 173, 287, 202);

  SetMousePos(static_cast<uint16_t>(283 + dx), static_cast<uint16_t>(280 + dy));

  // The frame stays at 257..287 while pictures vary in width, so the caller picks the left edge:
  // 262 for the clock, 265 for the mouse.
  Icon(dx, dy, pictureX, 215, picture);
  Panel(dx, dy, 257, 204, 287, 253, 0, true);

  Icon(dx, dy, 259, 257, LargeOkIcon);
  Panel(dx, dy, 257, 255, 287, 284, 0, true);
  AddButtonArea(window, 257, 255, 287, 284);
  return window;
}

// Call after OpenSettingsWindow, which sets its own justification for the title. The settings must
// last until RunStepperRows returns, since each new value is drawn with them.
void BeginStepperRows() {
  CurrentFont = Font9A;
  SetTextJustify(CenterText, TopText);
  SetEmbossFont(Font19B);
  SetColor(0);
}

// Each call adds two areas, so rows must be drawn in the order of the caller's values: the first
// row gets areas 3 and 4, the second 5 and 6.
void DrawStepperRow(WindowRecord* window, int16_t x, int16_t y, int16_t t, const std::string& label,
                    uint16_t value) {
  const int16_t dx = static_cast<int16_t>(x - HomeX), dy = static_cast<int16_t>(y - HomeY);
  Panel(dx, dy, 127, t, 158, static_cast<int16_t>(t + 20), 0, true);
  Icon(dx, dy, 131, static_cast<int16_t>(t + 3), TrackArrowIcon[ArrowLeft]);
  AddButtonArea(window, 127, t, 158, static_cast<int16_t>(t + 20));

  Panel(dx, dy, 162, t, 207, static_cast<int16_t>(t + 20), 8, false);
  DrawText(184 + dx, t - 9 + dy, label);
  EmbossText(184 + dx, t + 1 + dy, 7, std::to_string(value));

  Panel(dx, dy, 211, t, 242, static_cast<int16_t>(t + 20), 0, true);
  Icon(dx, dy, 216, static_cast<int16_t>(t + 3), TrackArrowIcon[ArrowRight]);
  AddButtonArea(window, 211, t, 242, static_cast<int16_t>(t + 20));
}

void ShowStepperValue(int16_t x, int16_t y, int16_t t, uint16_t value) {
  const int16_t dx = static_cast<int16_t>(x - HomeX), dy = static_cast<int16_t>(y - HomeY);
  SetFillStyle(SolidFill, 8);
  // Wipes the old digits in the box's own fill colour, staying inside its 162..207 by t..t+20
  // edges so that the bevel survives. Without it, 99 would be drawn over the remains of 100.
  Bar(170 + dx, t + 1 + dy, 198 + dx, t + 16 + dy);
  EmbossText(184 + dx, t + 1 + dy, 7, std::to_string(value));
}

// Steps the caller's array in place, even if the dialog is then cancelled, so the caller must
// check the returned number before using the values.
uint16_t RunStepperRows(WindowRecord* window, int16_t x, int16_t y, const int16_t* rowTops,
                        uint16_t* values, int rowCount, StepProcedure step) {
  for (;;) {
    const ClickArea* area = PollClick(window);
    if (area == nullptr) continue;
    if (area->Number == CancelArea || area->Number == OkArea) return area->Number;
    // Area 6 gives arrow 3, hence row 1 and, being odd, a step up; area 5 gives arrow 2, the same
    // row downwards.
    const int arrow = area->Number - (OkArea + 1);
    const int row = arrow / 2;
    if (arrow < 0 || row >= rowCount) continue;
    // Limits are left to the step function: at the top, the delay factor goes from 25 to 1, while
    // a mouse speed stays at 100.
    values[row] = step(values[row], arrow % 2 == 1);
    HideMouse();
    ShowStepperValue(x, y, rowTops[row], values[row]);
    ShowMouse();
  }
}

void EndStepperRows() {
  ResetEmbossHighlight();
  SetEmbossShadow(0);
  SetEmbossFont(nullptr);
  SetTextJustify(LeftText, TopText);
}
