// The computer delay dialog: steps the delay factor that paces every pause and sound,
// wrapping round within 1..25; the new factor holds from OK on.
#include <cstdint>

#include "assets/icons.h"
#include "dialogs/settings_dialogs.h"
#include "dialogs/settings_frame.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
constexpr int16_t RowTop = 188;
constexpr uint16_t MaxFactor = MaxDelayFactor;

// One step of the factor as an unsigned 16-bit number: past 25 (or from a factor outside
// 1..25) it comes round to 1, below 1 to 25.
uint16_t StepFactor(uint16_t value, bool up) {
  uint16_t stepped = static_cast<uint16_t>(up ? value + 1 : value - 1);
  if (stepped > MaxFactor) stepped = 1;
  if (stepped == 0) stepped = MaxFactor;
  return stepped;
}

void DrawNote(int16_t x, int16_t y) {
  DrawPanel(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 71),
            static_cast<int16_t>(x + 142), static_cast<int16_t>(y + 137), 15, 0, 0, SolidFill, 1,
            true);
  SetTextJustify(CenterText, TopText);
  CurrentFont = Font9C;
  SetColor(5);
  const char* const lines[] = {"A lower setting", "will delay shorter", "pauses increasing",
                               "game speed.", "(default=15)"};
  int lineY = y + 77;
  for (const char* line : lines) {
    DrawText(x + 71, lineY, line);
    lineY += 12;
  }
}
}  // namespace

uint16_t ComputerDelayDialog(int16_t x, int16_t y, uint16_t factor) {
  HideMouse();
  uint16_t working = factor;
  WindowRecord* window = OpenSettingsWindow(x, y, "COMPUTER DELAY", ClockIcon, 262);
  DrawNote(x, y);

  BeginStepperRows();
  DrawPanel(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 26),
            static_cast<int16_t>(x + 142), static_cast<int16_t>(y + 69), 15, 0, 0, SolidFill, 1,
            true);
  DrawStepperRow(window, x, y, RowTop, "COMPUTER DELAY FACTOR", working);
  ShowMouse();

  const uint16_t closedWith = RunStepperRows(window, x, y, &RowTop, &working, 1, StepFactor);

  EndStepperRows();
  const uint16_t result = closedWith == OkArea ? working : factor;
  HideMouse();
  PopWindow();
  ShowMouse();
  return result;
}

uint16_t ComputerDelayClick(WindowRecord*, ClickArea*) {
  WaitButtonRelease();
  ZoomOpen(52, 341, 86, 377, 113, 147, 289, 286);
  DelayFactor = ComputerDelayDialog(113, 147, DelayFactor);
  HideMouse();
  Beep(500, 1);  // already timed with the new factor
  ZoomClose(52, 341, 86, 377, 113, 147, 289, 286);
  EnableMainButtons(true);
  SetMousePos(82, 373);
  ShowMouse();
  return 1;
}
