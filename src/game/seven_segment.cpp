// The seven-segment digits of the drag race counters.
#include <cstdint>
#include <vector>

#include "assets/icon_format.h"
#include "game/drag_race.h"
#include "ui/direct_draw.h"
#include "ui/input.h"

namespace {

constexpr uint16_t UnlitColour = 1;
constexpr uint16_t LitColour = 14;

// One segment as a line relative to the cell's top left corner.
struct Segment {
  uint8_t X1, Y1, X2, Y2;
};

// Segments a to g: top, upper right, lower right, bottom, lower left, upper left, centre.
constexpr Segment Segments[7] = {
    {4, 3, 8, 3},    // a
    {9, 4, 9, 7},    // b
    {9, 9, 9, 12},   // c
    {4, 13, 8, 13},  // d
    {3, 9, 3, 12},   // e
    {3, 4, 3, 7},    // f
    {4, 8, 8, 8},    // g
};
constexpr uint8_t A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64;

// The lit segments of the digits 0..9. A 6 has no top bar, a 9 no bottom bar.
constexpr uint8_t DigitSegments[10] = {
    A | B | C | D | E | F,      // 0
    B | C,                      // 1
    A | B | D | E | G,          // 2
    A | B | C | D | G,          // 3
    B | C | F | G,              // 4
    A | C | D | F | G,          // 5
    C | D | E | F | G,          // 6
    A | B | C,                  // 7
    A | B | C | D | E | F | G,  // 8
    A | B | C | F | G,          // 9
};

// The order in which the unlit look is drawn: a, f, b, g, e, c, d.
constexpr int DrawOrder[7] = {0, 5, 1, 6, 4, 2, 3};

// Any other character (the spaces of right-aligned numbers) lights nothing.
uint8_t LitSegments(char c) {
  if (c < '0' || c > '9') return 0;
  return DigitSegments[c - '0'];
}

// One segment as picture records in `colour`, added to the picture: a horizontal run, or the
// points of a column.
void AddSegment(std::vector<uint8_t>& picture, int segment, uint8_t colour) {
  const Segment& s = Segments[segment];
  const auto record = [&](int x, int y, int xEnd, bool run) {
    IconRecord r;
    r.x = x + 1;
    r.y = y + 1;
    r.xEnd = xEnd + 1;
    r.colour = colour;
    r.run = run;
    WriteIconRecord([&picture](uint8_t b) { picture.push_back(b); }, r, true);
  };
  if (s.Y1 == s.Y2) {
    record(s.X1, s.Y1, s.X2, true);
    return;
  }
  for (int y = s.Y1; y <= s.Y2; ++y) record(s.X1, y, s.X1, false);
}

// The cell of a character as one picture: the unlit look, then its lit segments over it, the
// same pixels in the same order as segment by segment.
const uint8_t* CellPicture(uint8_t lit) {
  static std::vector<uint8_t> pictures[128];
  std::vector<uint8_t>& picture = pictures[lit & 0x7F];
  if (picture.empty()) {
    picture = {0, 0};
    for (int segment : DrawOrder) AddSegment(picture, segment, UnlitColour);
    for (int segment = 0; segment < 7; ++segment)
      if (lit & (1u << segment)) AddSegment(picture, segment, LitColour);
    WriteIconLength(picture);
  }
  return picture.data();
}

}  // namespace

void DrawSevenSegment(int16_t x, int16_t y, const std::string& text) {
  HideMouse();
  for (char c : text) {
    DrawFixedIcon(static_cast<uint16_t>(x), static_cast<uint16_t>(y), CellPicture(LitSegments(c)),
                  0);
    x = static_cast<int16_t>(x + SevenSegmentCell);
  }
}
