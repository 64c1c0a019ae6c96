// Mouse and keyboard input: the keypad as a mouse, the mouse driver, Ctrl-Break, the key
// buffer, the software pointer picture and the exit procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"
#include "support/input_session.h"
#include "ui/input.h"

namespace {
class InputTest : public ::testing::Test {
 protected:
  void TearDown() override { StopInput(); }
};

// The arrow, as its two masks describe it.
constexpr uint16_t ArrowAnd[16] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                   0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F};
constexpr uint16_t ArrowXor[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                   0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

// A screen where every pixel differs from its neighbours, so that nothing can hide.
void PaintPattern() {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) VideoSetPixel(x, y, (x * 3 + y * 5) % 16);
}
int PatternAt(int x, int y) { return (x * 3 + y * 5) % 16; }

// What the screen must show with the pointer at (px, py) over the pattern. The picture runs
// on in video memory order: a pixel beyond x = 639 lands at the left of the next row.
std::vector<int> ExpectedScreen(int px, int py, int colour) {
  std::vector<int> screen(ScreenWidth * ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) screen[y * ScreenWidth + x] = PatternAt(x, y);
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) {
      const int at = (py + row) * ScreenWidth + px + column;
      if (at < 0 || at >= ScreenWidth * ScreenHeight) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000 >> column);
      if (!(ArrowAnd[row] & bit)) screen[at] = 0;
      if (ArrowXor[row] & bit) screen[at] = colour;
    }
  return screen;
}

int ScreenDifferences(const std::vector<int>& expected) {
  int differences = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      differences += VideoPixel(x, y) != expected[y * ScreenWidth + x];
  return differences;
}

std::vector<int> PatternScreen() { return ExpectedScreen(-1000, -1000, 0); }
}  // namespace

TEST_F(InputTest, KeypadMovesThePointerByStepsWithinTheScreen) {
  struct Case {
    const char* keys;
    uint16_t fromX, fromY, toX, toY;
  };
  const std::vector<Case> cases = {
      {"key kp6", 319, 144, 331, 144},
      {"key shift+kp6", 319, 144, 321, 144},
      {"key kp4", 319, 144, 307, 144},
      {"key shift+kp4", 319, 144, 317, 144},
      {"key kp8", 319, 144, 319, 136},
      {"key shift+kp8", 319, 144, 319, 143},
      {"key kp2", 319, 144, 319, 152},
      {"key shift+kp2", 319, 144, 319, 145},
      // The grey cursor keys come after an E0h prefix and act the same.
      {"key right\nkey left\nkey left", 319, 144, 307, 144},
      {"key up\nkey up\nkey down", 319, 144, 319, 136},
      // Limits 0..639 and 0..479: one stroke stops at the limit, at the limit nothing.
      {"key kp6", 635, 10, 639, 10},
      {"key kp6", 639, 10, 639, 10},
      {"key kp4", 5, 10, 0, 10},
      {"key kp4", 0, 10, 0, 10},
      {"key kp2", 10, 475, 10, 479},
      {"key kp2", 10, 479, 10, 479},
      {"key kp8", 10, 3, 10, 0},
      {"key shift+kp2", 10, 478, 10, 479},
      // Keypad 5 and the other keys leave the pointer alone.
      {"key kp5\nkey a\nkey f1", 100, 100, 100, 100},
  };
  for (const Case& c : cases) {
    StartInput(true, {"/NOMOUSE"});
    SetMousePos(c.fromX, c.fromY);
    Feed(c.keys);
    Drain();
    EXPECT_EQ(MouseX, c.toX) << c.keys << " from " << c.fromX << "," << c.fromY;
    EXPECT_EQ(MouseY, c.toY) << c.keys << " from " << c.fromX << "," << c.fromY;
    EXPECT_EQ(MouseButtons, 0) << c.keys;
  }
}

TEST_F(InputTest, KeypadMovesAreToldToTheMouseDriverOnlyWhenItIsInUse) {
  StartInput(true);
  ASSERT_EQ(MousePresent, 1);
  Feed("key kp6\nkey kp2");
  Drain();
  EXPECT_EQ(MouseDriver.x, 331);
  EXPECT_EQ(MouseDriver.y, 152);
  // The driver goes on from there.
  Feed("move 400 300");
  Drain();
  EXPECT_EQ(MouseX, 400);
  EXPECT_EQ(MouseY, 300);

  StartInput(true, {"/NOMOUSE"});
  const int driverX = MouseDriver.x;
  Feed("key kp6");
  Drain();
  EXPECT_EQ(MouseX, 331);
  EXPECT_EQ(MouseDriver.x, driverX);
}

TEST_F(InputTest, KeypadButtonsFollowTheirScanCodes) {
  struct Case {
    const char* name;
    std::vector<uint8_t> codes;
    uint16_t buttons;
  };
  const std::vector<Case> cases = {
      {"keypad 7 down", {0x47}, 1},
      {"keypad 7 pressed and released", {0x47, 0xC7}, 0},
      {"Enter down", {0x1C}, 1},
      {"grey Enter pressed and released", {0xE0, 0x1C, 0xE0, 0x9C}, 0},
      {"grey Home down", {0xE0, 0x47}, 1},
      {"keypad 9 down", {0x49}, 2},
      {"keypad 9 pressed and released", {0x49, 0xC9}, 0},
      {"keypad 7 and 9 down", {0x47, 0x49}, 3},
      {"keypad 1 holds the left button", {0x4F, 0xCF}, 1},
      {"keypad 1 held, keypad 7 released", {0x4F, 0xCF, 0x47, 0xC7}, 0},
      {"keypad 1 held, Enter released", {0x4F, 0xCF, 0x1C, 0x9C}, 0},
      {"keypad 1 held, keypad 9 does not end it", {0x4F, 0xCF, 0x49, 0xC9}, 1},
      {"keypad 3 holds the right button", {0x51, 0xD1}, 2},
      {"keypad 3 held, keypad 9 released", {0x51, 0xD1, 0x49, 0xC9}, 0},
      {"keypad 3 held, keypad 7 does not end it", {0x51, 0xD1, 0x47, 0xC7}, 2},
      {"typematic repeat of keypad 7, one release", {0x47, 0x47, 0x47, 0xC7}, 0},
      {"keypad 5 is no button", {0x4C, 0xCC}, 0},
  };
  for (const Case& c : cases) {
    StartInput(true, {"/NOMOUSE"});
    FeedScanCodes(c.codes);
    Drain();
    EXPECT_EQ(MouseButtons, c.buttons) << c.name;
  }
}

TEST_F(InputTest, KeysTheKeypadUsesNeverReachTheKeyBuffer) {
  const std::vector<std::string> consumed = {"enter", "kpenter", "kp1",  "kp2", "kp3",  "kp4",
                                             "kp6",   "kp7",     "kp8",  "kp9", "up",   "down",
                                             "left",  "right",   "home", "end", "pgup", "pgdn"};
  for (const std::string& key : consumed) {
    StartInput(true, {"/NOMOUSE"});
    Feed("key " + key + "\nkey kp5\nkey " + key + "\nkey a");
    Drain();
    EXPECT_EQ(ReadWaitingKeys(), "5a") << key;
  }
  // NumLock off: still consumed; keypad 5 reads as its extended key.
  StartInput(true, {"/NOMOUSE"});
  FeedScanCodes({0x45, 0xC5, 0x47, 0xC7, 0x4C, 0xCC, 0x1C, 0x9C});
  Drain();
  EXPECT_EQ(ReadWaitingKeys(), "<76>");
}

TEST_F(InputTest, FlushKeyboardThrowsAwayWaitingKeys) {
  StartInput(true);
  Feed("type ab\nkey f1\nkey kp5");
  Drain();
  FlushKeyboard();
  EXPECT_EQ(ReadWaitingKeys(), "");
}

TEST_F(InputTest, NoMouseSwitchInAnyCaseAndInsideALongerParameter) {
  struct Case {
    std::vector<std::string> parameters;
    bool driver;
    uint8_t present;
  };
  const std::vector<Case> cases = {
      {{}, true, 1},           {{"/NOMOUSE"}, true, 0},   {{"/nomouse"}, true, 0},
      {{"/NoMoUsE"}, true, 0}, {{"x/nomouse2"}, true, 0}, {{"FAST", "/nomouse"}, true, 0},
      {{"/NOMOUS"}, true, 1},  {{"NOMOUSE"}, true, 1},    {{}, false, 0},
  };
  for (const Case& c : cases) {
    const std::string name = (c.parameters.empty() ? std::string("none") : c.parameters.back()) +
                             (c.driver ? " with a driver" : " without a driver");
    StartInput(c.driver, c.parameters);
    EXPECT_EQ(MousePresent, c.present) << name;
    // Only a driver in use moves the pointer; the keypad always does.
    Feed("move 200 100\nkey kp2");
    Drain();
    EXPECT_EQ(MouseX, c.present ? 200 : 319) << name;
    EXPECT_EQ(MouseY, c.present ? 108 : 152) << name;
  }
}

TEST_F(InputTest, MouseDriverButtonsAndMovesReachThePointer) {
  StartInput(true);
  PaintPattern();
  ShowMouse();
  Feed("move 100 50\nrpress\npress\nrrelease");
  Drain();
  EXPECT_EQ(MouseButtons, 1);
  EXPECT_EQ(ScreenDifferences(ExpectedScreen(100, 50, 15)), 0);
  // A movement while the lock is held is dropped; the next one catches up.
  InputBusy = 1;
  Feed("move 300 200\nkey kp6");
  Drain();
  EXPECT_EQ(MouseX, 100);
  InputBusy = 0;
  Feed("move 301 201");
  Drain();
  EXPECT_EQ(MouseX, 301);
  EXPECT_EQ(MouseY, 201);
  EXPECT_EQ(ScreenDifferences(ExpectedScreen(301, 201, 15)), 0);
}

TEST_F(InputTest, CtrlBreakIsNotedAndTheMouseSetUpAgain) {
  StartInput(true);
  ShowMouse();
  Feed("move 200 100\nkey ctrl+break");
  Drain();
  EXPECT_EQ(BreakPressed, 1);
  EXPECT_EQ(MousePresent, 1);
  // The pointer stays where it was, the reset driver is told so and still reports.
  EXPECT_EQ(MouseX, 200);
  EXPECT_EQ(MouseY, 100);
  EXPECT_EQ(MouseDriver.x, 200);
  EXPECT_EQ(MouseDriver.y, 100);
  EXPECT_EQ(ReadWaitingKeys(), "");
  Feed("move 250 150\nkey kp6");
  Drain();
  EXPECT_EQ(MouseX, 262);
  EXPECT_EQ(MouseY, 150);

  StartInput(true, {"/NOMOUSE"});
  Feed("key ctrl+break\nkey kp6");
  Drain();
  EXPECT_EQ(BreakPressed, 1);
  EXPECT_EQ(MousePresent, 0);
  EXPECT_EQ(MouseX, 331);
}

TEST_F(InputTest, PointerPictureIsTheArrowWithItsHotSpotAtThePointer) {
  struct Case {
    uint16_t x, y, colour;
  };
  // Every shift within a byte, the screen's corners, and the right edge, where the picture
  // goes on at the left end of the next rows.
  const std::vector<Case> cases = {{100, 50, 15},  {101, 50, 15},  {203, 77, 15},  {7, 9, 15},
                                   {0, 0, 15},     {320, 470, 15}, {624, 200, 15}, {625, 200, 15},
                                   {630, 300, 15}, {639, 100, 15}, {639, 479, 15}, {50, 60, 12}};
  for (const Case& c : cases) {
    StartInput(true, {"/NOMOUSE"});
    PaintPattern();
    PointerColour = c.colour;
    SetMousePos(c.x, c.y);
    ShowMouse();
    EXPECT_EQ(ScreenDifferences(ExpectedScreen(c.x, c.y, c.colour)), 0) << c.x << "," << c.y;
    HideMouse();
    EXPECT_EQ(ScreenDifferences(PatternScreen()), 0) << "hidden at " << c.x << "," << c.y;
  }
}

TEST_F(InputTest, PointerNearTheRightEdgeContinuesOnTheNextRows) {
  StartInput(true, {"/NOMOUSE"});
  PaintPattern();
  SetMousePos(632, 100);
  ShowMouse();
  // Arrow row 8: white in columns 1..8, black in 0 and 9, open from 10 on. Its columns 1..7
  // are x 633..639 of row 108; column 8 on is the left end of row 109.
  for (int x = 633; x <= 639; ++x) EXPECT_EQ(VideoPixel(x, 108), 15) << x;
  EXPECT_EQ(VideoPixel(0, 109), 15);
  EXPECT_EQ(VideoPixel(1, 109), 0);
  EXPECT_EQ(VideoPixel(2, 109), PatternAt(2, 109));
  HideMouse();
  EXPECT_EQ(ScreenDifferences(PatternScreen()), 0);
}

TEST_F(InputTest, ShowAndHideAreSwitchesNotCounters) {
  StartInput(true, {"/NOMOUSE"});
  PaintPattern();
  ShowMouse();
  HideMouse();
  HideMouse();
  EXPECT_EQ(ScreenDifferences(PatternScreen()), 0);
  ShowMouse();
  EXPECT_EQ(PointerShown, 1);
  EXPECT_EQ(ScreenDifferences(ExpectedScreen(319, 144, 15)), 0);
  ShowMouse();
  HideMouse();
  EXPECT_EQ(ScreenDifferences(PatternScreen()), 0);
}

TEST_F(InputTest, PointerMovedWhileHiddenIsDrawnAtTheNewPlaceWhenShown) {
  StartInput(true);
  PaintPattern();
  SetMousePos(500, 400);
  Feed("key kp4\nkey kp8");
  Drain();
  EXPECT_EQ(ScreenDifferences(PatternScreen()), 0);
  EXPECT_EQ(MouseDriver.x, 488);
  ShowMouse();
  EXPECT_EQ(ScreenDifferences(ExpectedScreen(488, 392, 15)), 0);
  // Shown, it follows the keypad and SetMousePos, leaving nothing behind.
  Feed("key kp6");
  Drain();
  EXPECT_EQ(ScreenDifferences(ExpectedScreen(500, 392, 15)), 0);
  SetMousePos(10, 20);
  EXPECT_EQ(ScreenDifferences(ExpectedScreen(10, 20, 15)), 0);
  // The position is not clamped.
  SetMousePos(700, 20);
  EXPECT_EQ(MouseX, 700);
}

TEST_F(InputTest, NewCursorShapeIsDrawnAtOnceWhenShown) {
  StartInput(true, {"/NOMOUSE"});
  PaintPattern();
  ShowMouse();
  uint16_t block[32];
  for (int row = 0; row < 16; ++row) {
    block[row] = 0x0FFF;       // columns 0..3 black
    block[16 + row] = 0x0000;  // no white
  }
  SetCursorShape(block);
  for (int y = 144; y < 160; ++y)
    for (int x = 319; x < 335; ++x)
      EXPECT_EQ(VideoPixel(x, y), x < 323 ? 0 : PatternAt(x, y)) << x << "," << y;
  HideMouse();
  EXPECT_EQ(ScreenDifferences(PatternScreen()), 0);
}

TEST_F(InputTest, MouseSensitivityTalksToAnInstalledDriver) {
  StartInput(true);
  SetMouseSensitivity(20, 70, 90);
  uint16_t h = 0, v = 0, t = 0;
  GetMouseSensitivity(h, v, t);
  EXPECT_EQ(std::vector<uint16_t>({h, v, t}), std::vector<uint16_t>({20, 70, 90}));
  // Switched off by /NOMOUSE, the driver still keeps the speeds.
  StartInput(true, {"/NOMOUSE"});
  SetMouseSensitivity(5, 6, 7);
  EXPECT_EQ(MouseDriver.horizontalSpeed, 5);
  GetMouseSensitivity(h, v, t);
  EXPECT_EQ(std::vector<uint16_t>({h, v, t}), std::vector<uint16_t>({5, 6, 7}));
  // No driver: nothing to set, and the speeds a driver starts with.
  StartInput(false);
  SetMouseSensitivity(1, 2, 3);
  GetMouseSensitivity(h, v, t);
  EXPECT_EQ(std::vector<uint16_t>({h, v, t}), std::vector<uint16_t>({50, 50, 50}));
}

TEST_F(InputTest, ExitProcedurePutsTheMachineBack) {
  StartInput(true);
  ASSERT_NE(GetIntVec(0x09), BiosKeyboardHandler);
  ASSERT_NE(MouseDriver.handler, nullptr);
  StopInput();
  EXPECT_EQ(GetIntVec(0x09), BiosKeyboardHandler);
  EXPECT_EQ(GetIntVec(0x1B), IretStub);
  EXPECT_EQ(MouseDriver.handler, nullptr);
  // Keypad keys reach the key buffer again.
  DeliverScanCode(0x47);
  DeliverScanCode(0xC7);
  ASSERT_TRUE(BiosKeyWaiting());
  EXPECT_EQ(BiosReadKey() & 0xFF, '7');
}
