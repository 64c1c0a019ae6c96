// Click areas and the event loop: numbering, hit tests, press tracking with the area frame,
// the dialogs' poll and the event loop's handler calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/video.h"
#include "support/input_session.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
// Windows laid out by hand, the first one at the bottom of the stack.
class ClickAreaTest : public ::testing::Test {
 protected:
  void SetUp() override { StartInput(true); }
  void TearDown() override {
    for (WindowRecord& w : windows_) DropClickAreas(&w, nullptr);
    TopWindow = nullptr;
    BreakHandler = NullHandler;
    StopInput();
  }
  // Stacks a window and paints its inside light grey.
  WindowRecord* Stack(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
    windows_.reserve(4);
    WindowRecord& w = windows_.emplace_back();
    w.X1 = x1;
    w.Y1 = y1;
    w.X2 = x2;
    w.Y2 = y2;
    w.Movable = 0;
    w.Below = TopWindow;
    if (TopWindow) TopWindow->Above = &w;
    TopWindow = &w;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) VideoSetPixel(x, y, 7);
    return &w;
  }
  std::vector<WindowRecord> windows_;
};

// Everything PollClick returns until the fed input is used up.
std::vector<uint16_t> PollUntilEnd(WindowRecord* window) {
  std::vector<uint16_t> clicked;
  RunUntilScriptEnds([&] {
    if (ClickArea* area = PollClick(window)) clicked.push_back(area->Number);
  });
  return clicked;
}

// The frame of the screen rectangle as it should look: top and left in `light`, right and
// bottom drawn after them in `dark`.
void ExpectFrame(std::size_t stage, int x1, int y1, int x2, int y2, int light, int dark) {
  for (int x = x1; x < x2; ++x) EXPECT_EQ(StagePixel(stage, x, y1), light) << "top " << x;
  for (int y = y1; y < y2; ++y) EXPECT_EQ(StagePixel(stage, x1, y), light) << "left " << y;
  for (int y = y1; y <= y2; ++y) EXPECT_EQ(StagePixel(stage, x2, y), dark) << "right " << y;
  for (int x = x1; x <= x2; ++x) EXPECT_EQ(StagePixel(stage, x, y2), dark) << "bottom " << x;
}

int Calls = 0;
WindowRecord* CalledWindow = nullptr;
ClickArea* CalledArea = nullptr;
uint16_t CountCall(WindowRecord* window, ClickArea* area) {
  ++Calls;
  CalledWindow = window;
  CalledArea = area;
  return 1;
}
}  // namespace

TEST_F(ClickAreaTest, AreasAreNumberedInTheOrderOfAdding) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  for (int i = 0; i < 3; ++i) AddClickArea(w, 10 * i, 0, 10 * i + 5, 5, 1, NullHandler, 0);
  EXPECT_EQ(w->AreaCount, 3);
  EXPECT_EQ(w->Areas->Number, 3);
  ASSERT_NE(FindClickArea(w, 2), nullptr);
  EXPECT_EQ(FindClickArea(w, 2)->X1, 10);
  EXPECT_EQ(FindClickArea(w, 4), nullptr);

  // A number no area has changes nothing.
  SetClickHandler(w, 4, CountCall);
  EnableClickArea(w, 4, 0);
  for (ClickArea* a = w->Areas; a; a = a->Next) {
    EXPECT_EQ(a->Handler, NullHandler);
    EXPECT_EQ(a->Enabled, 1);
  }
  SetClickHandler(w, 1, CountCall);
  EnableClickArea(w, 1, 0);
  EXPECT_EQ(FindClickArea(w, 1)->Handler, CountCall);
  EXPECT_EQ(FindClickArea(w, 1)->Enabled, 0);

  // Dropping down to an area keeps it and the older ones.
  DropClickAreas(w, FindClickArea(w, 1));
  EXPECT_EQ(w->AreaCount, 1);
  AddClickArea(w, 0, 0, 5, 5, 1, NullHandler, 0);
  EXPECT_EQ(w->Areas->Number, 2);

  DropClickAreas(w, nullptr);
  EXPECT_EQ(w->Areas, nullptr);
  EXPECT_EQ(w->AreaCount, 0);
  AddClickArea(w, 0, 0, 5, 5, 1, NullHandler, 0);
  EXPECT_EQ(w->Areas->Number, 1);
}

TEST_F(ClickAreaTest, NewestEnabledAreaUnderThePointWins) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  AddClickArea(w, 0, 0, 49, 49, 1, NullHandler, 0);
  AddClickArea(w, 30, 30, 79, 79, 1, NullHandler, 0);
  struct Case {
    uint16_t x, y;
    bool newerEnabled;
    uint16_t number;  // 0: none
  };
  const std::vector<Case> cases = {
      {110, 60, true, 1},  {140, 90, true, 2},   {160, 110, true, 2}, {100, 50, true, 1},
      {149, 99, true, 2},  {179, 129, true, 2},  {180, 129, true, 0}, {99, 60, true, 0},
      {140, 90, false, 1}, {160, 110, false, 0}, {149, 99, false, 1}, {150, 99, false, 0},
  };
  for (const Case& c : cases) {
    EnableClickArea(w, 2, c.newerEnabled);
    ClickArea* hit = ClickAreaAt(w, c.x, c.y);
    EXPECT_EQ(hit ? hit->Number : 0, c.number)
        << c.x << "," << c.y << " newer on " << c.newerEnabled;
  }
}

TEST_F(ClickAreaTest, PressReleasedOverTheAreaIsAClickAndLeavesItRaised) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  AddClickArea(w, 20, 20, 99, 79, 1, NullHandler, 0);  // screen 120,70 - 199,129
  ShowMouse();
  FeedStages({"move 130 80\npress\nwait 5", "release\nwait 5"});
  EXPECT_EQ(PollUntilEnd(w), std::vector<uint16_t>{1});
  ExpectFrame(0, 120, 70, 199, 129, 0, 15);  // held: pushed in
  ExpectFrame(1, 120, 70, 199, 129, 15, 0);  // released: raised
  EXPECT_EQ(PointerShown, 1);
  HideMouse();
  // The inside is not touched.
  for (int y = 71; y < 129; ++y)
    for (int x = 121; x < 199; ++x) ASSERT_EQ(VideoPixel(x, y), 7) << x << "," << y;
}

TEST_F(ClickAreaTest, PressMovedOffTheAreaIsNoClick) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  AddClickArea(w, 20, 20, 99, 79, 1, NullHandler, 0);
  ShowMouse();
  FeedStages({"move 130 80\npress\nwait 5", "move 250 160\nwait 5", "release\nwait 5"});
  EXPECT_EQ(PollUntilEnd(w), std::vector<uint16_t>{});
  ExpectFrame(0, 120, 70, 199, 129, 0, 15);
  ExpectFrame(1, 120, 70, 199, 129, 15, 0);
  ExpectFrame(2, 120, 70, 199, 129, 15, 0);
}

TEST_F(ClickAreaTest, PressOnASpotAnotherWindowCoversIsNotSeen) {
  WindowRecord* lower = Stack(100, 50, 300, 200);
  AddClickArea(lower, 20, 20, 99, 79, 1, NullHandler, 0);
  WindowRecord* upper = Stack(110, 60, 160, 100);
  AddClickArea(upper, 0, 0, 50, 40, 1, NullHandler, 0);
  struct Case {
    const char* at;
    WindowRecord* polled;
    std::vector<uint16_t> clicked;
  };
  const std::vector<Case> cases = {
      {"move 130 80", lower, {}},    // covered by the upper window
      {"move 180 120", lower, {1}},  // the uncovered part of the same area
      {"move 130 80", upper, {1}},
      {"move 180 120", upper, {}},
  };
  for (const Case& c : cases) {
    Feed(std::string(c.at) + "\npress\nwait 3\nrelease\nwait 3");
    EXPECT_EQ(PollUntilEnd(c.polled), c.clicked) << c.at;
    if (c.clicked.empty() && c.polled == lower) {  // and no frame on the lower area
      EXPECT_EQ(VideoPixel(125, 70), 7) << c.at;
    }
  }
}

TEST_F(ClickAreaTest, KeypadClicksCountOncePerRelease) {
  StartInput(true, {"/NOMOUSE"});
  WindowRecord* w = Stack(100, 50, 300, 200);
  AddClickArea(w, 20, 20, 99, 79, 1, NullHandler, 0);
  struct Case {
    const char* name;
    std::vector<uint8_t> codes;
    std::vector<uint16_t> clicked;
  };
  const std::vector<Case> cases = {
      {"keypad 7 with typematic repeats", {0x47, 0x47, 0x47, 0xC7}, {1}},
      {"Enter", {0x1C, 0x9C}, {1}},
      {"keypad 1 held, ended by keypad 7", {0x4F, 0xCF, 0x4C, 0xCC, 0x47, 0xC7}, {1}},
      {"keypad 1 held and moved off", {0x4F, 0xCF, 0x4D, 0x4D, 0x4D, 0x4D, 0x4D, 0x4D, 0x4D}, {}},
  };
  for (const Case& c : cases) {
    SetMousePos(130, 80);
    MouseButtons = 0;
    FeedScanCodes(c.codes);
    EXPECT_EQ(PollUntilEnd(w), c.clicked) << c.name;
  }
}

TEST_F(ClickAreaTest, RightButtonAloneDragsTheWindowBothButtonsDoNothing) {
  struct Case {
    const char* name;
    const char* script;
    bool eventLoop;  // EventStep instead of PollClick
    uint16_t x1, y1;
  };
  // Both buttons go down away from the window, so that no poll sees one of them alone there.
  const char* both =
      "move 500 400\npress\nrpress\nmove 130 80\nwait 3\nmove 200 150\nwait 3\n"
      "move 500 400\nrelease\nrrelease\nwait 3";
  const char* right = "move 130 80\nrpress\nwait 3\nmove 200 150\nwait 3\nrrelease\nwait 3";
  const std::vector<Case> cases = {
      {"both buttons, poll", both, false, 100, 50},
      {"both buttons, event loop", both, true, 100, 50},
      {"right button, poll", right, false, 170, 120},
      {"right button, event loop", right, true, 170, 120},
  };
  for (const Case& c : cases) {
    VideoClear();
    PushWindow(100, 50, 300, 200);
    WindowRecord* w = TopWindow;
    for (int y = 50; y <= 200; ++y)
      for (int x = 100; x <= 300; ++x) VideoSetPixel(x, y, 7);
    AddClickArea(w, 20, 20, 99, 79, 1, CountCall, 0);
    Calls = 0;
    Feed(c.script);
    std::vector<uint16_t> clicked;
    if (c.eventLoop)
      RunUntilScriptEnds(EventStep);
    else
      clicked = PollUntilEnd(w);
    EXPECT_EQ(clicked, std::vector<uint16_t>{}) << c.name;
    EXPECT_EQ(Calls, 0) << c.name;
    EXPECT_EQ(w->X1, c.x1) << c.name;
    EXPECT_EQ(w->Y1, c.y1) << c.name;
    HideMouse();
    // No area frame was drawn.
    EXPECT_EQ(VideoPixel(w->X1 + 30, w->Y1 + 20), 7) << c.name;
    PopWindow();
    EXPECT_EQ(VideoPixel(150, 100), 0) << c.name;
  }
}

// The event loop calls the handler as soon as the press is seen, once: a button still held
// when the handler returns is no new press, and only the next press calls it again.
TEST_F(ClickAreaTest, EventStepCallsTheHandlerOncePerPressOfTheLeftButton) {
  WindowRecord* lower = Stack(100, 50, 300, 200);
  AddClickArea(lower, 20, 20, 99, 79, 1, CountCall, 0);
  WindowRecord* upper = Stack(250, 150, 400, 300);
  AddClickArea(upper, 0, 0, 150, 150, 1, CountCall, 0);
  AddClickArea(upper, 10, 10, 40, 40, 1, NullHandler, 0);  // no handler, over the other
  const std::string press = "press\nwait 20\nrelease\nwait 10\n";
  struct Case {
    std::string script;
    WindowRecord* window;
    uint16_t number;
    int calls;
  };
  const std::vector<Case> cases = {
      {"move 130 80\n" + press, lower, 1, 1},
      {"move 350 250\n" + press, upper, 1, 1},
      {"move 130 80\n" + press + press + press, lower, 1, 3},
      // Pressed beside the area and slid onto it, still held: the press is seen there.
      {"move 110 60\npress\nwait 5\nmove 130 80\nwait 20\nrelease\nwait 10", lower, 1, 1},
      {"move 270 170\n" + press, upper, 2, 0},
      {"move 130 80\nwait 20", lower, 1, 0},  // no button
      {"move 130 80\nrpress\nwait 20\nrrelease\nwait 10", lower, 1, 0},
      {"move 110 60\n" + press, lower, 0, 0},     // no area
      {"move 500 400\n" + press, nullptr, 0, 0},  // no window
  };
  for (const Case& c : cases) {
    Calls = 0;
    CalledWindow = nullptr;
    CalledArea = nullptr;
    int held = 0;
    Feed(c.script);
    RunUntilScriptEnds([&] {
      EventStep();
      held += MouseButtons == 1;
    });
    EXPECT_EQ(Calls, c.calls) << c.script;
    if (c.calls == 0) continue;
    EXPECT_GE(held, 20) << c.script;
    EXPECT_EQ(CalledWindow, c.window) << c.script;
    EXPECT_EQ(CalledArea, FindClickArea(c.window, c.number)) << c.script;
  }
}

TEST_F(ClickAreaTest, HoverAreasAreCalledWithoutAButton) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  AddClickArea(w, 20, 20, 99, 79, 1, CountCall, 1);
  Calls = 0;
  int over = 0;
  Feed("move 130 80\nwait 10\nmove 250 160\nwait 10");
  RunUntilScriptEnds([&] {
    EventStep();
    over += MouseX == 130;
  });
  EXPECT_GT(over, 0);
  EXPECT_EQ(Calls, over);
}

TEST_F(ClickAreaTest, AWindowWithoutAreasGivesNothing) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  Feed("move 130 80\npress\nwait 3\nrelease\nwait 3");
  EXPECT_EQ(PollUntilEnd(w), std::vector<uint16_t>{});
}

TEST_F(ClickAreaTest, BreakHandlerIsCalledOnceAfterCtrlBreak) {
  Stack(100, 50, 300, 200);
  BreakHandler = CountCall;
  Calls = 0;
  CalledWindow = TopWindow;
  Feed("wait 5\nkey ctrl+break\nwait 5");
  RunUntilScriptEnds(EventStep);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(CalledWindow, nullptr);
  EXPECT_EQ(CalledArea, nullptr);
  EXPECT_EQ(BreakHandler, NullHandler);
  // PollClick runs the same check.
  BreakHandler = CountCall;
  Feed("wait 5");
  PollUntilEnd(TopWindow);
  EXPECT_EQ(Calls, 2);
}

TEST_F(ClickAreaTest, RunEventLoopShowsThePointerAndRunsHandlers) {
  WindowRecord* w = Stack(100, 50, 300, 200);
  AddClickArea(w, 20, 20, 99, 79, 1, CountCall, 0);
  Calls = 0;
  Feed("move 130 80\npress\nwait 5\nrelease\nwait 5");
  try {
    RunEventLoop();
  } catch (const ScriptEnded&) {
  }
  EXPECT_EQ(PointerShown, 1);
  EXPECT_EQ(Calls, 1);
}
