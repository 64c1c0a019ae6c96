// The keypad, the mouse and Ctrl-Break driving the whole program through the script runner.
#include <gtest/gtest.h>

#include <string>

#include "support/script_run.h"

namespace {
constexpr uint16_t ArrowAnd[16] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                   0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F};
constexpr uint16_t ArrowXor[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                   0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};

std::string Keys(const std::string& key, int strokes) {
  std::string script;
  for (int i = 0; i < strokes; ++i) script += "key " + key + "\n";
  return script;
}

// From wherever the pointer starts, enough strokes to stop it at the top-left corner.
const std::string ToCorner = Keys("kp4", 60) + Keys("kp8", 70) + "wait 20\n";

// `shot` must be `before` with the arrow drawn at (x, y), apart from the 16 x 16 square at
// (oldX, oldY) where `before` showed the pointer. Pixels of the arrow past the right edge
// continue at the left of the next rows.
int PointerMismatches(const Screen& before, const Screen& shot, int x, int y, int oldX, int oldY) {
  std::vector<int> expected(640 * 480, -1);
  for (int py = 0; py < 480; ++py)
    for (int px = 0; px < 640; ++px) {
      const bool old = px >= oldX && px < oldX + 16 && py >= oldY && py < oldY + 16;
      if (!old) expected[py * 640 + px] = before.At(px, py);
    }
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column) {
      const int at = (y + row) * 640 + x + column;
      if (at >= 640 * 480) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000 >> column);
      if (ArrowXor[row] & bit)
        expected[at] = 15;
      else if (!(ArrowAnd[row] & bit))
        expected[at] = 0;
    }
  int mismatches = 0;
  for (int at = 0; at < 640 * 480; ++at)
    if (expected[at] >= 0) mismatches += shot.pixels[at] != expected[at];
  return mismatches;
}
}  // namespace

TEST(KeypadPointerScript, MovesByStepsAndPutsBackEveryPixel) {
  const std::string script = ToCorner + "shot a.png\n" + Keys("kp6", 3) + Keys("shift+kp6", 1) +
                             Keys("kp2", 2) + Keys("shift+kp2", 1) + "wait 20\nshot b.png\n" +
                             Keys("right", 60) + "wait 20\nshot c.png\n" + ToCorner +
                             "shot d.png\n";
  const ScriptRun run = RunScript(script, {.programParameters = {"/NOMOUSE"}});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const Screen a = run.Shot("a.png"), b = run.Shot("b.png"), c = run.Shot("c.png"),
               d = run.Shot("d.png");
  ASSERT_TRUE(a.Valid() && b.Valid() && c.Valid() && d.Valid());
  // 3 x 12 + 2 across, 2 x 8 + 1 down.
  EXPECT_EQ(PointerMismatches(a, b, 38, 17, 0, 0), 0);
  // At x = 639 the picture goes on at the left end of the next rows.
  EXPECT_EQ(PointerMismatches(a, c, 639, 17, 0, 0), 0);
  // Back in the corner, every pixel is as it was.
  EXPECT_EQ(a.pixels, d.pixels);
}

TEST(KeypadPointerScript, CtrlBreakLeavesTheProgramRunning) {
  const std::string script = ToCorner + "shot a.png\nkey ctrl+break\nwait 100\n" + Keys("kp6", 3) +
                             "wait 20\nshot b.png\n";
  const ScriptRun run = RunScript(script, {.programParameters = {"/nomouse"}});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  const Screen a = run.Shot("a.png"), b = run.Shot("b.png");
  ASSERT_TRUE(a.Valid() && b.Valid());
  EXPECT_EQ(PointerMismatches(a, b, 36, 0, 0, 0), 0);
}

TEST(KeypadPointerScript, MouseMovesThePointerAndKeepsItThroughCtrlBreak) {
  const std::string script =
      "move 0 0\nwait 20\nshot a.png\nmove 200 100\nwait 20\n"
      "key ctrl+break\nwait 20\nshot b.png\n" +
      Keys("kp2", 1) + "wait 20\nshot c.png\n";
  const ScriptRun run = RunScript(script);
  EXPECT_EQ(run.exitCode, 0);
  const Screen a = run.Shot("a.png"), b = run.Shot("b.png"), c = run.Shot("c.png");
  ASSERT_TRUE(a.Valid() && b.Valid() && c.Valid());
  EXPECT_EQ(PointerMismatches(a, b, 200, 100, 0, 0), 0);
  EXPECT_EQ(PointerMismatches(a, c, 200, 108, 0, 0), 0);
}
