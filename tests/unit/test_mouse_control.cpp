// The mouse control dialog: its window and rows, stepping the three driver speeds within
// 0..100, OK handing them to the driver and cancel leaving it alone, and the main button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/main_screen.h"
#include "assets/fonts.h"
#include "dialogs/settings_dialogs.h"
#include "platform/mouse_driver.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "support/settings_support.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
using Speeds = std::array<uint16_t, 3>;  // horizontal, vertical, threshold
constexpr int RowTop[3] = {188, 222, 256};
const char* const RowLabel[3] = {"HORIZONTAL SENSITIVITY", "VERTICAL SENSITIVITY",
                                 "DOUBLE SPEED THRESHOLD"};

// Area n of the dialog at 113,147, as a click in its middle.
std::string AreaClick(int n) {
  if (n == 1) return ClickIn(257, 173, 287, 202);
  if (n == 2) return ClickIn(257, 255, 287, 284);
  const int t = RowTop[(n - 3) / 2];
  return (n - 3) % 2 == 0 ? ClickIn(127, t, 158, t + 20) : ClickIn(211, t, 242, t + 20);
}

std::string ClickAreas(const std::vector<int>& areas) {
  std::string script;
  for (int n : areas) script += AreaClick(n);
  return script;
}

void SetDriver(const Speeds& s) {
  MouseDriver.horizontalSpeed = s[0];
  MouseDriver.verticalSpeed = s[1];
  MouseDriver.doubleSpeedThreshold = s[2];
}

Speeds Driver() {
  return {MouseDriver.horizontalSpeed, MouseDriver.verticalSpeed, MouseDriver.doubleSpeedThreshold};
}

void ExpectValuesShown(const ScreenCopy& screen, const Speeds& values) {
  for (int row = 0; row < 3; ++row)
    EXPECT_TRUE(ShowsValue(screen, 184, RowTop[row] + 1, std::to_string(values[row])))
        << "row " << row + 1;
}

class MouseControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    HideMouse();
  }
  void TearDown() override { CloseGameTable(); }

  // The dialog with the driver at `start`: a look when it first waits, the clicks, a look
  // after them, then the closing click.
  ModalRun RunDialog(const Speeds& start, const std::vector<int>& steps, int closeWith) {
    SetDriver(start);
    return RunModal({"", ClickAreas(steps), AreaClick(closeWith)},
                    [] { MouseControlDialog(113, 147); });
  }
};
}  // namespace

TEST_F(MouseControlTest, WindowHasTheFrameThreeRowsAndEightAreas) {
  const ModalRun run = RunDialog({50, 50, 50}, {}, 1);
  ASSERT_TRUE(run.finished);
  const WaitSnapshot& first = run.waits.at(0);
  ExpectSettingsFrame(first);

  struct Area {
    uint16_t x1, y1, x2, y2;
  };
  const Area areas[8] = {{144, 26, 174, 55}, {144, 108, 174, 137}, {14, 41, 45, 61},
                         {98, 41, 129, 61},  {14, 75, 45, 95},     {98, 75, 129, 95},
                         {14, 109, 45, 129}, {98, 109, 129, 129}};
  ASSERT_EQ(first.areas.size(), 8u);
  for (int n = 0; n < 8; ++n) {
    const AreaSnapshot& a = first.areas[n];
    EXPECT_EQ(a.number, n + 1);
    EXPECT_TRUE(AreaAt(a, areas[n].x1, areas[n].y1, areas[n].x2, areas[n].y2));
    EXPECT_EQ(a.enabled, 1);
  }

  const ScreenCopy& s = first.screen;
  EXPECT_TRUE(ShowsPanel(s, 115, 173, 255, 284, true));
  EXPECT_EQ(CountColour(s, 114, 172, 288, 172, 3), 175);  // cyan between title and rows
  EXPECT_EQ(CountColour(s, 256, 173, 256, 284, 3), 112);  // and between rows and buttons
  EXPECT_TRUE(ShowsTitle(s, 201, 157, "MOUSE CONTROL", 3));
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(RowLabel[row]);
    const int t = RowTop[row];
    EXPECT_TRUE(ShowsPanel(s, 127, t, 158, t + 20, true));
    EXPECT_TRUE(ShowsPanel(s, 162, t, 207, t + 20, false));
    EXPECT_TRUE(ShowsPanel(s, 211, t, 242, t + 20, true));
    // The box is dark grey beside the number.
    EXPECT_EQ(CountColour(s, 163, t + 1, 168, t + 19, 8), 6 * 19);
    EXPECT_EQ(CountColour(s, 200, t + 1, 206, t + 19, 8), 7 * 19);
    EXPECT_TRUE(ShowsLabel(s, 184, t - 9, RowLabel[row], Font9A, 0, 3));
  }
  ExpectValuesShown(s, {50, 50, 50});
}

TEST_F(MouseControlTest, ArrowsStepWithinZeroToHundredAndOkSendsTheValues) {
  struct Case {
    const char* name;
    Speeds start;
    std::vector<int> steps;
    int closeWith;
    Speeds shown;   // after the steps
    Speeds driver;  // after closing
  };
  const Case cases[] = {
      {"each row its own value", {50, 50, 50}, {4, 4, 4, 5, 5, 8}, 2, {53, 48, 51}, {53, 48, 51}},
      {"kept at the ends", {0, 100, 1}, {3, 3, 6, 7, 7}, 2, {0, 100, 0}, {0, 100, 0}},
      {"from the top end down", {100, 1, 99}, {3, 6, 8, 8}, 2, {99, 2, 100}, {99, 2, 100}},
      {"above 100 goes to 100 either way",
       {150, 101, 200},
       {4, 5},
       2,
       {100, 100, 200},
       {100, 100, 200}},
      {"cancel discards every step", {50, 50, 50}, {4, 4, 6, 7}, 1, {52, 51, 49}, {50, 50, 50}},
      {"OK without a step", {7, 150, 0}, {}, 2, {7, 150, 0}, {7, 150, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ModalRun run = RunDialog(c.start, c.steps, c.closeWith);
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.waits.size(), 2u);
    ExpectValuesShown(run.waits[0].screen, c.start);
    ExpectValuesShown(run.waits[1].screen, c.shown);
    EXPECT_EQ(Driver(), c.driver);
    // The dialog itself makes no sound.
    EXPECT_TRUE(run.tones.empty());
  }
}

TEST_F(MouseControlTest, NumbersAreCentredInTheirBoxes) {
  const ModalRun run = RunDialog({7, 100, 58}, {}, 1);
  ASSERT_TRUE(run.finished);
  for (int row = 0; row < 3; ++row) {
    const int t = RowTop[row];
    const double middle = MiddleOfDrawing(run.waits[0].screen, 163, t + 1, 206, t + 19, 8);
    EXPECT_NEAR(middle, 184, 2) << "row " << row + 1;
  }
}

TEST_F(MouseControlTest, CancelledStepsAreNotThereWhenTheDialogOpensAgain) {
  RunDialog({30, 40, 60}, {4, 4, 5, 8}, 1);
  const ModalRun again = RunDialog(Driver(), {}, 1);
  ExpectValuesShown(again.waits.at(0).screen, {30, 40, 60});
  EXPECT_EQ(Driver(), (Speeds{30, 40, 60}));
}

TEST_F(MouseControlTest, MainButtonOpensTheDialogAndClicksOnClosing) {
  SetDriver({50, 50, 50});
  const ModalRun run = RunModal({"", "", ClickAreas({4, 4, 7}) + AreaClick(2)}, [] {
    MouseControlClick(MainWindow, FindClickArea(MainWindow, 2));
  });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(Driver(), (Speeds{52, 50, 49}));
  // The button's click with the press, then the 500 Hz click when the window has closed.
  ASSERT_EQ(run.tones.size(), 2u);
  EXPECT_EQ(run.tones[0].hz, 800);
  EXPECT_EQ(run.tones[1].hz, 500);
  for (const ToneRecord& t : run.tones) EXPECT_EQ(t.endMs - t.startMs, 44u);
  // The first wait finishes the button's press, the second is the dialog's. Afterwards the
  // main buttons are on again and the pointer rests on the mouse button.
  ASSERT_EQ(run.waits.size(), 2u);
  EXPECT_EQ(run.waits[1].x1, 113);
  EXPECT_EQ(run.waits[1].y2, 286);
  for (uint16_t n = 2; n <= 8; ++n) EXPECT_EQ(FindClickArea(MainWindow, n)->Enabled, 1) << n;
  EXPECT_EQ(MouseX, 36);
  EXPECT_EQ(MouseY, 373);
  EXPECT_EQ(TopWindow, MainWindow);
}

TEST(MouseControl, OkSpeedsReachTheDriverAndThePlayerFile) {
  // Two steps right in row 1 and one left in row 3, OK; the dialog opened again shows the new
  // values; a confirmed quit keeps them.
  const std::string open = Click(30, 359), ok = Click(272, 269), cancel = Click(272, 187);
  const std::string steps = Click(226, 198) + Click(226, 198) + Click(142, 266);
  const ScriptRun run =
      RunScript(StartUpScript() + open + steps + ok + "wait 300\n" + open +
                    "move 600 60\nwait 50\nshot again.png\n" + cancel + "wait 300\nclose\n",
                {.files = {{"zarvok.usr", PlayerFileWith({})}}});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  const ScreenCopy again = ToCopy(run.Shot("again.png"));
  EXPECT_TRUE(ShowsValue(again, 184, 189, "52"));
  EXPECT_TRUE(ShowsValue(again, 184, 223, "50"));
  EXPECT_TRUE(ShowsValue(again, 184, 257, "49"));
  const FileSettings saved = SettingsInFile(run.File("zarvok.usr"));
  EXPECT_EQ(saved.horizontal, 52);
  EXPECT_EQ(saved.vertical, 50);
  EXPECT_EQ(saved.threshold, 49);
}
