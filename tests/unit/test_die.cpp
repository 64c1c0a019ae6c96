// The three-dimensional die: the pips of the front value at their grid points, and the dashes
// of the top and side faces a real die shows with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/icons.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/panel_check.h"
#include "support/screen_picture.h"
#include "ui/direct_draw.h"
#include "widgets/widgets.h"

namespace {
class Die : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    VideoClear();
  }
  void TearDown() override { CloseGraph(); }
};

struct DieFace {
  int value;
  bool sideLeft;
  const char* pips;  // the front grid, rows top to bottom, columns left to right
  int top, side;     // the numbers on the top and the side face
};

// Front grid points relative to the die, for each side.
int Column(bool sideLeft, int c) { return (sideLeft ? 11 : 3) + 9 * c; }
int Row(int r) { return 10 + 9 * r; }

// Where the dashes of the top and the side face may stand, relative to the die.
struct Point {
  int x, y;
};
const std::vector<Point> TopDashesLeft = {{5, 2},  {27, 6}, {9, 6}, {23, 2},
                                          {18, 6}, {14, 2}, {16, 4}};
const std::vector<Point> TopDashesRight = {{9, 2},  {23, 6}, {5, 6}, {27, 2},
                                           {18, 2}, {14, 6}, {16, 4}};
const std::vector<Point> SideDashesLeft = {{2, 6},  {6, 28}, {6, 10}, {2, 24},
                                           {2, 15}, {6, 19}, {4, 17}};
const std::vector<Point> SideDashesRight = {{31, 10}, {35, 24}, {35, 6}, {31, 28},
                                            {31, 19}, {35, 15}, {33, 17}};

constexpr int DieX = 200, DieY = 150;

bool TopDash(const ScreenCopy& s, Point p) {
  for (int i = 0; i <= 5; ++i)
    if (CopyPixel(s, DieX + p.x + i, DieY + p.y) != 8) return false;
  return true;
}
bool SideDash(const ScreenCopy& s, Point p) {
  for (int i = 0; i <= 5; ++i)
    if (CopyPixel(s, DieX + p.x, DieY + p.y + i) != 0) return false;
  return true;
}
// The front grid as read from the screen: 'o' where a red pip stands, '.' where none.
std::string PipsSeen(const ScreenCopy& s, bool sideLeft) {
  std::string grid;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      int red = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x)
          red += CopyPixel(s, DieX + Column(sideLeft, c) + x, DieY + Row(r) + y) == 4;
      grid += red > 0 ? 'o' : '.';
    }
    if (r < 2) grid += '/';
  }
  return grid;
}
}  // namespace

TEST_F(Die, FrontValueComesWithTheTopAndSideFacesOfARealDie) {
  const DieFace cases[] = {
      {1, true, ".../.o./...", 4, 2},  {2, true, "o../.../..o", 6, 4},
      {3, true, "o../.o./..o", 1, 2},  {4, true, "o.o/.../o.o", 2, 1},
      {5, true, "o.o/.o./o.o", 3, 6},  {6, true, "o.o/o.o/o.o", 5, 3},
      {1, false, ".../.o./...", 4, 5}, {2, false, "..o/.../o..", 6, 3},
      {3, false, "..o/.o./o..", 1, 5}, {4, false, "o.o/.../o.o", 2, 6},
      {5, false, "o.o/.o./o.o", 3, 1}, {6, false, "o.o/o.o/o.o", 5, 4},
  };
  for (const DieFace& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value) +
                 (c.sideLeft ? ", side left" : ", side right"));
    VideoClear();
    DrawDie(DieX, DieY, static_cast<uint8_t>(c.value), c.sideLeft);
    const ScreenCopy s = CopyScreen();
    EXPECT_EQ(PipsSeen(s, c.sideLeft), c.pips);
    // Over the bare body, the die changes only the places of its pips and of the dashes.
    VideoClear();
    DrawIcon(DieX, DieY, c.sideLeft ? DieBodyLeftIcon : DieBodyRightIcon, 0);
    const ScreenCopy body = CopyScreen();
    std::vector<PixelRect> places;
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 3; ++col)
        if (c.pips[static_cast<std::size_t>(r * 4 + col)] == 'o') {
          const int px = DieX + Column(c.sideLeft, col), py = DieY + Row(r);
          places.push_back({px, py, px + 6, py + 7});
        }
    for (Point p : c.sideLeft ? TopDashesLeft : TopDashesRight)
      places.push_back({DieX + p.x, DieY + p.y, DieX + p.x + 5, DieY + p.y});
    for (Point p : c.sideLeft ? SideDashesLeft : SideDashesRight)
      places.push_back({DieX + p.x, DieY + p.y, DieX + p.x, DieY + p.y + 5});
    int stray = 0;
    for (int y = DieY; y < DieY + 38; ++y)
      for (int x = DieX; x < DieX + 38; ++x) {
        if (CopyPixel(s, x, y) == CopyPixel(body, x, y)) continue;
        bool inPlace = false;
        for (const PixelRect& pl : places) inPlace = inPlace || pl.Contains(x, y);
        stray += !inPlace;
      }
    EXPECT_EQ(stray, 0);
    int top = 0, side = 0;
    for (Point p : c.sideLeft ? TopDashesLeft : TopDashesRight) top += TopDash(s, p);
    for (Point p : c.sideLeft ? SideDashesLeft : SideDashesRight) side += SideDash(s, p);
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(side, c.side);
    // The die stays within its 38 x 38 pixels.
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (x < DieX || x > DieX + 37 || y < DieY || y > DieY + 37) {
          ASSERT_EQ(CopyPixel(s, x, y), 0) << x << "," << y;
        }
  }
}

TEST_F(Die, OneInFrontHasFourOnTopAndTwoOrFiveOnTheSide) {
  VideoClear();
  DrawDie(DieX, DieY, 1, true);
  ScreenCopy s = CopyScreen();
  for (Point p : std::vector<Point>{{5, 2}, {27, 6}, {9, 6}, {23, 2}})
    EXPECT_TRUE(TopDash(s, p)) << "top dash at +" << p.x << ",+" << p.y;
  for (Point p : std::vector<Point>{{18, 6}, {14, 2}, {16, 4}}) EXPECT_FALSE(TopDash(s, p));
  for (Point p : std::vector<Point>{{2, 6}, {6, 28}}) EXPECT_TRUE(SideDash(s, p));
  for (Point p : std::vector<Point>{{6, 10}, {2, 24}, {2, 15}, {6, 19}, {4, 17}})
    EXPECT_FALSE(SideDash(s, p));

  VideoClear();
  DrawDie(DieX, DieY, 1, false);
  s = CopyScreen();
  for (Point p : std::vector<Point>{{9, 2}, {23, 6}, {5, 6}, {27, 2}}) EXPECT_TRUE(TopDash(s, p));
  for (Point p : std::vector<Point>{{31, 10}, {35, 24}, {35, 6}, {31, 28}, {33, 17}})
    EXPECT_TRUE(SideDash(s, p)) << "side dash at +" << p.x << ",+" << p.y;
  for (Point p : std::vector<Point>{{31, 19}, {35, 15}}) EXPECT_FALSE(SideDash(s, p));
}
