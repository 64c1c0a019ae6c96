// Direct drawing into the planar video memory: pixels, lines, run-length pictures, pages.
#pragma once
#include <cstdint>

#include "assets/icons.h"

// How a drawn pixel combines with the screen: replace, or XOR with the old colour (AND and
// OR are the other two functions of the graphics controller and work the same way).
constexpr uint16_t WriteReplace = 0x00;
constexpr uint16_t WriteAnd = 0x08;
constexpr uint16_t WriteOr = 0x10;
constexpr uint16_t WriteXor = 0x18;
extern uint16_t& WriteFunction;  // WriteReplace at load

// Byte offset of the drawing page in every plane: 0 for page 0, 8000h otherwise.
extern uint16_t& DrawPageBase;
// The write function and the drawing page back to their values at program load.
void ResetDirectDrawModule();

// The byte of the drawing page that holds pixel (x, y); wraps at 16 bits like a real-mode
// offset.
inline uint16_t PixelOffset(uint16_t x, uint16_t y) {
  return static_cast<uint16_t>(DrawPageBase + y * 80u + (x >> 3));
}
// Writes `colour` in WriteFunction into the pixels of the byte at `offset` that `mask`
// selects; the other pixels of the byte keep their colour.
void WriteVideoBits(uint16_t offset, uint8_t mask, uint16_t colour);

void PutPixelFast(uint16_t x, uint16_t y, uint16_t colour);
// A line with both ends included; every pixel of it is written exactly once.
void FastLine(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t colour);
// Draws the picture with its point (1, 1) at (x, y); colour byte 0 and the start colour are
// `colour`.
void DrawIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour);
// DrawIcon for a picture whose bytes never change while the program runs.
void DrawFixedIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour);

void SetDrawPage(uint16_t page);
void SetShowPage(uint16_t page);
