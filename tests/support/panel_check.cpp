// Test support: bevelled frames, solid fills and fill patterns found on a screen picture.
#include "support/panel_check.h"

#include "platform/graph.h"

namespace {
// Compares one pixel and words the failure; the frame, fill and pattern checks go through it and
// stop at the first pixel that differs. Coordinates are absolute screen positions, and rectangles
// include their right and bottom edges.
testing::AssertionResult Same(const ScreenCopy& screen, int x, int y, int colour,
                              const char* what) {
  if (CopyPixel(screen, x, y) == colour) return testing::AssertionSuccess();
  return testing::AssertionFailure() << what << " pixel (" << x << ", " << y << ") is "
                                     << CopyPixel(screen, x, y) << ", not " << colour;
}

bool Skipped(const std::vector<PixelRect>& skip, int x, int y) {
  for (const PixelRect& s : skip)
    if (s.Contains(x, y)) return true;
  return false;
}
}  // namespace

// Checks nested rings, each one pixel further in than the last. A sunken frame is the raised one
// with its two colours swapped.
testing::AssertionResult ShowsFrame(const ScreenCopy& screen, PixelRect r, uint8_t light,
                                    uint8_t dark, int width, bool raised) {
  const int topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
  for (int k = 0; k < width; ++k) {
    const int x1 = r.x1 + k, y1 = r.y1 + k, x2 = r.x2 - k, y2 = r.y2 - k;
    for (int x = x1; x < x2; ++x)
      if (auto a = Same(screen, x, y1, topLeft, "top edge"); !a) return a << " (frame " << k << ")";
    for (int y = y1; y < y2; ++y)
      if (auto a = Same(screen, x1, y, topLeft, "left edge"); !a)
        return a << " (frame " << k << ")";
    // The right and bottom edges run their full length while the top and left ones stop a pixel
    // short, so the top-right and bottom-left corners must have the bottom-right colour.
    for (int y = y1; y <= y2; ++y)
      if (auto a = Same(screen, x2, y, bottomRight, "right edge"); !a)
        return a << " (frame " << k << ")";
    for (int x = x1; x <= x2; ++x)
      if (auto a = Same(screen, x, y2, bottomRight, "bottom edge"); !a)
        return a << " (frame " << k << ")";
  }
  return testing::AssertionSuccess();
}

// Pixels in a skipped rectangle are not looked at, which leaves room for text or controls lying on
// the fill.
testing::AssertionResult ShowsFill(const ScreenCopy& screen, PixelRect r, uint8_t colour,
                                   const std::vector<PixelRect>& skip) {
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      if (!Skipped(skip, x, y))
        if (auto a = Same(screen, x, y, colour, "fill"); !a) return a;
  return testing::AssertionSuccess();
}

testing::AssertionResult ShowsPattern(const ScreenCopy& screen, PixelRect r, int style,
                                      uint8_t colour, const std::vector<PixelRect>& skip) {
  const uint8_t* pattern = FillStylePattern(style);
  int looked = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) {
      if (Skipped(skip, x, y)) continue;
      ++looked;
      // The 8 by 8 pattern is anchored to the screen, not to the rectangle, and the highest bit is
      // the leftmost pixel. At x = 10 the column is 2, so bit 5 decides. Unset bits must show
      // colour 0.
      const bool set = (pattern[y % 8] >> (7 - x % 8) & 1) != 0;
      if (auto a = Same(screen, x, y, set ? colour : 0, "pattern"); !a) return a;
    }
  // Without this count, a rectangle wholly covered by skipped areas would pass with nothing
  // compared.
  if (looked == 0) return testing::AssertionFailure() << "no pixel of the pattern is left to see";
  return testing::AssertionSuccess();
}
