// The help window: opening, browsing its eight pages both ways, their pictures, closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/fonts.h"
#include "dialogs/help_pages.h"
#include "platform/graph.h"
#include "support/headless_graphics.h"
#include "support/player_file_bytes.h"
#include "support/script_run.h"
#include "ui/bitmap_text.h"

namespace {
// A player file whose seat 1 is not new, so that no welcome window opens.
RunOptions WithPlayers(const std::string& playerFile = PlainPlayerFile()) {
  RunOptions options;
  options.files["zarvok.usr"] = playerFile;
  return options;
}

// Main button 7, the next-page (left) and previous-page (right) buttons and the close button.
const std::string OpenHelp = Click(69, 402) + "wait 1500\n";
const std::string NextPage = Click(286, 370) + "wait 500\n";
const std::string PreviousPage = Click(453, 370) + "wait 500\n";
const std::string CloseHelp = Click(578, 370) + "wait 1500\n";
// The pointer parked on the board, away from the help window, before every shot.
std::string ShotAway(const std::string& name) {
  return "move 620 470\nwait 100\nshot " + name + "\n";
}

// The tones heard after the start-up (the same start-up alone gives the rest).
std::vector<unsigned> HeardAfterStartUp(const ScriptRun& run) {
  static const std::size_t startUpTones = RunScript(AtMainScreen, WithPlayers()).tones.size();
  std::vector<unsigned> heard;
  for (std::size_t i = startUpTones; i < run.tones.size(); ++i) heard.push_back(run.tones[i].hz);
  return heard;
}

struct Rect {
  int x1, y1, x2, y2;
};

// A bevelled edge of `width` pixels: top and left in `topLeft`, right and bottom in
// `bottomRight` (those drawn last, so they own the corners they share).
testing::AssertionResult HasEdges(const Screen& s, Rect r, int width, int topLeft,
                                  int bottomRight) {
  for (int k = 0; k < width; ++k) {
    const int x1 = r.x1 + k, y1 = r.y1 + k, x2 = r.x2 - k, y2 = r.y2 - k;
    for (int x = x1; x < x2; ++x)
      if (s.At(x, y1) != topLeft) return testing::AssertionFailure() << "top at " << x << "," << y1;
    for (int y = y1; y < y2; ++y)
      if (s.At(x1, y) != topLeft)
        return testing::AssertionFailure() << "left at " << x1 << "," << y;
    for (int y = y1; y <= y2; ++y)
      if (s.At(x2, y) != bottomRight)
        return testing::AssertionFailure() << "right at " << x2 << "," << y;
    for (int x = x1; x <= x2; ++x)
      if (s.At(x, y2) != bottomRight)
        return testing::AssertionFailure() << "bottom at " << x << "," << y2;
  }
  return testing::AssertionSuccess();
}

int FaceColour(HelpLineKind kind) {
  switch (kind) {
    case HelpLineKind::Body:
      return 0;
    case HelpLineKind::Keypad:
      return 1;
    case HelpLineKind::Note:
      return 13;
    case HelpLineKind::Signature:
      return 14;
  }
  return -1;
}

BitmapFont LineFont(HelpLineKind kind) { return kind == HelpLineKind::Body ? Font9B : Font14B; }

// The width of a line as drawn, in its own font.
int LineWidth(const HelpLine& line) {
  if (line.kind == HelpLineKind::Keypad) {
    SetTextStyle(SmallFont, HorizDir, 5);
    return StrokedTextWidth(line.text);
  }
  CurrentFont = LineFont(line.kind);
  return TextWidth(line.text);
}

// What every page shows: the window, the title bar, the body, the page box, the close button
// and the two arrow places, raised buttons where there is a neighbour, flat grey otherwise.
void ExpectFrame(const Screen& s, int page) {
  SCOPED_TRACE("page " + std::to_string(page));
  EXPECT_TRUE(HasEdges(s, {140, 100, 600, 390}, 2, 15, 8)) << "window";
  EXPECT_TRUE(s.Filled(142, 352, 260, 360, 7)) << "window fill";
  EXPECT_TRUE(HasEdges(s, {260, 106, 480, 126}, 3, 15, 8)) << "title bar";
  EXPECT_TRUE(s.Filled(263, 109, 268, 123, 7)) << "title bar fill";
  EXPECT_TRUE(HasEdges(s, {147, 131, 593, 350}, 2, 8, 15)) << "body";
  EXPECT_TRUE(s.Filled(149, 133, 155, 348, 3)) << "body fill";
  EXPECT_TRUE(HasEdges(s, {311, 362, 429, 378}, 1, 8, 15)) << "page box";
  EXPECT_TRUE(s.Filled(312, 363, 330, 377, 11)) << "page box fill";
  EXPECT_GT(s.Count(335, 363, 405, 377, 14), 0) << "page label";
  EXPECT_TRUE(HasEdges(s, {563, 355, 593, 384}, 1, 15, 0)) << "close button";
  const Rect next{272, 362, 301, 378}, previous{439, 362, 468, 378};
  if (page < 8) {
    EXPECT_TRUE(HasEdges(s, next, 1, 15, 0)) << "next button";
    EXPECT_TRUE(s.Filled(291, 374, 300, 377, 7)) << "next button inside";
    EXPECT_GT(s.Count(269, 362, 289, 372, 14), 0) << "down triangle";
  } else {
    EXPECT_TRUE(s.Filled(next.x1, next.y1, next.x2, next.y2, 7)) << "no next button";
  }
  if (page > 1) {
    EXPECT_TRUE(HasEdges(s, previous, 1, 15, 0)) << "previous button";
    EXPECT_TRUE(s.Filled(458, 375, 467, 377, 7)) << "previous button inside";
    EXPECT_GT(s.Count(436, 363, 456, 373, 14), 0) << "up triangle";
  } else {
    EXPECT_TRUE(s.Filled(previous.x1, previous.y1, previous.x2, previous.y2, 7))
        << "no previous button";
  }
  // Each line of the page is there, in its face colour, where it starts.
  for (std::size_t i = 0; i < HelpLineCount; ++i) {
    const HelpLine& line = HelpLines[i];
    if (line.page != page) continue;
    EXPECT_GT(s.Count(line.x, line.y - 5, line.x + 40, line.y + 5, FaceColour(line.kind)), 0)
        << line.text;
  }
}
}  // namespace

TEST(HelpLines, EveryLineFitsThePageBody) {
  StartHeadlessGraphics();
  ASSERT_EQ(GraphResult(), grOk);
  const BitmapFont savedFont = CurrentFont;
  for (std::size_t i = 0; i < HelpLineCount; ++i) {
    const HelpLine& line = HelpLines[i];
    const int width = LineWidth(line);
    EXPECT_LE(line.x + width + 1, HelpBodyRight)
        << "page " << int(line.page) << " y " << line.y << " width " << width << ": " << line.text;
    if (line.kind != HelpLineKind::Keypad) {
      CurrentFont = LineFont(line.kind);
      for (const char* c = line.text; *c; ++c)
        EXPECT_GT(FontAdvance(CurrentFont, static_cast<unsigned char>(*c)), 0)
            << "no glyph for '" << *c << "' in: " << line.text;
    }
  }
  CurrentFont = savedFont;
  CloseGraph();
}

TEST(HelpWindow, BrowsesAllPagesBothWaysAndClosesOntoTheUnchangedMainScreen) {
  std::string script = AtMainScreen + ShotAway("main.png") + OpenHelp + ShotAway("f1.png");
  for (int page = 2; page <= 8; ++page)
    script += NextPage + ShotAway("f" + std::to_string(page) + ".png");
  for (int page = 7; page >= 1; --page)
    script += PreviousPage + ShotAway("b" + std::to_string(page) + ".png");
  script += CloseHelp + ShotAway("closed.png");
  const ScriptRun run = RunScript(script, WithPlayers());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  for (int page = 1; page <= 8; ++page) {
    const Screen forwards = run.Shot("f" + std::to_string(page) + ".png");
    ASSERT_TRUE(forwards.Valid());
    ExpectFrame(forwards, page);
    if (page == 8) continue;
    const Screen backwards = run.Shot("b" + std::to_string(page) + ".png");
    ASSERT_TRUE(backwards.Valid());
    ExpectFrame(backwards, page);
    if (page != 6) {  // page 6 throws a new die every time it is shown
      EXPECT_EQ(forwards.pixels, backwards.pixels) << "page " << page;
    }
  }
  // Every page differs from its neighbours.
  for (int page = 1; page < 8; ++page)
    EXPECT_NE(run.Shot("f" + std::to_string(page) + ".png").pixels,
              run.Shot("f" + std::to_string(page + 1) + ".png").pixels);

  EXPECT_EQ(run.Shot("closed.png").pixels, run.Shot("main.png").pixels);
  // The press on main button 7, one beep per page shown, the close button.
  const std::vector<unsigned> heard = HeardAfterStartUp(run);
  std::vector<unsigned> expected = {800};
  expected.insert(expected.end(), 15, 400);
  expected.push_back(500);
  EXPECT_EQ(heard, expected);
}

TEST(HelpWindow, TheMissingArrowOfTheFirstAndLastPageDoesNothing) {
  std::string script =
      AtMainScreen + OpenHelp + ShotAway("p1.png") + PreviousPage + ShotAway("p1again.png");
  for (int page = 2; page <= 8; ++page) script += NextPage;
  script += ShotAway("p8.png") + NextPage + ShotAway("p8again.png");
  const ScriptRun run = RunScript(script, WithPlayers());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.Shot("p1again.png").pixels, run.Shot("p1.png").pixels);
  EXPECT_EQ(run.Shot("p8again.png").pixels, run.Shot("p8.png").pixels);
  std::vector<unsigned> expected(8, 400);  // only the opening click and the eight pages beep
  expected.insert(expected.begin(), 800);
  EXPECT_EQ(HeardAfterStartUp(run), expected);
}

TEST(HelpWindow, MainButtonsStayOffWhileItIsOpenAndComeBackAfterwards) {
  // The sound button (main button 3) is dead while help is open, and works after closing.
  const std::string sound = Click(30, 394) + "wait 1500\n";
  const ScriptRun run = RunScript(
      AtMainScreen + OpenHelp + sound + ShotAway("open.png") + CloseHelp + sound, WithPlayers());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ExpectFrame(run.Shot("open.png"), 1);
  const std::vector<unsigned> heard = HeardAfterStartUp(run);
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard[0], 800u);
  EXPECT_EQ(heard[1], 400u);
  EXPECT_EQ(heard[2], 500u) << "the sound button must not react while help is open";
  EXPECT_EQ(heard[3], 800u) << "the sound button works again after closing";
}

TEST(HelpWindow, PicturesStandWhereThePagesPutThem) {
  std::string script = AtMainScreen + OpenHelp + ShotAway("p1.png");
  for (int page = 2; page <= 7; ++page)
    script += NextPage + ShotAway("p" + std::to_string(page) + ".png");
  const ScriptRun run = RunScript(script, WithPlayers());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const Screen p1 = run.Shot("p1.png");
  for (int x : {257, 347, 437}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(HasEdges(p1, {x, 210, x + 46, 271}, 1, 15, 0));
    EXPECT_TRUE(HasEdges(p1, {x + 5, 215, x + 41, 251}, 1, 0, 15));
    EXPECT_TRUE(p1.Filled(x + 1, 211, x + 4, 270, 7));
    EXPECT_GT(p1.Count(x + 1, 255, x + 45, 267, 14), 0) << "label";
  }

  const Screen p4 = run.Shot("p4.png");
  // The player area; the pointer lines of the FREE RIDE points, the player type and the
  // player name each cross one of its edges once.
  EXPECT_TRUE(p4.Filled(403, 181, 445, 181, 0) && p4.Filled(403, 181, 403, 297, 0))
      << "player area";
  EXPECT_EQ(p4.Count(540, 181, 540, 298, 15), 118 - 1) << "player area right edge";
  EXPECT_EQ(p4.Count(403, 298, 540, 298, 15), 138 - 1) << "player area bottom edge";
  EXPECT_TRUE(p4.Filled(404, 213, 408, 297, 12)) << "player area fill";
  EXPECT_TRUE(HasEdges(p4, {498, 187, 534, 223}, 1, 15, 0)) << "type box";
  EXPECT_TRUE(HasEdges(p4, {409, 272, 498, 292}, 1, 15, 0)) << "name box";
  EXPECT_GT(p4.Count(410, 273, 497, 291, 15), 0) << "seat 1's name, outlined in white";
  for (int r = 0; r < 4; ++r) {
    const int x = 409 + 32 * r, y = 187 + 27 * r;
    EXPECT_TRUE(HasEdges(p4, {x, y, x + 28, y + 24}, 1, 15, 0)) << "car " << r + 1;
  }
  EXPECT_TRUE(HasEdges(p4, {240, 150, 258, 164}, 1, 15, 0)) << "corner point";
  EXPECT_TRUE(HasEdges(p4, {233, 205, 263, 277}, 1, 15, 0)) << "home lane";
  std::vector<Rect> points = {{160, 210, 178, 224}, {320, 210, 338, 224}, {340, 210, 358, 224}};
  for (int r = 0; r < 5; ++r) {
    points.push_back({180, 210 + 16 * r, 198, 224 + 16 * r});
    if (r < 4) points.push_back({240, 210 + 16 * r, 258, 224 + 16 * r});
  }
  for (int x = 180; x <= 300; x += 20) points.push_back({x, 290, x + 18, 304});
  for (const Rect& b : points) {
    // The home position's pointer line crosses the point at 300,242.
    if (b.x1 != 300 || b.y1 != 242) {
      EXPECT_TRUE(HasEdges(p4, b, 1, 15, 0)) << b.x1 << "," << b.y1;
    }
    EXPECT_EQ(p4.At(b.x1 + 9, b.y1 + 12), 7) << "board point fill " << b.x1 << "," << b.y1;
  }
  for (auto [x, y] : std::vector<std::pair<int, int>>{{454, 305},
                                                      {550, 200},
                                                      {566, 212},
                                                      {300, 250},
                                                      {330, 250},
                                                      {210, 315},
                                                      {218, 325},
                                                      {440, 190},
                                                      {480, 165}})
    EXPECT_EQ(p4.At(x, y), 14) << "pointer line at " << x << "," << y;

  const Screen p5 = run.Shot("p5.png");
  for (auto [x, y] : std::vector<std::pair<int, int>>{{165, 175},
                                                      {205, 175},
                                                      {245, 175},
                                                      {165, 215},
                                                      {245, 215},
                                                      {165, 255},
                                                      {205, 255},
                                                      {245, 255}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(p5.At(x + 20, y), 0) << "top edge";
    EXPECT_EQ(p5.At(x, y + 20), 0) << "left edge";
    EXPECT_TRUE(p5.Filled(x + 1, y + 37, x + 39, y + 39, 7)) << "key fill";
  }
  EXPECT_EQ(p5.At(285, 195), 15) << "right edge of key 9";
  EXPECT_EQ(p5.At(225, 295), 15) << "bottom edge of key 2";
  EXPECT_TRUE(p5.Filled(206, 216, 244, 254, 3)) << "the place of key 5 stays empty";

  // The button pictures of pages 6 and 7 stand left of their lines, each in its own place.
  const std::vector<std::pair<int, std::vector<Rect>>> pictures = {
      {6, {{160, 142, 197, 179}, {163, 217, 186, 247}, {162, 262, 186, 286}, {161, 312, 188, 327}}},
      {7, {{167, 142, 181, 169}, {165, 192, 184, 220}, {161, 242, 188, 262}, {160, 292, 189, 321}}},
  };
  for (const auto& [page, rects] : pictures) {
    const Screen s = run.Shot("p" + std::to_string(page) + ".png");
    for (int y = 133; y <= 348; ++y)
      for (int x = 149; x <= 202; ++x) {
        bool inside = false;
        for (const Rect& r : rects)
          inside = inside || (r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2);
        if (!inside) {
          ASSERT_EQ(s.At(x, y), 3) << "page " << page << " stray pixel at " << x << "," << y;
        }
      }
    for (const Rect& r : rects)
      EXPECT_LT(s.Count(r.x1, r.y1, r.x2, r.y2, 3), (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1))
          << "page " << page << " picture at " << r.x1 << "," << r.y1;
  }
}
