// The bookkeeping of the main buttons: handlers start by finishing their press and end by
// enabling the other buttons again.
#include "app/main_screen.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

void EnableMainButtons(bool enable) {
  for (uint16_t n = 2; n <= 8; ++n) EnableClickArea(MainWindow, n, enable ? 1 : 0);
}

void WaitButtonRelease() {
  WindowRecord* window = WindowAt(MouseX, MouseY);
  HideMouse();
  while (PollClick(window) != nullptr) {
  }
  Beep(800, 1);
  HideMouse();
  EnableMainButtons(false);
}
