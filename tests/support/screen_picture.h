// Test helpers for the window layer: random screens, copies of the whole screen, painting.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/video.h"

// The 640 x 480 colours of page 0.
using ScreenCopy = std::vector<uint8_t>;

inline ScreenCopy CopyScreen() {
  ScreenCopy copy(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
  VideoToIndexed(copy.data());
  return copy;
}

inline int CopyPixel(const ScreenCopy& copy, int x, int y) {
  return copy[static_cast<std::size_t>(y) * ScreenWidth + x];
}

// Random colours in the rectangle (corners included).
inline void PaintNoise(std::mt19937& random, int x1, int y1, int x2, int y2) {
  std::uniform_int_distribution<int> colour(0, 15);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) VideoSetPixel(x, y, colour(random));
}

inline void PaintNoiseScreen(std::mt19937& random) {
  PaintNoise(random, 0, 0, ScreenWidth - 1, ScreenHeight - 1);
}

// Equal screens, or the first pixel where they differ.
inline testing::AssertionResult SameScreen(const ScreenCopy& expected, const ScreenCopy& actual) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (CopyPixel(expected, x, y) != CopyPixel(actual, x, y))
        return testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): expected "
               << CopyPixel(expected, x, y) << ", got " << CopyPixel(actual, x, y);
  return testing::AssertionSuccess();
}

#define EXPECT_SCREEN_EQ(expected_screen, actual_screen) \
  EXPECT_TRUE(SameScreen((expected_screen), (actual_screen)))
