// Direct drawing: lines, pixels, run-length pictures, write functions and the drawing page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/video.h"
#include "support/screen_picture.h"
#include "ui/direct_draw.h"

namespace {

using Point = std::pair<int, int>;

class DirectDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    VideoClear();
    WriteFunction = WriteReplace;
    DrawPageBase = 0;
  }
  void TearDown() override {
    WriteFunction = WriteReplace;
    DrawPageBase = 0;
  }
  std::mt19937 random{99};
};

// Every pixel of the screen that is not black.
std::set<Point> LitPixels() {
  const ScreenCopy screen = CopyScreen();
  std::set<Point> lit;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (CopyPixel(screen, x, y) != 0) lit.insert({x, y});
  return lit;
}

struct LineCase {
  int x1, y1, x2, y2;
  std::set<Point> pixels;
};

TEST_F(DirectDraw, FastLineLightsExactlyTheLinesPixels) {
  const LineCase cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},  // reversed ends
      {0, 2, 5, 0, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}, {5, 0}}},  // rising
      {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},  // steep
      {7, 9, 7, 9, {{7, 9}}},                                          // both ends equal
      {3, 6, 3, 3, {{3, 3}, {3, 4}, {3, 5}, {3, 6}}},                  // vertical, upwards
      {12, 4, 9, 4, {{9, 4}, {10, 4}, {11, 4}, {12, 4}}},              // horizontal, leftwards
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},                  // diagonal
  };
  for (const LineCase& c : cases) {
    VideoClear();
    FastLine(c.x1, c.y1, c.x2, c.y2, 10);
    EXPECT_EQ(LitPixels(), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_EQ(VideoPixel(c.x1, c.y1), 10);
  }
}

TEST_F(DirectDraw, ReversedEndsDrawTheSamePixelsAndEachPixelOnce) {
  std::uniform_int_distribution<int> x(0, 200), y(0, 150);
  WriteFunction = WriteXor;
  for (int i = 0; i < 40; ++i) {
    const int x1 = x(random), y1 = y(random), x2 = x(random), y2 = y(random);
    VideoClear();
    FastLine(x1, y1, x2, y2, 5);
    const std::set<Point> forwards = LitPixels();
    // Drawn in XOR, a pixel written twice would vanish: the line has major + 1 pixels.
    const int major = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    EXPECT_EQ(forwards.size(), static_cast<std::size_t>(major + 1));
    EXPECT_TRUE(forwards.count({x1, y1}) && forwards.count({x2, y2}));
    VideoClear();
    FastLine(x2, y2, x1, y1, 5);
    EXPECT_EQ(LitPixels(), forwards) << x1 << "," << y1 << " - " << x2 << "," << y2;
  }
}

TEST_F(DirectDraw, XorLineDrawnTwiceVanishesAndOnceCombinesColours) {
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  WriteFunction = WriteXor;
  const int lines[][4] = {{3, 3, 300, 97}, {10, 200, 10, 20}, {5, 50, 600, 50}, {40, 1, 42, 400}};
  for (const auto& l : lines) {
    FastLine(l[0], l[1], l[2], l[3], 9);
    EXPECT_EQ(VideoPixel(l[0], l[1]), CopyPixel(before, l[0], l[1]) ^ 9);
    FastLine(l[0], l[1], l[2], l[3], 9);
  }
  EXPECT_SCREEN_EQ(before, CopyScreen());
  PutPixelFast(77, 66, 6);
  EXPECT_EQ(VideoPixel(77, 66), CopyPixel(before, 77, 66) ^ 6);
}

TEST_F(DirectDraw, HorizontalLineWithPartialBytesLeavesItsNeighbours) {
  const int spans[][2] = {{13, 50}, {9, 14}, {8, 23}, {0, 639}, {7, 8}, {15, 16}};
  for (const auto& s : spans) {
    PaintNoiseScreen(random);
    ScreenCopy expected = CopyScreen();
    for (int x = s[0]; x <= s[1]; ++x) expected[7 * ScreenWidth + x] = 12;
    FastLine(s[0], 7, s[1], 7, 12);
    SCOPED_TRACE(testing::Message() << s[0] << ".." << s[1]);
    EXPECT_SCREEN_EQ(expected, CopyScreen());
  }
}

TEST_F(DirectDraw, PixelsReplaceTheColourOfTheirPixelOnly) {
  PaintNoiseScreen(random);
  ScreenCopy expected = CopyScreen();
  expected[100 * ScreenWidth + 333] = 13;
  PutPixelFast(333, 100, 13);
  EXPECT_SCREEN_EQ(expected, CopyScreen());
}

// An IconImage from its records.
std::vector<uint8_t> Icon(std::vector<uint8_t> records) {
  std::vector<uint8_t> icon(records.size() + 2);
  icon[0] = static_cast<uint8_t>(records.size() & 0xFF);
  icon[1] = static_cast<uint8_t>(records.size() >> 8);
  std::copy(records.begin(), records.end(), icon.begin() + 2);
  return icon;
}

TEST_F(DirectDraw, EmptyIconDrawsNothing) {
  // Records follow the zero length but are not part of the picture.
  const std::vector<uint8_t> icon = {0, 0, 0x01, 0x01, 0x81, 0x82, 0x03, 0x20};
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  DrawIcon(100, 100, icon.data(), 4);
  EXPECT_SCREEN_EQ(before, CopyScreen());
}

TEST_F(DirectDraw, IconRecordsPlacePointsAndRunsInTheirColours) {
  const std::vector<uint8_t> icon = Icon({
      0x01, 0x01,              // point (1, 1) in the passed colour
      0x02, 0x81, 0x04,        // point (2, 1), colour 4 from now on
      0x03, 0x01,              // point (3, 1) in colour 4
      0x04, 0x81, 0x00,        // point (4, 1), colour byte 0: the passed colour
      0x81, 0x02, 0x04,        // run (1..4, 2) in the passed colour
      0x83, 0x83, 0x0E, 0x82,  // run (3..130, 3) in colour 14: the end uses all 8 bits
  });
  PaintNoiseScreen(random);
  ScreenCopy expected = CopyScreen();
  const auto set = [&](int x, int y, int c) {
    expected[(y - 1 + 50) * ScreenWidth + x - 1 + 100] = c;
  };
  set(1, 1, 9);
  set(2, 1, 4);
  set(3, 1, 4);
  set(4, 1, 9);
  for (int x = 1; x <= 4; ++x) set(x, 2, 9);
  for (int x = 3; x <= 130; ++x) set(x, 3, 14);
  DrawIcon(100, 50, icon.data(), 9);
  EXPECT_SCREEN_EQ(expected, CopyScreen());
}

TEST_F(DirectDraw, IconRecordCutShortByTheLengthEndsThePicture) {
  // The length covers the first point and half of a run record.
  std::vector<uint8_t> icon = Icon({0x01, 0x01, 0x81, 0x02, 0x05});
  icon[0] = 4;
  DrawIcon(20, 20, icon.data(), 3);
  EXPECT_EQ(LitPixels(), (std::set<Point>{{20, 20}}));
}

TEST_F(DirectDraw, DrawPageOneStartsHalfWayIntoTheVideoMemory) {
  SetDrawPage(1);
  EXPECT_EQ(DrawPageBase, 0x8000);
  PutPixelFast(0, 0, 11);
  // Offset 8000h is row 409, byte 48 of page 0.
  EXPECT_EQ(LitPixels(), (std::set<Point>{{384, 409}}));
  SetDrawPage(0);
  EXPECT_EQ(DrawPageBase, 0);
  PutPixelFast(0, 0, 11);
  EXPECT_EQ(VideoPixel(0, 0), 11);
}

TEST_F(DirectDraw, OffsetsWrapAroundInsideTheVideoMemory) {
  // Row 819 starts at offset 65520: its last 64 bytes wrap to the start of page 0.
  FastLine(0, 819, 639, 819, 14);
  for (int plane = 0; plane < 4; ++plane)
    EXPECT_EQ(VideoByte(plane, 65535), plane == 0 ? 0x00 : 0xFF) << plane;
  std::set<Point> expected;
  for (int x = 0; x < 512; ++x) expected.insert({x, 0});
  EXPECT_EQ(LitPixels(), expected);
  VideoClear();
  // Vertical, across the wrap: row 818 lies past the visible rows, rows 819 to 822 wrap onto
  // page rows 0 to 3.
  FastLine(600, 818, 600, 822, 2);
  EXPECT_EQ(VideoByte(1, 818 * 80 + 75), 0x80);
  EXPECT_EQ(LitPixels(), (std::set<Point>{{472, 0}, {472, 1}, {472, 2}, {472, 3}}));
}

}  // namespace
