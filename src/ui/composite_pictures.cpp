// Joining drawings into one picture of icon records.
#include "ui/composite_pictures.h"

#include <algorithm>

#include "assets/icon_format.h"

namespace {
constexpr int MaxCoordinate = 127;  // x and y have 7 bits
constexpr int MaxRunEnd = 255;

// One record; the colour byte is always written, so a part never depends on the colour the
// part before it left.
constexpr int NoRun = -1000;
void Add(CompositePicture& c, int x, int y, uint8_t colour, int runEnd = NoRun) {
  const bool run = runEnd != NoRun;
  if (x < 0 || x > MaxCoordinate || y < 0 || y > MaxCoordinate ||
      (run && (runEnd < 0 || runEnd > MaxRunEnd))) {
    c.fits = false;
    return;
  }
  IconRecord record;
  record.x = x;
  record.y = y;
  record.xEnd = run ? runEnd : x;
  record.colour = colour;
  record.run = run;
  WriteIconRecord([&c](uint8_t b) { c.bytes.push_back(b); }, record, true);
  if (!WriteIconLength(c.bytes)) c.fits = false;
}
}  // namespace

void AddPicture(CompositePicture& c, int x, int y, IconImage icon) {
  // With colour 0 the records keep their own colour bytes, 0 standing for the composite's colour.
  VisitIconRecords(icon, 0, [&](const IconRecord& r, bool) {
    const int px = x - 1 + r.x, py = y - 1 + r.y;
    const uint8_t colour = static_cast<uint8_t>(r.colour);
    if (r.xEnd == r.x)
      Add(c, px, py, colour);
    else
      Add(c, px, py, colour, x - 1 + r.xEnd);
  });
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
