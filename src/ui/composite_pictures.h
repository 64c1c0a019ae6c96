// Several drawings joined into one picture in the icon record format, so that a shape the game
// draws from many parts (the big die: its body, pips and dashes) is drawn, and compiled, as one.
// Drawing the picture writes the same pixels in the same order as drawing the parts in turn.
#pragma once
#include <cstdint>
#include <vector>

#include "assets/icons.h"

// Made for drawing with DrawIcon at some (x, y): the parts are given as if (x, y) were (1, 1), so
// a part's screen coordinates there are its record coordinates.
struct CompositePicture {
  std::vector<uint8_t> bytes{0, 0};  // the records' length, then the records
  bool fits = true;                  // false once a part lay where records cannot reach
};

// The picture drawn as DrawIcon(x, y, icon, 0) would, in a composite drawn with colour 0.
void AddPicture(CompositePicture& c, int x, int y, IconImage icon);
// A line as FastLine draws it: a run along a row, or the points of a column (colour 1..15, or 0
// for the composite's own colour). A column is the same line only where its rows do not pass
// 65535 (FastLine would take one that wraps for the long way round): a composite with columns
// is drawn at y at most 65535 - 127.
void AddLine(CompositePicture& c, int x1, int y1, int x2, int y2, uint8_t colour);
