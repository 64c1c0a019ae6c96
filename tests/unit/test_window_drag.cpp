// Tests of moving windows under the windows above them and of the right-button outline drag.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/graph.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/screen_picture.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

bool ScriptRanOut = false;

// A drag that outlives its script lets the buttons go, so that the test ends and fails.
void ReleaseAtScriptEnd() {
  ScriptRanOut = true;
  MouseDriverSetButtons(0);
}

ScriptEvent MoveTo(int x, int y) {
  ScriptEvent event;
  event.kind = ScriptEventKind::Move;
  event.x = x;
  event.y = y;
  return event;
}

ScriptEvent Buttons(uint16_t buttons) {
  ScriptEvent event;
  event.kind = ScriptEventKind::Buttons;
  event.buttons = buttons;
  return event;
}

// A window as the test expects to see it: where it lies and its face, as drawn when pushed.
struct ModelWindow {
  WindowRecord* record;
  int x1, y1, width, height;
  std::vector<uint8_t> face;
};

class WindowMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    ASSERT_EQ(GraphResult(), grOk);
    PlatformStartup(true);
    ASSERT_EQ(DetectMouse(), 1);
    ScriptRanOut = false;
    OnScriptEnd = ReleaseAtScriptEnd;
    HeadlessStart({});
    PaintNoiseScreen(random);
    desktop = CopyScreen();
  }
  void TearDown() override {
    HideMouse();
    while (TopWindow) PopWindow();
    CloseGraph();
  }

  // Pushes a window and fills it with a face of random colours.
  void Push(int x1, int y1, int x2, int y2) {
    PushWindow(static_cast<uint16_t>(x1), static_cast<uint16_t>(y1), static_cast<uint16_t>(x2),
               static_cast<uint16_t>(y2));
    PaintNoise(random, x1, y1, x2, y2);
    ModelWindow w{TopWindow, x1, y1, x2 - x1 + 1, y2 - y1 + 1, {}};
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) w.face.push_back(static_cast<uint8_t>(VideoPixel(x, y)));
    stack.push_back(w);
  }

  // The desktop with every window's face painted over it, the bottom window first.
  ScreenCopy Expected() const {
    ScreenCopy screen = desktop;
    for (const ModelWindow& w : stack)
      for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x)
          screen[static_cast<std::size_t>(w.y1 + y) * ScreenWidth + w.x1 + x] =
              w.face[static_cast<std::size_t>(y) * w.width + x];
    return screen;
  }

  // Pops every window, checking the screen after each pop.
  void PopAllAndCheck() {
    while (!stack.empty()) {
      SCOPED_TRACE(testing::Message() << "after popping down to " << stack.size() - 1);
      PopWindow();
      stack.pop_back();
      EXPECT_TRUE(SameScreen(Expected(), CopyScreen()));
    }
    EXPECT_EQ(TopWindow, nullptr);
  }

  std::mt19937 random{4321};
  ScreenCopy desktop;
  std::vector<ModelWindow> stack;
};

TEST_F(WindowMoveTest, AMovedWindowStaysUnderTheWindowsAboveItAndEveryPopRestores) {
  struct Target {
    int x, y;
  };
  struct Case {
    const char* name;
    int window;  // 0 the bottom window, 2 the top one
    std::vector<Target> moves;
  };
  const std::vector<Case> cases = {
      {"partly under both upper windows", 0, {{150, 170}}},
      {"out from under them", 0, {{20, 280}}},
      {"one pixel across", 0, {{101, 100}}},
      {"to two screen corners in turn", 0, {{0, 0}, {439, 329}}},
      {"onto its own place", 0, {{100, 100}}},
      {"the middle window, under the top one", 1, {{180, 40}}},
      {"the top window, over the others", 2, {{90, 210}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintNoiseScreen(random);
    desktop = CopyScreen();
    Push(100, 100, 300, 250);
    Push(200, 150, 403, 300);  // over the first window's lower right
    Push(250, 61, 451, 203);   // over both
    for (const Target& t : c.moves) {
      ModelWindow& moved = stack[c.window];
      MoveWindowTo(moved.record, static_cast<uint16_t>(t.x), static_cast<uint16_t>(t.y));
      moved.x1 = t.x;
      moved.y1 = t.y;
      EXPECT_EQ(moved.record->X1, t.x);
      EXPECT_EQ(moved.record->Y1, t.y);
      EXPECT_EQ(moved.record->X2, t.x + moved.width - 1);
      EXPECT_EQ(moved.record->Y2, t.y + moved.height - 1);
      EXPECT_EQ(moved.record->Visible, 1);
      EXPECT_EQ(TopWindow, stack.back().record);  // the order of the stack is kept
      EXPECT_TRUE(SameScreen(Expected(), CopyScreen()));
    }
    PopAllAndCheck();
  }
}

class WindowDragTest : public WindowMoveTest {
 protected:
  // The right button goes down at (x, y), the pointer follows the path, the button comes up;
  // the press is taken first, as the event loop would see it.
  WindowRecord* Drag(int x, int y, const std::vector<std::pair<int, int>>& path) {
    std::vector<ScriptEvent> events = {MoveTo(x, y), Buttons(2)};
    for (const auto& [px, py] : path) events.push_back(MoveTo(px, py));
    events.push_back(Buttons(0));
    HeadlessStart(events);
    uint16_t mx = 0, my = 0;
    while (GetMouseState(mx, my) != 2 && !ScriptRanOut) {
    }
    WindowRecord* dragged = DragWindow(mx, my);
    EXPECT_FALSE(ScriptRanOut);
    HideMouse();  // the drag shows the pointer again at its end
    return dragged;
  }
};

TEST_F(WindowDragTest, AnUnmovableWindowShowsTheOutlineButStaysWhereItIs) {
  Push(100, 100, 300, 250);
  SetWindowMovable(TopWindow, 0);
  Push(200, 150, 403, 300);
  SetWindowMovable(TopWindow, 0);
  const ScreenCopy before = CopyScreen();
  WindowRecord* dragged = Drag(150, 120, {{300, 300}, {600, 450}, {10, 10}, {320, 200}});
  EXPECT_EQ(dragged, stack[0].record);
  EXPECT_EQ(dragged->X1, 100);
  EXPECT_EQ(dragged->Y1, 100);
  EXPECT_TRUE(SameScreen(before, CopyScreen()));
  PopAllAndCheck();
}

TEST_F(WindowDragTest, AMovableWindowLandsWhereTheOutlineStoppedInsideTheScreen) {
  struct Case {
    const char* name;
    int endX, endY;  // the last pointer position; the window was grabbed 50, 50 from its corner
    int x1, y1;      // where the window lands
  };
  const Case cases[] = {
      {"within the screen", 250, 260, 200, 210},
      {"beyond the top left", 5, 5, 0, 0},
      {"beyond the bottom right", 639, 479, 439, 329},
      {"beyond the top right", 639, 5, 439, 0},
      {"beyond the bottom left", 5, 479, 0, 329},
      {"back to where it started", 150, 150, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintNoiseScreen(random);
    desktop = CopyScreen();
    Push(100, 100, 300, 250);  // movable: 200 across, 150 down
    Push(400, 50, 600, 200);   // unmovable, above it
    SetWindowMovable(TopWindow, 0);
    WindowRecord* dragged = Drag(150, 150, {{330, 40}, {c.endX, c.endY}});
    ASSERT_EQ(dragged, stack[0].record);
    EXPECT_EQ(dragged->X1, c.x1);
    EXPECT_EQ(dragged->Y1, c.y1);
    EXPECT_EQ(dragged->X2, c.x1 + 200);
    EXPECT_EQ(dragged->Y2, c.y1 + 150);
    stack[0].x1 = c.x1;
    stack[0].y1 = c.y1;
    EXPECT_TRUE(SameScreen(Expected(), CopyScreen()));
    PopAllAndCheck();
  }
}

TEST_F(WindowDragTest, APressOutsideEveryWindowDragsNothing) {
  Push(100, 100, 300, 250);
  const ScreenCopy before = CopyScreen();
  EXPECT_EQ(DragWindow(100, 150), nullptr);  // on the window's border line
  EXPECT_EQ(DragWindow(500, 400), nullptr);
  EXPECT_TRUE(SameScreen(before, CopyScreen()));
}

}  // namespace
