// The drawing shortcuts: a cell is drawn again only when its look changed or something drew over
// it, and what ZARVOK_PIXEL_PATH asks of the two ways of drawing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/plane_spans.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "ui/direct_draw.h"
#include "ui/drawing_shortcuts.h"

namespace {

// The draws a cell asked for, by look; each fills the cell with the look's first character's
// colour number (a digit).
std::vector<std::string> Draws;
// DrawCell calls this when it decides to draw, so the length of Draws tells a drawn cell from a
// skipped one. The look must begin with a digit, and the bar covers the same 10 by 6 pixels that
// Show passes as the cell.
void FillCell(int16_t x, int16_t y, const std::string& look) {
  Draws.push_back(look);
  SetFillStyle(SolidFill, look[0] - '0');
  Bar(x, y, x + 9, y + 5);
}

class DrawingShortcuts : public testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    ResetDrawingShortcutsModule();
    Draws.clear();
  }
  void TearDown() override {
    DrawAsOriginal = false;
    WriteFunction = WriteReplace;
    SetDrawPage(0);
    CloseGraph();
  }
  static void Show(const std::string& look, int16_t x = 100, int16_t y = 50) {
    DrawCell(x, y, static_cast<int16_t>(x + 9), static_cast<int16_t>(y + 5), look, FillCell);
  }
};

// The steps build on one another: each starts from the screen the step before left. The cell spans
// (100, 50) to (109, 55), so pixel (109, 55) is its last corner and changes it, while (120, 55)
// lies in byte 15 of the row and the cell in bytes 12 and 13. Writing colour 4 over colour 4
// changes nothing, so no draw follows.
TEST_F(DrawingShortcuts, ACellIsDrawnAgainOnlyWhenItWouldChange) {
  struct Step {
    const char* what;
    void (*before)();  // what happens on the screen first
    const char* look;
    bool drawn;
  };
  const Step steps[] = {
      {"first draw", [] {}, "4", true},
      {"the same look again", [] {}, "4", false},
      {"another look", [] {}, "5", true},
      {"back to the first look", [] {}, "4", true},
      {"a pixel drawn over the cell", [] { PutPixelFast(109, 55, 1); }, "4", true},
      {"a pixel drawn bytes beside the cell", [] { PutPixelFast(120, 55, 1); }, "4", false},
      {"the cell drawn over with what it shows", [] { PutPixelFast(100, 50, 4); }, "4", false},
      {"a cell elsewhere drawn", [] { Show("7", 300, 200); }, "4", false},
      {"drawn in XOR", [] { WriteFunction = WriteXor; }, "4", true},
  };
  for (const Step& step : steps) {
    // Runs before Draws is cleared, since one step draws a cell of its own that must not count.
    step.before();
    Draws.clear();
    Show(step.look);
    // Put back only after Show, so that the last step's XOR is in force while the cell is asked
    // for.
    WriteFunction = WriteReplace;
    EXPECT_EQ(Draws.size(), step.drawn ? 1u : 0u) << step.what;
    EXPECT_EQ(VideoPixel(104, 52), step.look[0] - '0') << step.what;
  }
}

TEST_F(DrawingShortcuts, EveryCellIsDrawnEveryTimeAsTheOriginalDid) {
  DrawAsOriginal = true;
  for (int n = 0; n < 3; ++n) Show("6");
  EXPECT_EQ(Draws.size(), 3u);
}

// Draws is not cleared in between, so the counts run 1, 2, 3: a cell drawn on page 0 does not
// stand for the same corners on page 1, and a reset forgets it.
TEST_F(DrawingShortcuts, CellsOnTheOtherPageAndAfterAResetAreDrawnAgain) {
  Show("3");
  SetDrawPage(1);
  Show("3");
  EXPECT_EQ(Draws.size(), 2u) << "the same place on page 1";
  SetDrawPage(0);
  ResetDrawingShortcutsModule();
  Show("3");
  EXPECT_EQ(Draws.size(), 3u) << "after the reset";
}

TEST(PixelPathSwitch, AsksForTheWaysTheEnvironmentNames) {
  struct Case {
    const char* value;  // nullptr: unset
    bool writes, parts;
  };
  const Case cases[] = {
      {nullptr, false, false}, {"", false, false},      {"0", false, false},    {"1", true, true},
      {"yes", true, true},     {"writes", true, false}, {"parts", false, true},
  };
  const char* saved = std::getenv("ZARVOK_PIXEL_PATH");
  // A copy, because setenv and unsetenv may invalidate the pointer that getenv returned.
  const std::string kept = saved ? saved : "";
  for (const Case& c : cases) {
    if (c.value)
      setenv("ZARVOK_PIXEL_PATH", c.value, 1);
    else
      unsetenv("ZARVOK_PIXEL_PATH");
    const std::string name = c.value ? c.value : "(unset)";
    // EXPECT carries on after a failure, so the variable is still put back below.
    EXPECT_EQ(PixelPathAsked("writes"), c.writes) << name;
    EXPECT_EQ(PixelPathAsked("parts"), c.parts) << name;
  }
  if (saved)
    setenv("ZARVOK_PIXEL_PATH", kept.c_str(), 1);
  else
    unsetenv("ZARVOK_PIXEL_PATH");
}

}  // namespace
