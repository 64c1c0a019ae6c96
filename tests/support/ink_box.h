// Test support: the box around everything drawn on a black screen.
#pragma once
#include <algorithm>

#include "platform/video.h"

struct Box {
  int x1, y1, x2, y2;
  bool empty() const { return x1 > x2; }
};

// The bounding box of every pixel that is not colour 0 (empty when there is none), and how
// many there are.
inline Box InkBox(int* count = nullptr) {
  Box box{ScreenWidth, ScreenHeight, -1, -1};
  int pixels = 0;
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      if (VideoPixel(x, y) == 0) continue;
      ++pixels;
      box.x1 = std::min(box.x1, x);
      box.y1 = std::min(box.y1, y);
      box.x2 = std::max(box.x2, x);
      box.y2 = std::max(box.y2, y);
    }
  }
  if (count) *count = pixels;
  return box;
}
