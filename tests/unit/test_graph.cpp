// Tests of our graphics library: graphics mode, fills, bars, rectangles and stroked text placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/backends/headless/headless.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/ink_box.h"

namespace {

// Counts over the whole screen, not a region, so a stray pixel far from the expected shape changes
// the result. Anything left from an earlier drawing counts too, which is why tests clear the
// screen between shapes.
int CountPixels(int colour) {
  int count = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) count += VideoPixel(x, y) == colour;
  return count;
}

// Gives a test an open graphics mode and closes it afterwards. The GraphInit and GraphImageSize
// tests stay outside this fixture: the first opens graphics itself to see failures, the second
// needs no screen.
class GraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    // A fatal failure here makes gtest skip the test body, so no drawing runs without a graphics
    // mode.
    ASSERT_EQ(GraphResult(), grOk);
  }
  void TearDown() override { CloseGraph(); }
};

TEST_F(GraphTest, InitGraphGivesTheBlack640x480Mode) {
  EXPECT_TRUE(GraphicsActive());
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
  EXPECT_TRUE(InkBox().empty());
  EXPECT_EQ(GraphResult(), grOk);
  // TearDown calls CloseGraph once more after this, so closing twice has to be harmless.
  CloseGraph();
  EXPECT_FALSE(GraphicsActive());
  RestoreCrtMode();  // after CloseGraph: nothing left to close
  EXPECT_FALSE(GraphicsActive());
}

TEST(GraphInit, FailuresAreReportedOnceByGraphResult) {
  struct Case {
    bool display;
    int driver;
    int result;
  };
  const Case cases[] = {
      {true, VGA, grOk},
      {true, Detect, grOk},
      {false, VGA, grNotDetected},
      {true, 3, grInvalidDriver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "display " << c.display << " driver " << c.driver);
    Headless.displayAvailable = c.display;
    // InitGraph writes the driver and mode it chose back into these variables, so they are fresh
    // copies per case. With Detect the driver must come back as VGA.
    int driver = c.driver, mode = VGAHi;
    InitGraph(driver, mode, "");
    EXPECT_EQ(GraphResult(), c.result);
    // Reading the result resets it: the call above took the error code, so this second call must
    // give grOk even after a failed start.
    EXPECT_EQ(GraphResult(), grOk);
    EXPECT_EQ(GraphicsActive(), c.result == grOk);
    if (c.result == grOk) {
      EXPECT_EQ(driver, VGA);
      EXPECT_EQ(mode, VGAHi);
    }
    CloseGraph();
  }
  // Headless is shared by the tests of this process, so the display is put back whatever the last
  // case set.
  Headless.displayAvailable = true;
}

TEST(GraphInit, LinkedImagesRegisterAndOthersFail) {
  const uint8_t stranger[8] = {'M', 'Z', 0, 0, 0, 0, 0, 0};
  EXPECT_GE(RegisterBGIdriver(EgaVgaDriverImage), 0);
  EXPECT_LT(RegisterBGIdriver(nullptr), 0);
  EXPECT_LT(RegisterBGIdriver(stranger), 0);
  // An image of the wrong kind is refused too: a font is no driver, and further down the driver is
  // no font. Failure is any negative number, while a registered font returns its own font number.
  EXPECT_LT(RegisterBGIdriver(TriplexFontImage), 0);
  EXPECT_EQ(RegisterBGIfont(TriplexFontImage), TriplexFont);
  EXPECT_EQ(RegisterBGIfont(SmallFontImage), SmallFont);
  EXPECT_EQ(RegisterBGIfont(BoldFontImage), BoldFont);
  EXPECT_LT(RegisterBGIfont(nullptr), 0);
  EXPECT_LT(RegisterBGIfont(stranger), 0);
  EXPECT_LT(RegisterBGIfont(EgaVgaDriverImage), 0);
}

TEST_F(GraphTest, BarFillsItsCornersInclusiveWithoutOutline) {
  const Box bars[] = {
      {10, 20, 30, 40}, {3, 5, 5, 9}, {8, 0, 15, 0}, {0, 0, 639, 479}, {633, 470, 639, 479}};
  for (const Box& bar : bars) {
    SCOPED_TRACE(testing::Message() << bar.x1 << "," << bar.y1 << " " << bar.x2 << "," << bar.y2);
    VideoClear();
    // The drawing colour differs from the fill colour, so an outline in 15 would lower the count
    // of 12 below.
    SetColor(15);
    SetFillStyle(SolidFill, 12);
    Bar(bar.x1, bar.y1, bar.x2, bar.y2);
    const Box ink = InkBox();
    EXPECT_EQ(ink.x1, bar.x1);
    EXPECT_EQ(ink.y1, bar.y1);
    EXPECT_EQ(ink.x2, bar.x2);
    EXPECT_EQ(ink.y2, bar.y2);
    // Both corners belong to the bar: 10,20 to 30,40 covers 21 * 21 = 441 pixels. The ink box
    // above checks the extent, and this count shows that there are no holes.
    EXPECT_EQ(CountPixels(12), (bar.x2 - bar.x1 + 1) * (bar.y2 - bar.y1 + 1));
  }
}

TEST_F(GraphTest, BarReplacesWhatWasThereAndEmptyFillClearsToBlack) {
  SetFillStyle(SolidFill, 15);
  Bar(0, 0, 99, 99);
  SetFillStyle(SolidFill, 5);
  Bar(20, 20, 29, 29);
  EXPECT_EQ(VideoPixel(25, 25), 5);  // 5 over 15: bits cleared too
  // The empty fill paints colour 0 whatever colour is passed, here 14. The neighbours at x 39 and
  // 50 must keep their 15.
  SetFillStyle(EmptyFill, 14);
  Bar(40, 40, 49, 49);
  EXPECT_EQ(VideoPixel(40, 40), 0);
  EXPECT_EQ(VideoPixel(49, 49), 0);
  EXPECT_EQ(VideoPixel(39, 40), 15);
  EXPECT_EQ(VideoPixel(50, 49), 15);
}

TEST_F(GraphTest, PatternsLieOnTheScreenGridNotOnTheBar) {
  // The desktop's checkerboard: rows AAh and 55h alternately.
  const uint8_t checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  SetFillPattern(checker, 9);
  Bar(3, 7, 60, 30);
  for (int y = 7; y <= 30; ++y)
    for (int x = 3; x <= 60; ++x)
      ASSERT_EQ(VideoPixel(x, y), (x + y) % 2 == 0 ? 9 : 0) << x << "," << y;

  // Two bars of the hatch side by side at odd places make one seamless hatch.
  VideoClear();
  SetFillStyle(HatchFill, 3);
  // The bars meet between x 20 and 21. A pattern that started afresh at a bar's left edge would
  // use bit 7 at x 21, but the screen grid asks for bit 2, since 21 % 8 is 5.
  Bar(5, 3, 20, 40);
  Bar(21, 3, 37, 40);
  const uint8_t* hatch = FillStylePattern(HatchFill);
  for (int y = 3; y <= 40; ++y) {
    for (int x = 5; x <= 37; ++x) {
      // The leftmost pixel of a group of eight is the high bit. The shift binds tighter than the
      // &, so one bit is taken out.
      const bool set = hatch[y % 8] >> (7 - x % 8) & 1;
      ASSERT_EQ(VideoPixel(x, y), set ? 3 : 0) << x << "," << y;
    }
  }
}

TEST_F(GraphTest, FillStylesAreTwelveDifferentPatterns) {
  // Compares each pair of styles once. The strings are built from pointer ranges, so zero bytes
  // inside a pattern count as well.
  for (int a = EmptyFill; a < UserFill; ++a) {
    for (int b = a + 1; b < UserFill; ++b)
      EXPECT_NE(std::string(FillStylePattern(a), FillStylePattern(a) + 8),
                std::string(FillStylePattern(b), FillStylePattern(b) + 8))
          << a << " " << b;
  }
  int setBits = 0;
  for (int row = 0; row < 8; ++row) setBits += __builtin_popcount(FillStylePattern(EmptyFill)[row]);
  EXPECT_EQ(setBits, 0);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(FillStylePattern(SolidFill)[row], 0xFF);
}

TEST_F(GraphTest, RectangleDrawsOnlyItsOnePixelOutline) {
  SetColor(9);
  // A fill style is set to show that Rectangle ignores it; the count of colour 0 below would drop
  // if the inside were filled.
  SetFillStyle(SolidFill, 4);
  Rectangle(5, 6, 20, 30);
  for (int x = 5; x <= 20; ++x) {
    EXPECT_EQ(VideoPixel(x, 6), 9);
    EXPECT_EQ(VideoPixel(x, 30), 9);
  }
  for (int y = 6; y <= 30; ++y) {
    EXPECT_EQ(VideoPixel(5, y), 9);
    EXPECT_EQ(VideoPixel(20, y), 9);
  }
  // The sides are 16 and 25 pixels long, and the four corners belong to two sides each: 32 + 50 -
  // 4 = 78.
  EXPECT_EQ(CountPixels(9), 2 * 16 + 2 * 25 - 4);
  EXPECT_EQ(CountPixels(0), ScreenWidth * ScreenHeight - CountPixels(9));

  VideoClear();
  SetColor(15);
  Rectangle(0, 0, 639, 479);  // the desktop border
  EXPECT_EQ(VideoPixel(0, 0), 15);
  EXPECT_EQ(VideoPixel(639, 479), 15);
  EXPECT_EQ(VideoPixel(639, 0), 15);
  EXPECT_EQ(VideoPixel(1, 1), 0);
  EXPECT_EQ(CountPixels(15), 2 * 640 + 2 * 480 - 4);
}

TEST(GraphImageSize, BytesForASavedPicture) {
  struct Case {
    int x1, y1, x2, y2;
    unsigned size;
  };
  // A row is rounded up to whole bytes and taken four times, then multiplied by the height, plus
  // 6. Eight pixels need 1 * 4 + 6 = 10 bytes, nine need 2 * 4 + 6 = 14. A picture that is too
  // large gives 0.
  const Case cases[] = {
      {0, 0, 0, 0, 10},
      {0, 0, 7, 0, 10},
      {0, 0, 8, 0, 14},
      {302, 52, 438, 181, 18 * 4 * 130 + 6},
      {152, 182, 588, 298, 55 * 4 * 117 + 6},
      {0, 0, 639, 203, 80 * 4 * 204 + 6},  // 65,286: the largest full-width picture
      {0, 0, 639, 204, 0},                 // 65,606 bytes: too many
      {0, 0, 639, 479, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ImageSize(c.x1, c.y1, c.x2, c.y2), c.size)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST_F(GraphTest, SettingsReadBack) {
  SetColor(13);
  EXPECT_EQ(GetColor(), 13);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(CenterText, TopText);
  TextSettingsType settings;
  GetTextSettings(settings);
  EXPECT_EQ(settings.font, SmallFont);
  EXPECT_EQ(settings.direction, HorizDir);
  EXPECT_EQ(settings.charSize, 5);
  EXPECT_EQ(settings.horiz, CenterText);
  EXPECT_EQ(settings.vert, TopText);
}

}  // namespace
