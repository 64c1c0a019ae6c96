// Tests of the window stack: saved backgrounds, nesting, hit testing and the desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/screen_picture.h"
#include "ui/fatal_exit.h"
#include "ui/windows.h"

namespace {

class WindowStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    ASSERT_EQ(GraphResult(), grOk);
    PaintNoiseScreen(random);
  }
  void TearDown() override {
    while (TopWindow) PopWindow();
    CloseGraph();
  }
  std::mt19937 random{1234};
};

struct Box {
  uint16_t x1, y1, x2, y2;
};

TEST_F(WindowStackTest, PushThenPopLeavesEveryPixelAsBefore) {
  const Box boxes[] = {
      {0, 0, 7, 7},          // one byte wide, aligned
      {3, 5, 12, 9},         // unaligned both sides, spanning two bytes
      {9, 1, 9, 1},          // a single pixel
      {100, 100, 355, 300},  // aligned left, unaligned right
      {637, 470, 639, 479},  // the bottom-right corner of the screen
      {1, 0, 638, 200},      // nearly the screen's width
      {0, 0, 639, 479},      // the whole screen: its picture is above 65,535 bytes
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(testing::Message() << b.x1 << "," << b.y1 << " - " << b.x2 << "," << b.y2);
    PaintNoiseScreen(random);
    const ScreenCopy before = CopyScreen();
    PushWindow(b.x1, b.y1, b.x2, b.y2);
    EXPECT_TRUE(SameScreen(before, CopyScreen()));  // pushing draws nothing
    PaintNoise(random, b.x1, b.y1, b.x2, b.y2);     // the window's contents
    PopWindow();
    EXPECT_TRUE(SameScreen(before, CopyScreen()));
    EXPECT_EQ(TopWindow, nullptr);
  }
}

TEST_F(WindowStackTest, ANewWindowStartsMovableVisibleWithoutAreasAndDragsOverTheScreen) {
  PushWindow(10, 20, 30, 40);
  WindowRecord* first = TopWindow;
  PushWindow(15, 25, 35, 45);
  WindowRecord* second = TopWindow;
  ASSERT_NE(first, second);
  EXPECT_EQ(second->Below, first);
  EXPECT_EQ(first->Above, second);
  EXPECT_EQ(second->Above, nullptr);
  EXPECT_EQ(first->Below, nullptr);
  EXPECT_EQ(second->X1, 15);
  EXPECT_EQ(second->Y2, 45);
  EXPECT_EQ(second->Movable, 1);
  EXPECT_EQ(second->Visible, 1);
  EXPECT_EQ(second->AreaCount, 0);
  EXPECT_EQ(second->Areas, nullptr);
  EXPECT_EQ(second->DragMinX, 0);
  EXPECT_EQ(second->DragMinY, 0);
  EXPECT_EQ(second->DragMaxX, 639);
  EXPECT_EQ(second->DragMaxY, 479);
  EXPECT_EQ(second->ImageBytes, ImageSize(15, 25, 35, 45));
  SetWindowMovable(TopWindow, 0);
  EXPECT_EQ(second->Movable, 0);
  PopWindow();
  EXPECT_EQ(TopWindow, first);
  EXPECT_EQ(first->Above, nullptr);
}

TEST_F(WindowStackTest, NestedWindowsPoppedInReverseOrderRestoreStepByStep) {
  const Box boxes[] = {{50, 40, 300, 250}, {123, 77, 421, 199}, {5, 150, 160, 470}};
  std::vector<ScreenCopy> steps;
  for (const Box& b : boxes) {
    steps.push_back(CopyScreen());
    PushWindow(b.x1, b.y1, b.x2, b.y2);
    PaintNoise(random, b.x1, b.y1, b.x2, b.y2);
  }
  for (int i = 2; i >= 0; --i) {
    SCOPED_TRACE(testing::Message() << "popping window " << i + 1);
    PopWindow();
    EXPECT_TRUE(SameScreen(steps[i], CopyScreen()));
  }
  EXPECT_EQ(TopWindow, nullptr);
}

TEST_F(WindowStackTest, WindowAtFindsTheTopmostWindowStrictlyInsideItsFrame) {
  PushWindow(100, 100, 300, 200);
  WindowRecord* lower = TopWindow;
  PushWindow(250, 150, 400, 300);
  WindowRecord* upper = TopWindow;
  struct Case {
    uint16_t x, y;
    WindowRecord* expected;
  };
  const Case cases[] = {
      {150, 150, lower},    // inside the lower window only
      {260, 160, upper},    // inside both: the upper one wins
      {100, 150, nullptr},  // on the lower window's left border line
      {300, 120, nullptr},  // on its right border line
      {150, 100, nullptr},  // on its top border line
      {150, 200, nullptr},  // on its bottom border line
      {250, 160, lower},    // on the upper window's left border, inside the lower one
      {280, 150, lower},    // on the upper window's top border, inside the lower one
      {350, 150, nullptr},  // on the upper window's top border, outside the lower one
      {399, 299, upper},    // the last point inside the upper window
      {0, 0, nullptr},     {639, 479, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowAt(c.x, c.y), c.expected) << "point " << c.x << ", " << c.y;

  upper->Visible = 0;  // a window lifted off the screen during a move
  EXPECT_EQ(WindowAt(260, 160), lower);
  upper->Visible = 1;
}

TEST_F(WindowStackTest, ClearDesktopDrawsTheCheckerboardThenWhatStartUpSets) {
  ClearDesktop();
  const ScreenCopy checker = CopyScreen();
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(CopyPixel(checker, x, 0), 15);
    EXPECT_EQ(CopyPixel(checker, x, 479), 15);
  }
  for (int y = 0; y < 480; ++y) {
    EXPECT_EQ(CopyPixel(checker, 0, y), 15);
    EXPECT_EQ(CopyPixel(checker, 639, y), 15);
  }
  int wrong = 0;
  for (int y = 1; y < 479; ++y)
    for (int x = 1; x < 639; ++x) wrong += CopyPixel(checker, x, y) != ((x + y) % 2 ? 0 : 15);
  EXPECT_EQ(wrong, 0) << "pixels off the one-pixel checkerboard of colour 15 on black";

  PaintNoiseScreen(random);
  SetDesktopBorder(0);
  SetDesktopColour(0);
  SetDesktopFill(SolidFill);
  ClearDesktop();
  int lit = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) lit += VideoPixel(x, y) != 0;
  EXPECT_EQ(lit, 0) << "pixels not black after the start-up settings";

  SetDesktopColour(4);
  SetDesktopBorder(14);
  ClearDesktop();
  EXPECT_EQ(VideoPixel(320, 240), 4);
  EXPECT_EQ(VideoPixel(0, 240), 14);
  EXPECT_EQ(VideoPixel(320, 479), 14);
}

TEST(WindowStackDeath, PopWithoutAWindowEndsTheProgramWithItsMessage) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to standard output
        InitFatalExit();
        PopWindow();
      },
      testing::ExitedWithCode(1), "Pop Image Error\\. No image on stack");
}

}  // namespace
