// The window stack: windows over the screen with their saved backgrounds; the desktop;
// the outline frames and the zoom animations.
#pragma once
#include <cstdint>

struct ClickArea;

struct WindowRecord {
  WindowRecord* Above = nullptr;            // the window directly above; nil for the top window
  WindowRecord* Below = nullptr;            // the window directly below; nil for the bottom window
  uint16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the rectangle, corners included
  uint16_t ImageBytes = 0;   // bytes allocated for Image (ImageSize of the rectangle)
  uint8_t* Image = nullptr;  // a PlanarImage: the picture under the window while shown
  uint8_t Movable = 1;
  uint16_t DragMinX = 0, DragMinY = 0, DragMaxX = 639, DragMaxY = 479;
  WindowRecord* Owner = nullptr;  // cover pieces of a move: the window a piece belongs to
  uint8_t Visible = 1;
  ClickArea* Areas = nullptr;  // the most recently added click area
  uint16_t AreaCount = 0;
};

extern WindowRecord*& TopWindow;

void InitWindows();  // chains the window layer's exit procedure; BreakHandler := NullHandler
// Frees every window left on the stack, without drawing, and forgets the saved exit procedure.
void ResetWindowStackModule();
void PushWindow(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
void PopWindow();  // "Pop Image Error. No image on stack" when there is none
void SetWindowMovable(WindowRecord* window, uint8_t movable);
WindowRecord* WindowAt(uint16_t x, uint16_t y);  // strictly inside the frame; nil if none

// Buffers for the saved pictures of windows and cover pieces: the true size of a picture of
// the rectangle, also above 65,535 bytes.
uint32_t PictureBytes(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
uint8_t* NewPicture(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
void FreePicture(uint8_t* picture);

void SetDesktopColour(uint16_t colour);
// The desktop's colours and fill back to their values at program load.
void ResetDesktopModule();
void SetDesktopBorder(uint16_t colour);
void SetDesktopFill(uint16_t style);
void ClearDesktop();

void XorFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour);
void CornerFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour);
// A button (s) opening a window (d): an outline glides to the window's middle, brackets grow.
void ZoomOpen(int16_t sx1, int16_t sy1, int16_t sx2, int16_t sy2, int16_t dx1, int16_t dy1,
              int16_t dx2, int16_t dy2);
// The open run backwards: called with the same rectangles as its open, the button (s) first
// and the window (d) second.
void ZoomClose(int16_t sx1, int16_t sy1, int16_t sx2, int16_t sy2, int16_t dx1, int16_t dy1,
               int16_t dx2, int16_t dy2);

// Right-button dragging.
WindowRecord* DragWindow(uint16_t x, uint16_t y);
void MoveWindowTo(WindowRecord* window, uint16_t x, uint16_t y);
