// The bookkeeping of the main buttons: handlers start by finishing their press and end by
// enabling the other buttons again.
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
constexpr uint16_t LeftButton = 1;
}

WindowRecord* MainWindow = nullptr;

void EnableMainButtons(bool enable) {
  for (uint16_t n = 2; n <= 8; ++n) EnableClickArea(MainWindow, n, enable ? 1 : 0);
}

void WaitButtonRelease() {
  WindowRecord* window = WindowAt(MouseX, MouseY);
  HideMouse();
  while (PollClick(window) != nullptr) {
  }
  // A press moved off its button ends the tracking with the button still down: the press is
  // finished only when it is let go.
  uint16_t x, y;
  while ((MouseButtons & LeftButton) != 0) GetMouseState(x, y);
  Beep(800, 1);
  HideMouse();
  EnableMainButtons(false);
}
