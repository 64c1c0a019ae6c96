// The computer delay dialog: its window and note, the factor wrapping round within 1..25,
// OK and cancel, the closing click timed with the new factor, and the factor kept in the
// player file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_screen.h"
#include "assets/fonts.h"
#include "dialogs/settings_dialogs.h"
#include "game/game_state.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "support/settings_support.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
// Screen rectangles that hold for a dialog opened at (113, 147), the place used throughout these
// tests. Each is an area of the window plus that corner: Cancel is area 1, 144 + 113 = 257 and 26
// + 147 = 173.
const std::string Cancel = ClickIn(257, 173, 287, 202);
const std::string Ok = ClickIn(257, 255, 287, 284);
const std::string Left = ClickIn(127, 188, 158, 208);
const std::string Right = ClickIn(211, 188, 242, 208);

// "L" and "R" as clicks on the left and right arrows.
std::string Arrows(const std::string& steps) {
  // Any letter but L counts as a step right, and an empty string gives an empty script, which
  // leaves the factor as it is.
  std::string script;
  for (char c : steps) script += c == 'L' ? Left : Right;
  return script;
}

class ComputerDelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    HideMouse();
  }
  void TearDown() override { CloseGameTable(); }
};
}  // namespace

TEST_F(ComputerDelayTest, WindowHasTheFrameTheRowAndTheNote) {
  const ModalRun run = RunModal({"", Cancel}, [] { ComputerDelayDialog(113, 147, 15); });
  ASSERT_TRUE(run.finished);
  const WaitSnapshot& first = run.waits.at(0);
  ExpectSettingsFrame(first);
  struct Area {
    uint16_t x1, y1, x2, y2;
  };
  // Relative to the window and in the order of their numbers: cancel, OK, left arrow, right arrow.
  const Area areas[4] = {
      {144, 26, 174, 55}, {144, 108, 174, 137}, {14, 41, 45, 61}, {98, 41, 129, 61}};
  ASSERT_EQ(first.areas.size(), 4u);
  for (int n = 0; n < 4; ++n) {
    const AreaSnapshot& a = first.areas[n];
    EXPECT_EQ(a.number, n + 1);
    EXPECT_TRUE(AreaAt(a, areas[n].x1, areas[n].y1, areas[n].x2, areas[n].y2));
  }

  const ScreenCopy& s = first.screen;
  EXPECT_TRUE(ShowsPanel(s, 115, 173, 255, 216, true));
  EXPECT_TRUE(ShowsPanel(s, 115, 218, 255, 284, true));
  EXPECT_TRUE(ShowsPanel(s, 127, 188, 158, 208, true));
  EXPECT_TRUE(ShowsPanel(s, 162, 188, 207, 208, false));
  EXPECT_TRUE(ShowsPanel(s, 211, 188, 242, 208, true));
  EXPECT_EQ(CountColour(s, 114, 217, 255, 217, 3), 142);  // cyan between row and note
  // The strip at the left edge of the sunken box stays plain background, clear of the digits.
  EXPECT_EQ(CountColour(s, 163, 189, 168, 207, 8), 6 * 19);
  EXPECT_TRUE(ShowsTitle(s, 201, 157, "COMPUTER DELAY", 3));
  EXPECT_TRUE(ShowsLabel(s, 184, 179, "COMPUTER DELAY FACTOR", Font9A, 0, 3));
  EXPECT_TRUE(ShowsValue(s, 184, 189, "15"));
  const char* const note[] = {"A lower setting", "will delay shorter", "pauses increasing",
                              "game speed.", "(default=15)"};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(ShowsLabel(s, 184, 224 + 12 * i, note[i], Font9C, 5, 3));
}

TEST_F(ComputerDelayTest, ArrowsWrapRoundWithinOneToTwentyFive) {
  struct Case {
    // Starting value. One outside 1..25 is shown as it is and OK returns it unchanged; the first
    // step either way takes it to 1, so 40 and 0 both become 1 with R or L.
    uint16_t factor;
    std::string steps;
    bool ok;
    // Steps pass from 25 to 1 and back: 24 with RRR goes 25, 1, 2, and 3 with LLLL goes 2, 1, 25,
    // 24.
    uint16_t shown;  // after the steps
    // What the dialog returns: the shown value after OK, the starting value after cancel.
    uint16_t result;
  };
  const Case cases[] = {
      {15, "RR", true, 17, 17}, {15, "LLL", true, 12, 12},    {25, "R", true, 1, 1},
      {1, "L", true, 25, 25},   {24, "RRR", true, 2, 2},      {2, "LLL", true, 24, 24},
      {0, "R", true, 1, 1},     {0, "L", true, 1, 1},         {40, "R", true, 1, 1},
      {40, "L", true, 1, 1},    {15, "RRRRR", false, 20, 15}, {3, "LLLL", false, 24, 3},
      {15, "", true, 15, 15},   {40, "", true, 40, 40},       {0, "", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " " + c.steps + (c.ok ? " OK" : " cancel"));
    // No case expects 999, so a call that returned nothing to the variable would show.
    uint16_t result = 999;
    DelayFactor = 15;
    const ModalRun run = RunModal({"", Arrows(c.steps), c.ok ? Ok : Cancel},
                                  [&] { result = ComputerDelayDialog(113, 147, c.factor); });
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.waits.size(), 2u);
    // The first wait comes before any click and the second after the arrows, with the dialog still
    // open for the last script.
    EXPECT_TRUE(ShowsValue(run.waits[0].screen, 184, 189, std::to_string(c.factor)));
    EXPECT_TRUE(ShowsValue(run.waits[1].screen, 184, 189, std::to_string(c.shown)));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(DelayFactor, 15) << "the dialog leaves the factor to its caller";
  }
}

TEST_F(ComputerDelayTest, NumbersAreCentredInTheBox) {
  // One, three and two digits. The 100 is out of range but is still drawn as passed.
  for (uint16_t factor : {uint16_t{7}, uint16_t{100}, uint16_t{21}}) {
    const ModalRun run = RunModal({"", Cancel}, [&] { ComputerDelayDialog(113, 147, factor); });
    ASSERT_TRUE(run.finished);
    // Takes the middle of whatever differs from background colour 8 inside the box. A tolerance of
    // 2 allows for digits of uneven width.
    EXPECT_NEAR(MiddleOfDrawing(run.waits[0].screen, 163, 189, 206, 207, 8), 184, 2) << factor;
  }
}

TEST_F(ComputerDelayTest, MainButtonSetsTheFactorAndTimesItsClickWithIt) {
  struct Case {
    std::string steps;
    bool ok;
    uint16_t factor;  // afterwards
  };
  // Ten steps up and fourteen down from 15 end exactly on the limits, without wrapping.
  const Case cases[] = {
      {"RRRRRRRRRR", true, 25}, {"RRRRRRRRRR", false, 15}, {"LLLLLLLLLLLLLL", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps + (c.ok ? " OK" : " cancel"));
    DelayFactor = 15;
    // The dialog is looked for at the second wait, so two empty scripts come before the clicks on
    // it.
    const ModalRun run = RunModal({"", "", Arrows(c.steps) + (c.ok ? Ok : Cancel)}, [] {
      ComputerDelayClick(MainWindow, FindClickArea(MainWindow, 6));
    });
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.waits.size(), 2u);
    EXPECT_EQ(run.waits[1].x1, 113);  // the dialog was open
    EXPECT_EQ(DelayFactor, c.factor);
    // The press's click with the old factor, the closing click with the new one.
    ASSERT_EQ(run.tones.size(), 2u);
    // Exactly two tones also means that the arrows are silent, even with fourteen steps.
    EXPECT_EQ(run.tones[0].hz, 800);
    EXPECT_EQ(run.tones[0].endMs - run.tones[0].startMs, 44u);
    EXPECT_EQ(run.tones[1].hz, 500);
    // The length is twice the factor plus 14 ms: 64 for 25, 16 for 1, and 44 after cancel, where
    // the factor is still 15.
    EXPECT_EQ(run.tones[1].endMs - run.tones[1].startMs, 2u * c.factor + 14);
    // The main window's buttons have to work again once the dialog is gone.
    for (uint16_t n = 2; n <= 8; ++n) EXPECT_EQ(FindClickArea(MainWindow, n)->Enabled, 1) << n;
    EXPECT_EQ(MouseX, 82);
    EXPECT_EQ(MouseY, 373);
    EXPECT_EQ(TopWindow, MainWindow);
  }
}

TEST(ComputerDelay, NewFactorIsSavedAndPacesTheNextStart) {
  const std::string open = Click(69, 359), ok = Click(272, 269);
  // Ten steps right reach 25 only from 15, so this also checks the factor the file starts with.
  // The wait before the close request lets the dialog finish: a request that meets an open dialog
  // saves nothing.
  const ScriptRun first =
      RunScript(StartUpScript() + open + Arrows("RRRRRRRRRR") + ok + "wait 300\nclose\n",
                {.files = {{"zarvok.usr", PlayerFileWith({})}}});
  ASSERT_EQ(first.exitCode, 1) << first.err;
  ASSERT_FALSE(first.tones.empty());
  EXPECT_EQ(first.tones.back().hz, 500u);
  EXPECT_EQ(first.tones.back().endMs - first.tones.back().startMs, 64u);
  const std::string saved = first.File("zarvok.usr");
  // Must hold before the second run, which starts from this file.
  ASSERT_EQ(SettingsInFile(saved).delay, 25);

  // Every sound of the next run is held for 2 x 25 + 14 ms.
  const ScriptRun next =
      RunScript(StartUpScript() + "wait 300\n", {.files = {{"zarvok.usr", saved}}});
  ASSERT_FALSE(next.tones.empty());
  for (const Tone& t : next.tones) EXPECT_EQ(t.endMs - t.startMs, 64u) << t.hz << " Hz";
}

// A factor outside 1..25 in the file is taken as the default 15.
TEST(ComputerDelay, FactorOutsideTheRangeFromTheFileIsShownAsTheDefault) {
  const std::string open = Click(69, 359), ok = Click(272, 269);
  // The pointer is moved far from the dialog before each shot, so that it can't cover the number.
  const ScriptRun run =
      RunScript(StartUpScript() + open + "move 600 60\nwait 50\nshot before.png\n" + Arrows("L") +
                    "move 600 60\nwait 50\nshot after.png\n" + ok + "wait 300\nclose\n",
                {.files = {{"zarvok.usr", PlayerFileWith({.delay = 40})}}});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  EXPECT_TRUE(ShowsValue(ToCopy(run.Shot("before.png")), 184, 189, "15"));
  // One step left from an uncorrected 40 would show 1; the 14 proves that the dialog started from
  // 15.
  EXPECT_TRUE(ShowsValue(ToCopy(run.Shot("after.png")), 184, 189, "14"));
  ASSERT_FALSE(run.tones.empty());
  EXPECT_EQ(run.tones.back().endMs - run.tones.back().startMs, 2u * 14 + 14);
  // The file now holds the corrected and changed factor in place of the 40.
  EXPECT_EQ(SettingsInFile(run.File("zarvok.usr")).delay, 14);
}
