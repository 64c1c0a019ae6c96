// The seven-segment digits of the drag race counters.
#include <cstdint>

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

void DrawSegment(int16_t x, int16_t y, int segment, uint16_t colour) {
  const Segment& s = Segments[segment];
  FastLine(static_cast<uint16_t>(x + s.X1), static_cast<uint16_t>(y + s.Y1),
           static_cast<uint16_t>(x + s.X2), static_cast<uint16_t>(y + s.Y2), colour);
}

// Any other character (the spaces of right-aligned numbers) lights nothing.
uint8_t LitSegments(char c) {
  if (c < '0' || c > '9') return 0;
  return DigitSegments[c - '0'];
}

}  // namespace

void DrawSevenSegment(int16_t x, int16_t y, const std::string& text) {
  HideMouse();
  for (char c : text) {
    for (int segment : DrawOrder) DrawSegment(x, y, segment, UnlitColour);
    const uint8_t lit = LitSegments(c);
    for (int segment = 0; segment < 7; ++segment)
      if (lit & (1u << segment)) DrawSegment(x, y, segment, LitColour);
    x = static_cast<int16_t>(x + 9);
  }
}
