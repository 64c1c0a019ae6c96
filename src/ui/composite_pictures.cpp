// Joining drawings into one picture of icon records.
#include "ui/composite_pictures.h"

#include <algorithm>

namespace {
constexpr int MaxCoordinate = 127;  // x and y have 7 bits
constexpr int MaxRunEnd = 255;

// One record; the colour byte is always written, so a part never depends on the colour the
// part before it left.
constexpr int NoRun = -1000;
void Add(CompositePicture& c, int x, int y, uint8_t colour, int runEnd = NoRun) {
  const bool run = runEnd != NoRun;
  if (x < 0 || x > MaxCoordinate || y < 0 || y > MaxCoordinate || (run && (runEnd < 0 || runEnd > MaxRunEnd))) {
    c.fits = false;
    return;
  }
  c.bytes.push_back(static_cast<uint8_t>((run ? 0x80 : 0) | x));
  c.bytes.push_back(static_cast<uint8_t>(0x80 | y));
  c.bytes.push_back(colour);
  if (run) c.bytes.push_back(static_cast<uint8_t>(runEnd));
  const std::size_t length = c.bytes.size() - 2;
  if (length > 0xFFFF) c.fits = false;
  c.bytes[0] = static_cast<uint8_t>(length & 0xFF);
  c.bytes[1] = static_cast<uint8_t>(length >> 8);
}
}  // namespace

void AddPicture(CompositePicture& c, int x, int y, IconImage icon) {
  const unsigned length = icon[0] | (icon[1] << 8);
  const uint8_t* p = icon + 2;
  const uint8_t* end = p + length;
  uint8_t current = 0;  // the picture's own colour, the composite's
  // As DrawIcon walks them: a record cut short by the length ends the picture.
  while (end - p >= 2) {
    const uint8_t a = *p++;
    const uint8_t b = *p++;
    if (b & 0x80) {
      if (p == end) break;
      current = *p++;
    }
    const int px = x - 1 + (a & 0x7F), py = y - 1 + (b & 0x7F);
    if (a & 0x80) {
      if (p == end) break;
      Add(c, px, py, current, x - 1 + *p++);
    } else {
      Add(c, px, py, current);
    }
  }
}

void AddLine(CompositePicture& c, int x1, int y1, int x2, int y2, uint8_t colour) {
  if (y1 == y2) {
    Add(c, std::min(x1, x2), y1, colour, std::max(x1, x2));
  } else if (x1 == x2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) Add(c, x1, y, colour);
  } else {
    c.fits = false;  // sloped lines are not needed
  }
}
