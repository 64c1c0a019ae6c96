// Direct drawing into the planar video memory: pixels, lines, run-length pictures, pages.
#include "ui/direct_draw.h"

#include <algorithm>
#include <utility>

#include "assets/icon_format.h"
#include "platform/graph.h"
#include "platform/plane_spans.h"
#include "platform/video.h"
#include "ui/compiled_icons.h"

namespace {
// The state that the drawing code here shares: how new bits combine with the bytes in video
// memory, and the byte offset at which the page being drawn starts. Both are read at each drawing
// call, so a caller that changes WriteFunction for one shape has to put it back, as XorFrame does.
struct DirectDrawState {
  uint16_t WriteFunction = WriteReplace;
  uint16_t DrawPageBase = 0;
};
DirectDrawState DirectDraw;
}  // namespace

uint16_t& WriteFunction = DirectDraw.WriteFunction;
uint16_t& DrawPageBase = DirectDraw.DrawPageBase;

// Bit k of the colour decides what happens in plane k. Replacing with colour 5 sets the masked
// bits in planes 0 and 2 and clears them in 1 and 3. The other functions leave some planes alone:
// And acts only where the colour bit is 0, Or and Xor only where it is 1. A WriteFunction value
// that matches none of them replaces.
void WriteVideoBits(uint16_t offset, uint8_t mask, uint16_t colour) {
  if (mask == 0) return;
  for (int plane = 0; plane < 4; ++plane) {
    uint8_t& byte = VideoByte(plane, offset);
    const bool set = (colour >> plane) & 1;
    switch (WriteFunction) {
      case WriteAnd:
        if (!set) byte = static_cast<uint8_t>(byte & ~mask);
        break;
      case WriteOr:
        if (set) byte = static_cast<uint8_t>(byte | mask);
        break;
      case WriteXor:
        if (set) byte = static_cast<uint8_t>(byte ^ mask);
        break;
      default:
        byte = static_cast<uint8_t>((byte & ~mask) | (set ? mask : 0));
        break;
    }
  }
}

void PutPixelFast(uint16_t x, uint16_t y, uint16_t colour) {
  WriteVideoBits(PixelOffset(x, y), static_cast<uint8_t>(0x80 >> (x & 7)), colour);
}

namespace {
inline uint8_t PixelMask(uint16_t x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }

// The fast paths: the colour's effect on the planes looked up once per shape, runs written a
// byte of all four planes at a time along a row or down a column. Runs that would wrap around
// the end of the planes go the general way.
bool FastVerticalRun(uint16_t x, int top, int bottom, const PlaneInk& ink) {
  const uint16_t offset = PixelOffset(x, static_cast<uint16_t>(top));
  const unsigned rows = static_cast<unsigned>(bottom - top + 1);
  // From the first row's byte to the last row's: 3 rows span 2 * 80 + 1 = 161 bytes.
  if (!SpanFits(offset, (rows - 1) * BytesPerRow + 1)) return false;
  InkColumn(offset, rows, PixelMask(x), ink);
  return true;
}

bool FastHorizontalRun(int x1, int x2, uint16_t y, const PlaneInk& ink) {
  // Only the row start wraps to 16 bits. The column is added in 32 bits, so a run that passes the
  // end of the planes is still visible to SpanFits.
  const uint32_t offset = static_cast<uint16_t>(DrawPageBase + y * 80u) + (x1 >> 3u);
  const unsigned bytes = static_cast<unsigned>((x2 >> 3) - (x1 >> 3) + 1);
  if (!SpanFits(offset, bytes)) return false;
  InkRowSpan(static_cast<uint16_t>(offset), bytes, static_cast<uint8_t>(0xFF >> (x1 & 7)),
             static_cast<uint8_t>(0xFF << (7 - (x2 & 7))), ink);
  return true;
}

void VerticalRun(uint16_t x, int top, int bottom, uint16_t colour) {
  const uint8_t mask = static_cast<uint8_t>(0x80 >> (x & 7));
  uint16_t offset = PixelOffset(x, static_cast<uint16_t>(top));
  for (int y = top; y <= bottom; ++y) {
    WriteVideoBits(offset, mask, colour);
    // The cast wraps past the end of the planes: 65500 is followed by 44.
    offset = static_cast<uint16_t>(offset + 80);
  }
}

// x1 <= x2: whole bytes in the middle, masks for the partial first and last bytes.
void HorizontalRun(int x1, int x2, uint16_t y, uint16_t colour) {
  const int first = x1 >> 3;
  const int last = x2 >> 3;
  const uint8_t firstMask = static_cast<uint8_t>(0xFF >> (x1 & 7));
  const uint8_t lastMask = static_cast<uint8_t>(0xFF << (7 - (x2 & 7)));
  const uint16_t rowStart = static_cast<uint16_t>(DrawPageBase + y * 80u);
  // Both ends in one byte need a single write with the masks combined: x 2..5 gives 0x3F & 0xFC =
  // 0x3C. Two writes would touch neighbouring pixels, and under Xor would cancel the shared ones.
  if (first == last) {
    WriteVideoBits(static_cast<uint16_t>(rowStart + first), firstMask & lastMask, colour);
    return;
  }
  WriteVideoBits(static_cast<uint16_t>(rowStart + first), firstMask, colour);
  for (int b = first + 1; b < last; ++b)
    WriteVideoBits(static_cast<uint16_t>(rowStart + b), 0xFF, colour);
  WriteVideoBits(static_cast<uint16_t>(rowStart + last), lastMask, colour);
}

}  // namespace

// Both ends are drawn and their order does not matter. Each pixel is written once, so drawing the
// same line twice under Xor restores the picture; the outline frames rely on this.
void FastLine(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t colour) {
  const bool fast = !PixelPathOnly;
  const PlaneInk& ink = InkOf(colour, WriteFunction);
  if (x1 == x2) {
    if (!fast || !FastVerticalRun(x1, std::min(y1, y2), std::max(y1, y2), ink))
      VerticalRun(x1, std::min(y1, y2), std::max(y1, y2), colour);
    return;
  }
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (y1 == y2) {
    if (!fast || !FastHorizontalRun(x1, x2, y1, ink)) HorizontalRun(x1, x2, y1, colour);
    return;
  }
  const auto plot = [&](int x, int y) {
    if (fast)
      InkBits(PixelOffset(static_cast<uint16_t>(x), static_cast<uint16_t>(y)),
              PixelMask(static_cast<uint16_t>(x)), ink);
    else
      PutPixelFast(static_cast<uint16_t>(x), static_cast<uint16_t>(y), colour);
  };
  const int dx = x2 - x1;
  const int dy = y2 > y1 ? y2 - y1 : y1 - y2;
  const int stepY = y2 > y1 ? 1 : -1;
  const bool alongX = dx >= dy;
  const int major = alongX ? dx : dy;
  const int minor = alongX ? dy : dx;
  // Integer error term: its sign tells whether the next step along the longer axis also moves
  // along the shorter one. From (0, 0) to (5, 2), d starts at -1 and the rows are 0, 0, 1, 1, 2,
  // 2.
  int d = 2 * minor - major;
  int x = x1, y = y1;
  plot(x, y);
  for (int i = 0; i < major; ++i) {
    if (d >= 0) {
      if (alongX)
        y += stepY;
      else
        ++x;
      d += 2 * minor - 2 * major;
    } else {
      d += 2 * minor;
    }
    if (alongX)
      ++x;
    else
      y += stepY;
    plot(x, y);
  }
}

namespace {
// The picture record by record, as the general path draws it.
void DrawRecords(uint16_t x, uint16_t y, IconImage icon, uint16_t colour) {
  // Kept across records and looked up again only when the colour changes. The entry must stay in
  // place while FastLine looks up inks for the runs in between.
  const PlaneInk* ink = &InkOf(colour, WriteFunction);
  VisitIconRecords(icon, colour, [&](const IconRecord& r, bool recoloured) {
    const uint16_t current = static_cast<uint16_t>(r.colour);
    if (recoloured) ink = &InkOf(current, WriteFunction);
    // Record coordinates count from 0 but the picture's position from 1: at x = 10, record x 0
    // lands on pixel 9.
    const uint16_t px = static_cast<uint16_t>(x - 1 + r.x);
    const uint16_t py = static_cast<uint16_t>(y - 1 + r.y);
    if (r.run)
      FastLine(px, py, static_cast<uint16_t>(x - 1 + r.xEnd), py, current);
    else if (PixelPathOnly)
      PutPixelFast(px, py, current);
    else
      InkBits(PixelOffset(px, py), PixelMask(px), *ink);
  });
}
}  // namespace

void DrawIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour) {
  // A false result means nothing was drawn yet, so walking the records afterwards writes no pixel
  // a second time.
  if (!PixelPathOnly && DrawCompiledIcon(x, y, icon, colour)) return;
  DrawRecords(x, y, icon, colour);
}

// Same as DrawIcon, but a cached picture may be reused without comparing its bytes. Use it only
// for pictures that never change at their address, or old pixels may appear.
void DrawFixedIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour) {
  if (!PixelPathOnly && DrawCompiledIcon(x, y, icon, colour, true)) return;
  DrawRecords(x, y, icon, colour);
}

// Moves the graphics library and the direct drawing together, so that both write to the same page.
// Every page other than 0 starts at 0x8000.
void SetDrawPage(uint16_t page) {
  SetActivePage(page);
  DrawPageBase = page == 0 ? 0 : 0x8000;
}

// Changes only what is displayed; drawing stays on the page chosen with SetDrawPage.
void SetShowPage(uint16_t page) { SetVisualPage(page); }

// Assigns in place, so the WriteFunction and DrawPageBase references stay bound to the same
// object.
void ResetDirectDrawModule() { DirectDraw = DirectDrawState{}; }
