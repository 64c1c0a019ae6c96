// The window stack: pushing and popping windows with their saved backgrounds, hit testing.
#include <cstddef>

#include "platform/dos.h"
#include "platform/graph.h"
#include "ui/click_areas.h"
#include "ui/fatal_exit.h"
#include "ui/planar_image.h"
#include "ui/windows.h"

namespace {
struct WindowStackState {
  WindowRecord* TopWindow = nullptr;
  ExitProcedure SavedExitProc = nullptr;
};
WindowStackState WindowStack;
}  // namespace

WindowRecord*& TopWindow = WindowStack.TopWindow;

namespace {

// The window layer has nothing to put back at the end: its exit procedure only unchains itself.
void WindowExit() { ExitProc = WindowStack.SavedExitProc; }
}  // namespace

uint32_t PictureBytes(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  const uint32_t rows = static_cast<uint32_t>(y2 - y1) + 1;
  const uint32_t bytesPerRow = static_cast<uint32_t>(x2 - x1) / 8 + 1;
  return 5 + 4 * rows * bytesPerRow;
}

uint8_t* NewPicture(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  return new uint8_t[PictureBytes(x1, y1, x2, y2)];
}

void FreePicture(uint8_t* picture) { delete[] picture; }

void InitWindows() {
  WindowStack.SavedExitProc = ExitProc;
  ExitProc = WindowExit;
  BreakHandler = NullHandler;
}

void PushWindow(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  WindowRecord* window = new WindowRecord;
  window->X1 = x1;
  window->Y1 = y1;
  window->X2 = x2;
  window->Y2 = y2;
  window->DragMaxX = static_cast<uint16_t>(GetMaxX());
  window->DragMaxY = static_cast<uint16_t>(GetMaxY());
  // ImageBytes is what the graphics library reports, 0 for a picture above 65,535 bytes. Such
  // a window (a whole-screen one, say) is saved all the same: the buffer always gets the
  // picture's true size, so nothing under the window is lost.
  window->ImageBytes = static_cast<uint16_t>(ImageSize(x1, y1, x2, y2));
  window->Image = NewPicture(x1, y1, x2, y2);
  window->Below = TopWindow;
  if (TopWindow) TopWindow->Above = window;
  TopWindow = window;
  SaveScreenImage(x1, y1, x2, y2, window->Image);
  IgnoreHeldButtons();
}

void PopWindow() {
  if (!TopWindow) FatalExit("Pop Image Error. No image on stack");
  WindowRecord* window = TopWindow;
  TopWindow = window->Below;
  if (TopWindow) TopWindow->Above = nullptr;
  if (window->Visible) RestoreScreenImage(window->X1, window->Y1, window->Image);
  FreePicture(window->Image);
  DropClickAreas(window, nullptr);
  delete window;
}

void SetWindowMovable(WindowRecord* window, uint8_t movable) { window->Movable = movable; }

WindowRecord* WindowAt(uint16_t x, uint16_t y) {
  for (WindowRecord* window = TopWindow; window; window = window->Below) {
    if (window->Visible && window->X1 < x && x < window->X2 && window->Y1 < y && y < window->Y2)
      return window;
  }
  return nullptr;
}

void ResetWindowStackModule() {
  while (WindowRecord* window = TopWindow) {
    TopWindow = window->Below;
    FreePicture(window->Image);
    DropClickAreas(window, nullptr);
    delete window;
  }
  WindowStack = WindowStackState{};
}
