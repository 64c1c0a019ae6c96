// Test support: bevelled frames, solid fills and fill patterns found on a screen picture.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/screen_picture.h"

struct PixelRect {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// `width` nested frames from the rectangle inwards, each with its top and left edges in the
// top-left colour and its right and bottom edges in the other one (light top-left when raised).
// The right edge owns the top-right corner and the bottom edge the bottom-left one.
testing::AssertionResult ShowsFrame(const ScreenCopy& screen, PixelRect r, uint8_t light,
                                    uint8_t dark, int width, bool raised);
// Every pixel of the rectangle has the colour; pixels inside one of `skip` are not looked at.
testing::AssertionResult ShowsFill(const ScreenCopy& screen, PixelRect r, uint8_t colour,
                                   const std::vector<PixelRect>& skip = {});
// Every pixel of the rectangle has the colour of the BGI fill pattern there: `colour` where the
// pattern's bit is set, black where it is clear. Pixels inside one of `skip` are not looked at.
testing::AssertionResult ShowsPattern(const ScreenCopy& screen, PixelRect r, int style,
                                      uint8_t colour, const std::vector<PixelRect>& skip = {});
