// The three-dimensional die: body, front pips, and the top and side faces a real die shows.
#include "assets/icons.h"
#include "ui/drawing_shortcuts.h"
#include "widgets/widgets.h"

namespace {
// The numbers on top and on the side for each front value 1..6 ([0] unused).
constexpr uint8_t TopFace[7] = {0, 4, 6, 1, 2, 3, 5};
// The right side needs no table of its own: DieParts takes 7 minus the left number, as opposite
// faces add up to seven.
constexpr uint8_t LeftFace[7] = {0, 2, 4, 2, 1, 6, 3};

// The die's parts for the look sideLeft * 256 + value.
void DieParts(int16_t x, int16_t y, int look, const DrawingParts& parts) {
  // The low byte is the value and 0x100 the side flag, so 0x103 is a three showing its left side.
  const uint8_t value = static_cast<uint8_t>(look & 0xFF);
  const bool sideLeft = look >= 0x100;
  const auto picture = parts.picture;
  const auto line = parts.line;
  const auto TopDash = [line](int16_t dx, int16_t dy) {
    line(dx, dy, static_cast<int16_t>(dx + 5), dy, 8);
  };
  const auto SideDash = [line](int16_t dx, int16_t dy) {
    line(dx, dy, dx, static_cast<int16_t>(dy + 5), 0);
  };
  picture(x, y, sideLeft ? DieBodyLeftIcon : DieBodyRightIcon);

  // With the left side showing, the front lies 8 pixels further right: for x = 100 the pip columns
  // are 111, 120 and 129 instead of 103, 112 and 121.
  const int16_t l = sideLeft ? x + 11 : x + 3, m = l + 9, r = l + 18;
  const int16_t t = y + 10, c = y + 19, b = y + 28;
  auto pip = [picture](int16_t px, int16_t py) { picture(px, py, PipIcon); };
  // The pips add up: one diagonal from 2, the other from 4, the middle row's ends for 6, the
  // centre for odd values. A five is thus both diagonals and the centre. The first diagonal is
  // mirrored with the side shown.
  if (value >= 2) {
    if (sideLeft) {
      pip(l, t);
      pip(r, b);
    } else {
      pip(r, t);
      pip(l, b);
    }
  }
  if (value >= 4) {
    if (sideLeft) {
      pip(r, t);
      pip(l, b);
    } else {
      pip(l, t);
      pip(r, b);
    }
  }
  if (value == 6) {
    pip(l, c);
    pip(r, c);
  }
  if (value % 2 == 1) pip(m, c);

  // Keeps the table index within 1..6. Only the hidden faces fall back to those of a one; the
  // front pips still follow value itself, so 0 leaves the front blank.
  const uint8_t v = value >= 1 && value <= 6 ? value : 1;
  const uint8_t top = TopFace[v];
  if (sideLeft) {
    if (top >= 2) TopDash(x + 5, y + 2), TopDash(x + 27, y + 6);
    if (top >= 4) TopDash(x + 9, y + 6), TopDash(x + 23, y + 2);
    if (top == 6) TopDash(x + 18, y + 6), TopDash(x + 14, y + 2);
  } else {
    if (top >= 4) TopDash(x + 9, y + 2), TopDash(x + 23, y + 6);
    if (top >= 2) TopDash(x + 5, y + 6), TopDash(x + 27, y + 2);
    if (top == 6) TopDash(x + 18, y + 2), TopDash(x + 14, y + 6);
  }
  if (top % 2 == 1) TopDash(x + 16, y + 4);

  // For a front of 3 the left side shows 2 and the right side 5.
  const uint8_t side = sideLeft ? LeftFace[v] : static_cast<uint8_t>(7 - LeftFace[v]);
  if (sideLeft) {
    if (side >= 2) SideDash(x + 2, y + 6), SideDash(x + 6, y + 28);
    if (side >= 4) SideDash(x + 6, y + 10), SideDash(x + 2, y + 24);
    if (side == 6) SideDash(x + 2, y + 15), SideDash(x + 6, y + 19);
    if (side % 2 == 1) SideDash(x + 4, y + 17);
  } else {
    if (side >= 4) SideDash(x + 31, y + 10), SideDash(x + 35, y + 24);
    if (side >= 2) SideDash(x + 35, y + 6), SideDash(x + 31, y + 28);
    if (side == 6) SideDash(x + 31, y + 19), SideDash(x + 35, y + 15);
    if (side % 2 == 1) SideDash(x + 33, y + 17);
  }
}
}  // namespace

void DrawDie(int16_t x, int16_t y, uint8_t value, bool sideLeft) {
  DrawInOnePicture(x, y, DieParts, (sideLeft ? 0x100 : 0) | value);
}
