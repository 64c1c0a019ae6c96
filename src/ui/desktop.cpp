// The desktop under all windows, the XOR outline frames and the zoom animations of buttons.
#include "platform/console.h"
#include "platform/graph.h"
#include "ui/direct_draw.h"
#include "ui/windows.h"

namespace {
// One-pixel checkerboard: rows AAh and 55h alternating.
const uint8_t CheckerPattern[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

struct DesktopState {
  uint16_t DesktopColour = 15;
  uint16_t DesktopBorder = 15;
  bool DesktopBorderOn = true;
  uint16_t DesktopFillStyle = SolidFill;
  bool DesktopUserPattern = true;  // the checkerboard until a fill style is chosen
};
DesktopState Desktop;

constexpr uint16_t ZoomColour = 7;
constexpr uint16_t ZoomPause = 18;  // milliseconds

struct Rect {
  int x1, y1, x2, y2;
};

void Frame(const Rect& r) {
  XorFrame(static_cast<int16_t>(r.x1), static_cast<int16_t>(r.y1), static_cast<int16_t>(r.x2),
           static_cast<int16_t>(r.y2), ZoomColour);
}

void Corners(const Rect& r) {
  CornerFrame(static_cast<int16_t>(r.x1), static_cast<int16_t>(r.y1), static_cast<int16_t>(r.x2),
              static_cast<int16_t>(r.y2), ZoomColour);
}

// A rectangle's outline glides in seven steps from rect towards the corner (tx, ty); each
// frame is shown for the pause, then erased.
void Slide(int tx, int ty, const Rect& rect, uint16_t pause) {
  if (tx < 0) tx = 0;
  if (ty < 0) ty = 0;
  const int sx = (rect.x1 - tx) / 6;
  const int sy = (rect.y1 - ty) / 6;
  for (int k = 0; k <= 6; ++k) {
    const Rect frame{rect.x1 - k * sx, rect.y1 - k * sy, rect.x2 - k * sx, rect.y2 - k * sy};
    Frame(frame);
    Delay(pause);
    Frame(frame);
  }
}

// Corner brackets of src's size centred in dst, and five more stepping out towards dst's
// corners; all six appear at once and vanish one by one from the inside out.
void Brackets(const Rect& src, const Rect& dst) {
  const int width = src.x2 - src.x1;
  const int height = src.y2 - src.y1;
  int bx1 = dst.x1 + ((dst.x2 - dst.x1) - width) / 2;
  int by1 = dst.y1 + ((dst.y2 - dst.y1) - height) / 2;
  while (bx1 < 0) ++bx1;
  while (by1 < 0) ++by1;
  const int bx2 = bx1 + width;
  const int by2 = by1 + height;
  const int sx = (bx1 - dst.x1) / 6;
  const int sy = (by1 - dst.y1) / 6;
  Rect frames[6];
  for (int k = 0; k < 6; ++k)
    frames[k] = Rect{bx1 - k * sx, by1 - k * sy, bx2 + k * sx, by2 + k * sy};
  for (const Rect& frame : frames) Corners(frame);
  for (const Rect& frame : frames) {
    Delay(ZoomPause);
    Corners(frame);
  }
}

// Where the button-sized box stands in the middle of the window's place.
Rect CentredBox(const Rect& source, const Rect& target) {
  const int cx = target.x1 + ((target.x2 - target.x1) - (source.x2 - source.x1)) / 2;
  const int cy = target.y1 + ((target.y2 - target.y1) - (source.y2 - source.y1)) / 2;
  return Rect{cx, cy, cx + source.x2 - source.x1, cy + source.y2 - source.y1};
}
}  // namespace

void SetDesktopColour(uint16_t colour) { Desktop.DesktopColour = colour; }
void SetDesktopBorder(uint16_t colour) { Desktop.DesktopBorder = colour; }

void SetDesktopFill(uint16_t style) {
  Desktop.DesktopFillStyle = style;
  Desktop.DesktopUserPattern = false;
}

void ClearDesktop() {
  if (Desktop.DesktopUserPattern)
    SetFillPattern(CheckerPattern, Desktop.DesktopColour);
  else
    SetFillStyle(Desktop.DesktopFillStyle, Desktop.DesktopColour);
  Bar(0, 0, 639, 479);
  if (Desktop.DesktopBorderOn) {
    SetColor(Desktop.DesktopBorder);
    Rectangle(0, 0, 639, 479);
  }
}

void XorFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
  const uint16_t saved = WriteFunction;
  WriteFunction = 0x18;
  FastLine(x1, y1, x2, y1, colour);
  FastLine(x1, y2, x2, y2, colour);
  FastLine(x1, y1, x1, y2, colour);
  FastLine(x2, y1, x2, y2, colour);
  WriteFunction = saved;
}

void CornerFrame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
  const int16_t qx = static_cast<int16_t>((x2 - x1) / 4);
  const int16_t qy = static_cast<int16_t>((y2 - y1) / 4);
  const uint16_t saved = WriteFunction;
  WriteFunction = 0x18;
  FastLine(x1, y1, x1 + qx, y1, colour);
  FastLine(x2 - qx, y1, x2, y1, colour);
  FastLine(x1, y2, x1 + qx, y2, colour);
  FastLine(x2 - qx, y2, x2, y2, colour);
  FastLine(x1, y1, x1, y1 + qy, colour);
  FastLine(x1, y2 - qy, x1, y2, colour);
  FastLine(x2, y1, x2, y1 + qy, colour);
  FastLine(x2, y2 - qy, x2, y2, colour);
  WriteFunction = saved;
}

void ZoomOpen(int16_t sx1, int16_t sy1, int16_t sx2, int16_t sy2, int16_t dx1, int16_t dy1,
              int16_t dx2, int16_t dy2) {
  const Rect source{sx1, sy1, sx2, sy2};
  const Rect target{dx1, dy1, dx2, dy2};
  const Rect box = CentredBox(source, target);
  Slide(box.x1, box.y1, source, ZoomPause);
  Brackets(source, target);
}

void ZoomClose(int16_t sx1, int16_t sy1, int16_t sx2, int16_t sy2, int16_t dx1, int16_t dy1,
               int16_t dx2, int16_t dy2) {
  const Rect source{sx1, sy1, sx2, sy2};
  const Rect target{dx1, dy1, dx2, dy2};
  const Rect box = CentredBox(source, target);
  Brackets(target, box);
  Slide(sx1, sy1, box, ZoomPause);
}

void ResetDesktopModule() { Desktop = DesktopState{}; }
