// Drawing shortcuts: cells left alone when they already show what they are to show, and drawings
// of many parts kept as one picture; both leave the screen as drawing every part would.
#pragma once
#include <cstdint>
#include <string>

#include "assets/icons.h"

// When true every drawing is made as the original made it, part by part and again where the
// screen already shows it, instead of through the shortcuts below. It starts from the
// environment variable ZARVOK_PIXEL_PATH (see PixelPathAsked); tests may change it.
extern bool DrawAsOriginal;

// Draws `look` into the screen cell x1..x2, y1..y2 with draw(x1, y1, look); draw must write
// nothing outside the cell and the same look must always give the same pixels there. The draw
// is left out when the cell shows what the same draw left there the last time, so that nothing
// has drawn over it since (the cells last drawn are kept, a few dozen of them).
using CellDrawProc = void (*)(int16_t x1, int16_t y1, const std::string& look);
void DrawCell(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& look,
              CellDrawProc draw);

// Where the parts of a drawing go: pictures as DrawIcon(x, y, icon, 0) draws them, and lines as
// FastLine draws them (only rows and columns fit into one picture).
struct DrawingParts {
  void (*picture)(int16_t x, int16_t y, IconImage icon);
  void (*line)(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
};
// Gives the parts of the drawing `look` at (x, y); the same look always gives the same parts.
using PartsProc = void (*)(int16_t x, int16_t y, int look, const DrawingParts& parts);
// Draws the parts `parts` gives for `look` at (x, y): as one picture of them all, made the first
// time the look is drawn, or part by part where one picture cannot hold them.
void DrawInOnePicture(int16_t x, int16_t y, PartsProc parts, int look);

// Forgets every kept cell.
void ResetDrawingShortcutsModule();
