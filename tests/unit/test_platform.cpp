// The platform layer: generator, video memory, keyboard, mouse driver, exit procedures, files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "platform/video.h"
#include "support/work_folder.h"

// Drives the platform layer through its own calls: random numbers, video memory, keyboard, mouse,
// exit procedures and record files. The keyboard and mouse tests begin with PlatformStartup, feed
// in scan codes or mouse actions, and read back keys, flags or recorded events. Cases that end the
// process run in a child through EXPECT_EXIT, so the test process goes on and can look at the exit
// code and the files left behind.
TEST(Random, FollowsTheLinearCongruentialSequence) {
  RandSeed = 12345;
  // Each pair is n and the number drawn. The order matters, because every draw moves RandSeed on;
  // the final seed confirms all eight steps.
  const std::vector<std::pair<uint16_t, uint16_t>> draws = {
      {6, 2}, {6, 1}, {6, 0}, {8, 4}, {100, 63}, {100, 34}, {1000, 439}, {65535, 5197}};
  for (const auto& [n, expected] : draws) EXPECT_EQ(Random(n), expected) << "random(" << n << ")";
  EXPECT_EQ(RandSeed, 340655249u);
}

TEST(Random, StaysBelowN) {
  RandSeed = 7;
  for (int i = 0; i < 10000; ++i) ASSERT_LT(Random(6), 6);
  // The one case where the result cannot be below n.
  EXPECT_EQ(Random(0), 0);
}

TEST(VideoMemory, PixelsAreSpreadOverTheFourPlanes) {
  VideoClear();
  VideoSetPixel(9, 2, 0b1010);
  // A row takes 80 bytes of eight pixels, so pixel 9 of row 2 lies in byte 161, at bit 6, which is
  // 0x40. Colour 10 is binary 1010 and sets planes 3 and 1.
  const int offset = 2 * 80 + 1;
  EXPECT_EQ(VideoByte(0, offset), 0);
  EXPECT_EQ(VideoByte(1, offset), 0x40);
  EXPECT_EQ(VideoByte(2, offset), 0);
  EXPECT_EQ(VideoByte(3, offset), 0x40);
  EXPECT_EQ(VideoPixel(9, 2), 10);
  EXPECT_EQ(VideoPixel(8, 2), 0);
}

TEST(VideoMemory, OffsetsWrapAtSixteenBits) {
  VideoClear();
  // Row 820 lies beyond the 64 KiB plane: its address wraps to the top of the plane.
  VideoSetPixel(0, 820, 15);
  // 820 * 80 is 65600, which wraps to 64. That is byte 64 of row 0, so the pixel appears at (512,
  // 0).
  const uint16_t wrapped = static_cast<uint16_t>(820 * 80);
  EXPECT_EQ(VideoByte(0, wrapped), 0x80);
  EXPECT_EQ(VideoPixel((wrapped % 80) * 8, wrapped / 80), 15);
  VideoByte(2, static_cast<uint16_t>(0xFFFF + 2)) = 0x11;
  EXPECT_EQ(VideoByte(2, 1), 0x11);
}

TEST(VideoMemory, IndexedPngRoundTrip) {
  VideoClear();
  // Sixteen colours at sixteen separate places, from colour 0 at (0, 479) to colour 15 at (600,
  // 464), so a swapped row or colour would show.
  for (int c = 0; c < 16; ++c) VideoSetPixel(c * 40, 479 - c, c);
  std::vector<uint8_t> before(640 * 480), after(640 * 480);
  VideoToIndexed(before.data());
  const std::string path = std::string(ZARVOK_BINARY_DIR) + "/png-roundtrip.png";
  ASSERT_TRUE(WriteIndexedPng(path.c_str(), before.data()));
  ASSERT_TRUE(ReadIndexedPng(path.c_str(), after.data()));
  EXPECT_EQ(before, after);
  EXPECT_EQ(after[479 * 640 + 0], 0);
  EXPECT_EQ(after[(479 - 15) * 640 + 600], 15);
  std::remove(path.c_str());
}

namespace {
std::string ReadAllKeys() {
  std::string keys;
  // Empties the buffer. A key with a character in its low byte adds that character; one with a
  // zero there adds its scan code in brackets, so grey arrow up, 0x48, becomes <72>.
  while (BiosKeyWaiting()) {
    const uint16_t key = BiosReadKey();
    keys += (key & 0xFF) ? std::string(1, char(key & 0xFF)) : "<" + std::to_string(key >> 8) + ">";
  }
  return keys;
}

void Deliver(std::initializer_list<uint8_t> codes) {
  for (uint8_t c : codes) DeliverScanCode(c);
}

int BreaksSeen = 0;
void CountBreak() { ++BreaksSeen; }
}  // namespace

TEST(BiosKeyboard, TurnsScanCodesIntoKeys) {
  struct Case {
    const char* name;
    std::vector<uint8_t> codes;
    std::string keys;
  };
  // A release is the press code plus 0x80: 0x1E presses a key and 0x9E lets it go. Releases add
  // nothing to the expected keys.
  const std::vector<Case> cases = {
      {"letters and digits", {0x1E, 0x9E, 0x02, 0x82, 0x39, 0xB9}, "a1 "},
      {"shift gives capitals", {0x2A, 0x1E, 0x9E, 0xAA, 0x1E, 0x9E}, "Aa"},
      {"enter, escape, backspace", {0x1C, 0x9C, 0x01, 0x81, 0x0E, 0x8E}, "\r\x1b\b"},
      {"grey arrows are extended", {0xE0, 0x48, 0xE0, 0xC8}, "<72>"},
      {"function keys are extended", {0x3B, 0xBB}, "<59>"},
      {"keypad digit with NumLock on", {0x4C, 0xCC}, "5"},
      {"keypad after NumLock off is extended", {0x45, 0xC5, 0x4C, 0xCC, 0x45, 0xC5}, "<76>"},
      {"a prefix swallowed before its key does not stick", {0xE0, 0x1E, 0x9E}, "<30>"},
  };
  for (const Case& c : cases) {
    // A fresh start for each case keeps shift states, NumLock and unread keys from reaching the
    // next one.
    PlatformStartup(true);
    for (uint8_t code : c.codes) DeliverScanCode(code);
    EXPECT_EQ(ReadAllKeys(), c.keys) << c.name;
  }
  PlatformStartup(true);
  DeliverScanCode(0x10, 'a');  // an AZERTY keyboard's A key
  DeliverScanCode(0x90);
  EXPECT_EQ(ReadAllKeys(), "a");
}

TEST(BiosKeyboard, CtrlBreakCallsInterrupt1B) {
  PlatformStartup(true);
  BreaksSeen = 0;
  SetIntVec(0x1B, CountBreak);
  // Ctrl goes down, the prefixed 0x46 is pressed and released, then Ctrl goes up. The handler must
  // run on the press only, hence a count of 1.
  Deliver({0x1D, 0xE0, 0x46, 0xE0, 0xC6, 0x9D});
  EXPECT_EQ(BreaksSeen, 1);
  Deliver({0x46, 0xC6});  // Scroll Lock without Ctrl
  EXPECT_EQ(BreaksSeen, 1);
  EXPECT_EQ(ReadAllKeys(), "");
}

TEST(BiosKeyboard, ShiftFlagsFollowTheShiftKeys) {
  PlatformStartup(true);
  Deliver({0x2A});
  // Bit 1 is the left shift and bit 0 the right one, so both together give 3.
  EXPECT_EQ(BiosKeyboardFlags() & 3, 2);
  Deliver({0x36});
  EXPECT_EQ(BiosKeyboardFlags() & 3, 3);
  Deliver({0xAA, 0xB6});
  EXPECT_EQ(BiosKeyboardFlags() & 3, 0);
}

namespace {
struct SeenEvent {
  uint16_t events, buttons, x, y;
};
std::vector<SeenEvent> MouseSeen;
void RecordMouse(uint16_t events, uint16_t buttons, uint16_t x, uint16_t y) {
  MouseSeen.push_back({events, buttons, x, y});
}
}  // namespace

TEST(MouseDriver, ServicesAsDocumented) {
  PlatformStartup(true);
  EXPECT_EQ(GetIntVec(0x33), MouseDriverEntry);
  MouseRegs r;
  r.ax = 0;
  MouseInt(r);
  EXPECT_EQ(r.ax, 0xFFFF);
  // Clearing the registers before each call makes sure that the values checked afterwards come
  // from the driver and not from an earlier call.
  r = {};
  r.ax = 0x1B;
  MouseInt(r);
  EXPECT_EQ(r.bx, 50);
  EXPECT_EQ(r.cx, 50);
  EXPECT_EQ(r.dx, 50);
  r = {};
  // Function 0x1A sets the two speeds and the double-speed threshold, and 0x1B reads them back in
  // the same registers.
  r.ax = 0x1A;
  r.bx = 10;
  r.cx = 90;
  r.dx = 0;
  MouseInt(r);
  r = {};
  r.ax = 0x1B;
  MouseInt(r);
  EXPECT_EQ(r.bx, 10);
  EXPECT_EQ(r.cx, 90);
  EXPECT_EQ(r.dx, 0);

  MouseSeen.clear();
  r = {};
  r.ax = 0x0C;
  // The mask asks for movement and for presses and releases of the left and right buttons, one bit
  // each.
  r.cx = 0x1F;
  r.handler = RecordMouse;
  MouseInt(r);
  r = {};
  r.ax = 7;
  r.cx = 0;
  r.dx = 639;
  MouseInt(r);
  MouseDriverMoveTo(700, 10);  // clamped to the range
  MouseDriverSetButtons(1);
  MouseDriverSetButtons(0);
  // One call each for the move, the press and the release. Checked fatally, because the lines
  // below index the list.
  ASSERT_EQ(MouseSeen.size(), 3u);
  EXPECT_EQ(MouseSeen[0].events, MouseMoved);
  EXPECT_EQ(MouseSeen[0].x, 639);
  EXPECT_EQ(MouseSeen[1].events, LeftPressed);
  EXPECT_EQ(MouseSeen[1].buttons, 1);
  EXPECT_EQ(MouseSeen[2].events, LeftReleased);
}

TEST(MouseDriver, AbsentDriverAnswersResetWithZero) {
  PlatformStartup(false);
  EXPECT_EQ(GetIntVec(0x33), nullptr);
  MouseRegs r;
  r.ax = 0;
  MouseInt(r);
  EXPECT_EQ(r.ax, 0);
}

TEST(MouseDriver, SpeedsScaleRelativeMotion) {
  struct Case {
    uint16_t speed;
    int mickeys;
    int pixels;
  };
  // Slow motion (below the double-speed threshold) over one second.
  for (const Case& c : std::vector<Case>{{50, 40, 40}, {100, 30, 91}, {0, 40, 0}, {1, 30, 10}}) {
    PlatformStartup(true);
    // Written after the startup, which would set the speed back to 50.
    MouseDriver.horizontalSpeed = c.speed;
    MouseDriverMoveTo(100, 100);
    MouseDriverMotion(c.mickeys, 0, 1.0);
    EXPECT_EQ(MouseDriver.x, 100 + c.pixels) << "speed " << c.speed;
  }
  PlatformStartup(true);
  MouseDriverMoveTo(100, 100);
  // At the default speed 40 mickeys are 40 pixels; doubled they make 80, so x goes from 100 to
  // 180.
  MouseDriverMotion(40, 0, 0.1);  // 400 mickeys a second: double speed
  EXPECT_EQ(MouseDriver.x, 180);
}

namespace {
std::vector<std::string> ExitOrder;
ExitProcedure SavedA = nullptr, SavedB = nullptr;
void ExitA() {
  // Each procedure puts back the one it replaced. That is how Halt reaches the next in the chain,
  // here B, then A, then whatever was installed before.
  ExitProc = SavedA;
  std::printf("A\n");
}
void ExitB() {
  ExitProc = SavedB;
  std::printf("B\n");
}

void InstallTwoAndHalt(int code) {
  SavedA = ExitProc;
  ExitProc = ExitA;
  SavedB = ExitProc;
  ExitProc = ExitB;
  Halt(code);
}

std::string TempPath(const char* name) {
  // The process number keeps test runs that share the folder from using each other's files.
  return std::string(ZARVOK_BINARY_DIR) + "/" + name + std::to_string(::getpid());
}
}  // namespace

TEST(ExitProcedures, RunLastInstalledFirstThenExitWithTheCode) {
  EXPECT_EXIT(InstallTwoAndHalt(7), testing::ExitedWithCode(7), "");
  // The order is seen on standard output: the last installed runs first.
  const std::string out = TempPath("exitorder");
  // Standard output is redirected inside the child only. The parent reads the file after the child
  // has ended, when the output is complete.
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        InstallTwoAndHalt(3);
      },
      testing::ExitedWithCode(3), "");
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "B\nA\n");
  std::remove(out.c_str());
}

TEST(RecordFiles, ReadingPastTheEndIsRunTimeError100) {
  const std::string path = TempPath("short");
  std::ofstream(path) << "abc";
  // Three bytes are there and four are asked for. The codes 9 and 0 tell a failed open and an
  // unnoticed short read apart from the expected 100.
  EXPECT_EXIT(
      {
        RecordFile f;
        if (!ResetFile(f, path.c_str())) std::exit(9);
        char buf[4];
        ReadBytes(f, buf, 4);
        std::exit(0);
      },
      testing::ExitedWithCode(100), "");
  std::remove(path.c_str());
}

TEST(RecordFiles, MissingFileIsReportedToTheCaller) {
  RecordFile f;
  // Unlike a short read, a missing file does not end the process; the caller gets false.
  EXPECT_FALSE(ResetFile(f, "/nonexistent/zarvok.usr"));
}

TEST(RecordFiles, RewriteReplacesTheOldFileOnlyWhenClosed) {
  const std::string path = TempPath("replace");
  std::ofstream(path) << "old";
  RecordFile f;
  ASSERT_TRUE(RewriteFile(f, path.c_str()));
  WriteBytes(f, "new!", 4);
  {
    // Read before CloseFile: the new bytes must not be visible under this name yet.
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "old");
  }
  CloseFile(f);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "new!");
  std::remove(path.c_str());
}

// The child ignores SIGXFSZ, whose default action would kill it before the write could report its
// failure. The size limit is also set there, so the test process keeps its own.
TEST(RecordFiles, FailedWriteIsRunTimeError101AndKeepsTheOldFile) {
  const std::string path = TempPath("full");
  std::ofstream(path) << "old";
  // A file-size limit of one block makes the 8 KiB write fail.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = 512;
        setrlimit(RLIMIT_FSIZE, &limit);
        RecordFile f;
        if (!RewriteFile(f, path.c_str())) std::exit(9);
        std::vector<char> big(8192, 'x');
        WriteBytes(f, big.data(), big.size());
        CloseFile(f);
        std::exit(0);
      },
      testing::ExitedWithCode(101), "");
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "old");
  // The failed write must leave no half-written file next to the old one either.
  EXPECT_EQ(WorkFolder::LeftBeside(path), std::vector<std::string>{});
  std::remove(path.c_str());
}
