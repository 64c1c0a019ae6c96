// The runner's frames (the screen before every pause) and the zoom animations of the program's
// windows as they show them: every close stays between its button and its window and runs the
// opening backwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/script_run.h"

namespace {

struct Rect {
  int x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
  bool Contains(const Rect& r) const {
    return r.x1 >= x1 && r.y1 >= y1 && r.x2 <= x2 && r.y2 <= y2;
  }
  bool StrictlyContains(const Rect& r) const {
    return r.x1 > x1 && r.y1 > y1 && r.x2 < x2 && r.y2 < y2;
  }
  int Width() const { return x2 - x1; }
  int Height() const { return y2 - y1; }
};
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
}
constexpr Rect NoRect{640, 480, -1, -1};

// Every edge within `slack` pixels of the other's.
bool Near(const Rect& a, const Rect& b, int slack) {
  return std::abs(a.x1 - b.x1) <= slack && std::abs(a.y1 - b.y1) <= slack &&
         std::abs(a.x2 - b.x2) <= slack && std::abs(a.y2 - b.y2) <= slack;
}
// The animation's steps are sixths of a distance, truncated: a frame may lie up to 5 pixels
// short of where the other direction's frame lies.
constexpr int StepRounding = 5;

// The main screen is shot with the pointer parked here, clear of every animation.
const std::string ParkPointer = "move 620 460\nwait 10\nshot base.png\n";
constexpr Rect ParkedPointer{620, 460, 635, 475};

// The box around the pixels where the two screens differ (outside `except`).
Rect Differences(const Screen& a, const Screen& b, const Rect& except = NoRect) {
  Rect box = NoRect;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      if (a.At(x, y) == b.At(x, y) || except.Contains(Rect{x, y, x, y})) continue;
      box =
          Rect{std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
    }
  return box;
}

// A frame of a zoom over the main screen: something drawn, and all of it outlines in XOR with
// colour 7.
bool IsZoomFrame(const Screen& frame, const Screen& base) {
  bool drawn = false;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      if (frame.At(x, y) == base.At(x, y) || ParkedPointer.Contains(Rect{x, y, x, y})) continue;
      if (frame.At(x, y) != (base.At(x, y) ^ 7)) return false;
      drawn = true;
    }
  return drawn;
}

// The runs of consecutive zoom frames: one run per animation.
std::vector<std::vector<Screen>> ZoomRuns(const std::vector<Screen>& frames, const Screen& base) {
  std::vector<std::vector<Screen>> runs;
  bool inRun = false;
  for (const Screen& frame : frames) {
    const bool zoom = IsZoomFrame(frame, base);
    if (zoom && !inRun) runs.emplace_back();
    if (zoom) runs.back().push_back(frame);
    inRun = zoom;
  }
  return runs;
}

// A zoom is a glide of 7 frames and brackets of 6. The open glides first, each frame one
// button-sized outline; then all six brackets stand and vanish one by one, the innermost first.
// The close shows its brackets first, the outermost vanishing first, then glides.
constexpr int GlideFrames = 7, BracketFrames = 6, FramesPerZoom = GlideFrames + BracketFrames;

struct ZoomShapes {
  std::vector<Rect> glide;     // the outline of each glide frame, in the order shown
  std::vector<Rect> brackets;  // the rectangle of each bracket frame, in the order removed
};

ZoomShapes Shapes(const std::vector<Screen>& run, const Screen& base, bool opening) {
  ZoomShapes shapes;
  const std::size_t glideFirst = opening ? 0 : BracketFrames;
  const std::size_t bracketFirst = opening ? GlideFrames : 0;
  for (std::size_t i = 0; i < GlideFrames; ++i)
    shapes.glide.push_back(Differences(run[glideFirst + i], base, ParkedPointer));
  // The bracket removed after a pause is the difference to the next frame; the last one left
  // stands alone.
  for (std::size_t i = 0; i + 1 < BracketFrames; ++i)
    shapes.brackets.push_back(Differences(run[bracketFirst + i], run[bracketFirst + i + 1]));
  shapes.brackets.push_back(
      Differences(run[bracketFirst + BracketFrames - 1], base, ParkedPointer));
  return shapes;
}

// The close of `window` back to `button` against the open from the same button.
void ExpectCloseMirrorsOpen(const std::vector<Screen>& close, const std::vector<Screen>& open,
                            const Screen& base, const Rect& button, const Rect& window) {
  ASSERT_EQ(close.size(), static_cast<std::size_t>(FramesPerZoom));
  ASSERT_EQ(open.size(), static_cast<std::size_t>(FramesPerZoom));
  const Rect between{std::min(button.x1, window.x1), std::min(button.y1, window.y1),
                     std::max(button.x2, window.x2), std::max(button.y2, window.y2)};
  for (std::size_t i = 0; i < close.size(); ++i) {
    const Rect drawn = Differences(close[i], base, ParkedPointer);
    EXPECT_TRUE(between.Contains(drawn))
        << "close frame " << i << " draws " << drawn << " outside " << between;
  }

  const ZoomShapes opened = Shapes(open, base, true);
  const ZoomShapes closed = Shapes(close, base, false);
  EXPECT_EQ(opened.glide.front(), button) << "the open glides from the button";
  for (int k = 0; k < GlideFrames; ++k) {
    const Rect& c = closed.glide[static_cast<std::size_t>(k)];
    const Rect& o = opened.glide[static_cast<std::size_t>(GlideFrames - 1 - k)];
    EXPECT_EQ(c.Width(), button.Width()) << "glide frame " << k;
    EXPECT_EQ(c.Height(), button.Height()) << "glide frame " << k;
    EXPECT_TRUE(Near(c, o, StepRounding))
        << "close glide frame " << k << " at " << c << ", the open's frame at " << o;
  }
  // The open's brackets grow from the centred box, the close's shrink from the window: six of
  // the seven steps from the box to the window each, met in reverse order.
  EXPECT_EQ(closed.brackets.front(), window) << "the close's brackets start at the window";
  EXPECT_EQ(closed.glide.front(), opened.brackets.front())
      << "the close glides from the open's box";
  for (int k = 1; k < BracketFrames; ++k) {
    const Rect& c = closed.brackets[static_cast<std::size_t>(k)];
    const Rect& o = opened.brackets[static_cast<std::size_t>(BracketFrames - k)];
    EXPECT_TRUE(closed.brackets[static_cast<std::size_t>(k - 1)].StrictlyContains(c))
        << "bracket frame " << k << " at " << c << " does not shrink";
    EXPECT_TRUE(Near(c, o, StepRounding))
        << "close bracket frame " << k << " at " << c << ", the open's at " << o;
  }
}

struct ZoomCase {
  const char* name;
  std::string script;  // after the start-up (its choice answered) and the main screen's shot
  Rect button, window;
  std::size_t runs;  // the zoom animations of the whole run, the start-up's two included
  std::vector<std::size_t> closes;  // the runs that close back to the button
  std::size_t open;                 // the run that opens from it
};
void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

constexpr Rect CreditsButton{13, 412, 47, 431}, CreditsWindow{152, 182, 588, 298};

// clang-format off
const ZoomCase ZoomCases[] = {
    // The start-up opens the credits window for its choice and closes it onto the credits
    // button, as the credits window itself does.
    {"StartUpChoiceAndCreditsOk", "click 30 421\nwait 2000\nclick 568 278\nwait 2000\n",
     CreditsButton, CreditsWindow, 4, {1, 3}, 2},
    // A cancelled quit also goes back to the credits button, where the pointer is put.
    {"QuitCancelled", "click 69 446\nwait 2000\nclick 533 278\nwait 2000\nclickhere\nwait 2000\n",
     CreditsButton, CreditsWindow, 5, {3}, 4},
    {"HallOfFameContinue", "click 30 451\nwait 2000\nclick 370 164\nwait 2000\n",
     {13, 436, 47, 466}, CreditsWindow, 4, {3}, 2},
    {"HelpClosed", "click 69 402\nwait 1500\nclick 578 370\nwait 1500\n", {52, 382, 86, 422},
     {140, 100, 600, 390}, 4, {3}, 2},
    {"SoundToggleOk", "click 30 395\nwait 1500\nclick 272 188\nwait 1500\n", {13, 382, 47, 407},
     {113, 147, 289, 206}, 4, {3}, 2},
    {"MouseControlOk", "click 30 359\nwait 1500\nclick 272 269\nwait 1500\n", {13, 341, 47, 377},
     {113, 147, 289, 286}, 4, {3}, 2},
    {"ComputerDelayOk", "click 69 359\nwait 1500\nclick 272 269\nwait 1500\n", {52, 341, 86, 377},
     {113, 147, 289, 286}, 4, {3}, 2},
};
// clang-format on

class ZoomFrames : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomFrames, CloseStaysBetweenButtonAndWindowAndMirrorsTheOpen) {
  const ZoomCase& c = GetParam();
  const ScriptRun run = RunScript(
      AtMainScreen + ParkPointer + c.script,
      {.runnerOptions = {"--frames", "frames"}, .files = {{"zarvok.usr", PlainPlayerFile()}}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Screen base = run.Shot("base.png");
  ASSERT_TRUE(base.Valid());
  const std::vector<std::vector<Screen>> runs = ZoomRuns(run.Frames("frames"), base);
  ASSERT_EQ(runs.size(), c.runs);
  for (std::size_t close : c.closes) {
    SCOPED_TRACE("zoom " + std::to_string(close));
    ExpectCloseMirrorsOpen(runs[close], runs[c.open], base, c.button, c.window);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClose, ZoomFrames, testing::ValuesIn(ZoomCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A frame is the screen as the pause about to begin shows it, the pointer included: the beep
// of the credits window's OK sounds before anything of the window is taken away.
TEST(RunnerFrames, AFrameIsTheScreenBeforeItsPausePointerIncluded) {
  const ScriptRun run = RunScript(
      AtMainScreen + ParkPointer +
          "click 30 421\nwait 2000\nmove 568 278\nwait 100\nshot ok.png\n" +
          "press\nrelease\nwait 2000\n",
      {.runnerOptions = {"--frames", "frames"}, .files = {{"zarvok.usr", PlainPlayerFile()}}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.HasFile("frames/00000.png"));
  const Screen ok = run.Shot("ok.png"), base = run.Shot("base.png");
  ASSERT_TRUE(ok.Valid() && base.Valid());
  const std::vector<Screen> frames = run.Frames("frames");
  const auto beep = std::find_if(frames.begin(), frames.end(),
                                 [&](const Screen& f) { return f.pixels == ok.pixels; });
  ASSERT_NE(beep, frames.end()) << "no frame shows the window with the pointer on OK";
  ASSERT_NE(beep + 1, frames.end());
  EXPECT_TRUE(IsZoomFrame(*(beep + 1), base)) << "the close follows the beep";
}

// A frames folder that cannot be made (here below a file) stops the runner before the program
// starts, as a bad command line does.
TEST(RunnerFrames, AFolderThatCannotBeMadeIsABadCommandLine) {
  const ScriptRun run = RunScript(AtMainScreen, {.runnerOptions = {"--frames", "zarvok.usr/frames"},
                                                 .files = {{"zarvok.usr", PlainPlayerFile()}}});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("zarvok.usr/frames"), std::string::npos) << run.err;
  EXPECT_TRUE(run.tones.empty()) << "the program did not start";
}

}  // namespace
