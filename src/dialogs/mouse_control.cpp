// The mouse control dialog: the driver's horizontal and vertical sensitivity and its
// double-speed threshold, each stepped between 0 and 100 and sent to the driver on OK.
#include <cstdint>

#include "assets/icons.h"
#include "dialogs/settings_dialogs.h"
#include "dialogs/settings_frame.h"
#include "platform/graph.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
constexpr int RowCount = 3;
constexpr int16_t RowTop[RowCount] = {188, 222, 256};
const char* const RowLabel[RowCount] = {"HORIZONTAL SENSITIVITY", "VERTICAL SENSITIVITY",
                                        "DOUBLE SPEED THRESHOLD"};
constexpr uint16_t MaxSpeed = 100;
// A stepped value above this came from a step below 0.
constexpr uint16_t BelowZero = 65500;

// One step of a speed value, as an unsigned 16-bit number kept within 0..100. A value above
// 100 that the driver reported becomes 100 at its first step either way.
uint16_t StepSpeed(uint16_t value, bool up) {
  const uint16_t stepped = static_cast<uint16_t>(up ? value + 1 : value - 1);
  if (stepped > BelowZero) return 0;
  if (stepped > MaxSpeed) return MaxSpeed;
  return stepped;
}
}  // namespace

void MouseControlDialog(int16_t x, int16_t y) {
  WindowRecord* window = OpenSettingsWindow(x, y, "MOUSE CONTROL", MouseIcon, 265);
  uint16_t values[RowCount];
  GetMouseSensitivity(values[0], values[1], values[2]);

  BeginStepperRows();
  DrawPanel(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 26),
            static_cast<int16_t>(x + 142), static_cast<int16_t>(y + 137), 15, 0, 0, SolidFill, 1,
            true);
  for (int row = 0; row < RowCount; ++row)
    DrawStepperRow(window, x, y, RowTop[row], RowLabel[row], values[row]);
  ShowMouse();

  const uint16_t closedWith = RunStepperRows(window, x, y, RowTop, values, RowCount, StepSpeed);

  EndStepperRows();
  if (closedWith == OkArea) SetMouseSensitivity(values[0], values[1], values[2]);
  HideMouse();
  PopWindow();
  ShowMouse();
}

uint16_t MouseControlClick(WindowRecord*, ClickArea*) {
  WaitButtonRelease();
  ZoomOpen(13, 341, 47, 377, 113, 147, 289, 286);
  MouseControlDialog(113, 147);
  HideMouse();
  Beep(500, 1);
  ZoomClose(13, 341, 47, 377, 113, 147, 289, 286);
  EnableMainButtons(true);
  SetMousePos(36, 373);
  ShowMouse();
  return 1;
}
