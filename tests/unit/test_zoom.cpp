// Tests of the XOR outline frames and the zoom animations of buttons opening windows.
#include <gtest/gtest.h>

#include <random>

#include "platform/backends/headless/headless.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/screen_picture.h"
#include "ui/direct_draw.h"
#include "ui/windows.h"

namespace {

// Draws outline frames and whole zoom animations on a headless screen and checks single pixels,
// full screen copies and the simulated clock. The frame tests start from a cleared screen, so a
// pixel crossed once shows the XOR colour itself and one crossed twice is 0 again. The restore
// tests start from random noise instead, where a stray or missing XOR changes a pixel and breaks
// the comparison. The write function is shared drawing state, so most tests also check that it is
// back at 0 afterwards.
class ZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    ASSERT_EQ(GraphResult(), grOk);
    HeadlessStart({});
  }
  void TearDown() override { CloseGraph(); }
  std::mt19937 random{99};
};

TEST_F(ZoomTest, XorFrameOutlinesTheRectangleAndKeepsItsCorners) {
  VideoClear();
  XorFrame(10, 20, 30, 40, 7);
  struct Case {
    int x, y, colour;
  };
  const Case cases[] = {
      {11, 20, 7},
      {29, 20, 7},
      {20, 40, 7},
      {10, 21, 7},
      {10, 39, 7},
      {30, 30, 7},
      // the corners are drawn twice and keep their colour
      {10, 20, 0},
      {30, 20, 0},
      {10, 40, 0},
      {30, 40, 0},
      // inside and just outside
      {20, 30, 0},
      {11, 21, 0},
      {9, 30, 0},
      {31, 30, 0},
      {20, 19, 0},
      {20, 41, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VideoPixel(c.x, c.y), c.colour) << c.x << ", " << c.y;
  EXPECT_EQ(WriteFunction, 0);
}

TEST_F(ZoomTest, CornerFrameDrawsQuarterLengthBrackets) {
  VideoClear();
  CornerFrame(100, 100, 200, 180, 7);  // quarters: 25 across, 20 down
  struct Case {
    int x, y, colour;
  };
  // The top edge runs from 100 to 200, a quarter being 25: pixels 101 to 125 and 175 to 199 are
  // lit, 126 to 174 stay dark. Down the sides the quarter is 20, so 120 is the last lit pixel and
  // 160 the first one lit again.
  const Case cases[] = {
      {101, 100, 7}, {125, 100, 7}, {126, 100, 0}, {150, 100, 0}, {174, 100, 0}, {175, 100, 7},
      {199, 100, 7}, {125, 180, 7}, {175, 180, 7}, {150, 180, 0}, {100, 101, 7}, {100, 120, 7},
      {100, 121, 0}, {100, 159, 0}, {100, 160, 7}, {200, 120, 7}, {200, 140, 0}, {200, 160, 7},
      {100, 100, 0}, {200, 100, 0}, {100, 180, 0}, {200, 180, 0},  // corners drawn twice
      {150, 140, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VideoPixel(c.x, c.y), c.colour) << c.x << ", " << c.y;
  EXPECT_EQ(WriteFunction, 0);
}

TEST_F(ZoomTest, FramesDrawnTwiceVanish) {
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  XorFrame(3, 5, 637, 477, 7);
  XorFrame(3, 5, 637, 477, 7);
  EXPECT_TRUE(SameScreen(before, CopyScreen()));
  // This box is 237 across and 102 down, neither divisible by four, so both draws must round the
  // quarters alike to cancel out.
  CornerFrame(13, 9, 250, 111, 9);
  CornerFrame(13, 9, 250, 111, 9);
  EXPECT_TRUE(SameScreen(before, CopyScreen()));
}

TEST_F(ZoomTest, OpenThenCloseLeavesTheScreenAndTakesItsFixedPauses) {
  struct Case {
    const char* name;
    // The button's rectangle, as left, top, right, bottom; `d` holds the window's in the same
    // order.
    int16_t s[4];
    int16_t d[4];
  };
  const Case cases[] = {
      {"button below a big window", {10, 400, 50, 440}, {100, 50, 500, 400}},
      {"button right of the window", {590, 20, 630, 60}, {40, 100, 300, 380}},
      {"window at the screen's corner", {300, 300, 333, 321}, {0, 0, 200, 150}},
      {"a small button and the whole screen", {5, 5, 12, 12}, {0, 0, 639, 479}},
      {"button inside the window", {200, 200, 240, 230}, {150, 150, 400, 300}},
  };
  // 13 pauses of 18 ms, 234 in all, whatever the distance or size; the close must take exactly as
  // long.
  constexpr uint64_t OpenMs = 7 * 18 + 6 * 18;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintNoiseScreen(random);
    const ScreenCopy before = CopyScreen();
    uint64_t start = HeadlessClock();
    ZoomOpen(c.s[0], c.s[1], c.s[2], c.s[3], c.d[0], c.d[1], c.d[2], c.d[3]);
    EXPECT_EQ(HeadlessClock() - start, OpenMs);
    EXPECT_TRUE(SameScreen(before, CopyScreen()));
    start = HeadlessClock();
    ZoomClose(c.s[0], c.s[1], c.s[2], c.s[3], c.d[0], c.d[1], c.d[2], c.d[3]);
    EXPECT_EQ(HeadlessClock() - start, OpenMs);
    EXPECT_TRUE(SameScreen(before, CopyScreen()));
    EXPECT_EQ(WriteFunction, 0);
  }
}

}  // namespace
