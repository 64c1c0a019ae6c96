// Shared widgets drawn on their own: bevelled panels, outlined text, board holes with their
// cars, the dice history rows and the seat panels.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/panel_check.h"
#include "support/screen_picture.h"
#include "ui/bitmap_text.h"
#include "widgets/widgets.h"

namespace {
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    StartDrawingSession();
    VideoClear();
  }
  void TearDown() override { StopDrawingSession(); }
  static void Paint(PixelRect r, uint8_t colour) {
    SetFillStyle(SolidFill, colour);
    Bar(r.x1, r.y1, r.x2, r.y2);
  }
  // Pixels of `after` that differ from `before` outside the rectangle.
  static int ChangedOutside(const ScreenCopy& before, const ScreenCopy& after, PixelRect r) {
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (!r.Contains(x, y) && CopyPixel(before, x, y) != CopyPixel(after, x, y)) ++n;
    return n;
  }
  static int CountColour(const ScreenCopy& s, PixelRect r, int colour) {
    int n = 0;
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) n += CopyPixel(s, x, y) == colour;
    return n;
  }
  std::mt19937 random{7};
};
}  // namespace

// ---------------------------------------------------------------------------------------------
// DrawPanel

TEST_F(Widgets, PanelDrawsItsFramesAndFillsOrKeepsTheInside) {
  struct Case {
    const char* name;
    PixelRect r;
    uint8_t light, dark, fill;
    int pattern;
    uint16_t width;
    bool raised;
  };
  const Case cases[] = {
      {"raised, solid", {100, 100, 140, 130}, 15, 0, 7, SolidFill, 1, true},
      {"sunken, solid", {100, 100, 140, 130}, 15, 0, 12, SolidFill, 1, false},
      {"no fill", {100, 100, 140, 130}, 15, 0, 0, SolidFill, 1, true},
      {"three frames, no fill", {50, 60, 90, 95}, 15, 8, 0, SolidFill, 3, true},
      {"three frames, sunken", {50, 60, 90, 95}, 14, 1, 5, SolidFill, 3, false},
      {"cross-hatch", {203, 101, 260, 150}, 15, 0, 2, XHatchFill, 1, true},
      {"no frame", {10, 10, 30, 20}, 15, 0, 9, SolidFill, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintNoiseScreen(random);
    const ScreenCopy before = CopyScreen();
    DrawPanel(c.r.x1, c.r.y1, c.r.x2, c.r.y2, c.light, c.dark, c.fill, c.pattern, c.width,
              c.raised);
    const ScreenCopy after = CopyScreen();
    EXPECT_EQ(ChangedOutside(before, after, c.r), 0);
    EXPECT_TRUE(ShowsFrame(after, c.r, c.light, c.dark, c.width, c.raised));
    const int w = c.width;
    const PixelRect inside{c.r.x1 + w, c.r.y1 + w, c.r.x2 - w, c.r.y2 - w};
    if (c.fill == 0) {
      for (int y = inside.y1; y <= inside.y2; ++y)
        for (int x = inside.x1; x <= inside.x2; ++x)
          ASSERT_EQ(CopyPixel(after, x, y), CopyPixel(before, x, y))
              << "inside at " << x << "," << y;
    } else if (c.pattern == SolidFill) {
      EXPECT_TRUE(ShowsFill(after, inside, c.fill));
    } else {
      EXPECT_TRUE(ShowsPattern(after, inside, c.pattern, c.fill));
    }
  }
}

TEST_F(Widgets, PanelEdgesAreDrawnTopLeftRightBottom) {
  // The right edge is drawn over the top edge's last pixel and the bottom edge over the left
  // edge's last one, so only the top-left corner keeps the top-left colour.
  for (bool raised : {true, false}) {
    SCOPED_TRACE(raised ? "raised" : "sunken");
    VideoClear();
    DrawPanel(20, 30, 60, 50, 14, 1, 0, SolidFill, 2, raised);
    const int topLeft = raised ? 14 : 1, bottomRight = raised ? 1 : 14;
    for (int k : {0, 1}) {
      EXPECT_EQ(VideoPixel(20 + k, 30 + k), topLeft);
      EXPECT_EQ(VideoPixel(60 - k, 30 + k), bottomRight);
      EXPECT_EQ(VideoPixel(20 + k, 50 - k), bottomRight);
      EXPECT_EQ(VideoPixel(60 - k, 50 - k), bottomRight);
    }
    // The innermost frame of two is one pixel in; inside it nothing is drawn.
    EXPECT_EQ(VideoPixel(22, 32), 0);
    EXPECT_EQ(VideoPixel(58, 48), 0);
  }
}

// ---------------------------------------------------------------------------------------------
// OutlinedText

TEST_F(Widgets, OutlinedTextHasTheFaceOverAOnePixelOutline) {
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font14A;
  const std::string text = "Kim 42";
  // The face alone, and the text at the four neighbouring places, each on a clear screen.
  auto drawnAt = [&](int x, int y) {
    VideoClear();
    SetColor(15);
    DrawText(x, y, text);
    return CopyScreen();
  };
  const ScreenCopy face = drawnAt(300, 200);
  const ScreenCopy around[] = {drawnAt(300, 199), drawnAt(301, 200), drawnAt(300, 201),
                               drawnAt(299, 200)};

  Paint({0, 0, 639, 479}, 7);
  OutlinedText(300, 200, text, 14, 1);
  EXPECT_EQ(GetColor(), 1) << "the colour is left at the face";
  const ScreenCopy s = CopyScreen();
  int faces = 0, outlines = 0;
  for (int y = 150; y <= 250; ++y)
    for (int x = 200; x <= 400; ++x) {
      bool isFace = CopyPixel(face, x, y) != 0, isOutline = false;
      for (const ScreenCopy& a : around) isOutline = isOutline || CopyPixel(a, x, y) != 0;
      const int expected = isFace ? 1 : isOutline ? 14 : 7;
      ASSERT_EQ(CopyPixel(s, x, y), expected) << "at " << x << "," << y;
      faces += isFace;
      outlines += isOutline && !isFace;
    }
  EXPECT_GT(faces, 20);
  EXPECT_GT(outlines, 20);
}

// ---------------------------------------------------------------------------------------------
// DrawCarMarker

namespace {
// A hole at (320, 240): its box is (306, 226)-(334, 250).
const char* const Hole = "320240";
constexpr PixelRect HoleBox{306, 226, 334, 250};
constexpr PixelRect NumberArea{325, 245, 333, 249};  // around (x + 10, y + 5), below the lower car

// The pixels of the box's inside, row by row from `top`, `rows` rows.
std::vector<int> Rows(const ScreenCopy& s, int top, int rows) {
  std::vector<int> pixels;
  for (int y = top; y < top + rows; ++y)
    for (int x = HoleBox.x1 + 1; x < HoleBox.x2; ++x) pixels.push_back(CopyPixel(s, x, y));
  return pixels;
}
}  // namespace

TEST_F(Widgets, HoleIsARaisedOrSunkenGreyBox) {
  for (bool raised : {true, false}) {
    SCOPED_TRACE(raised ? "raised" : "sunken");
    PaintNoiseScreen(random);
    const ScreenCopy before = CopyScreen();
    // Without a car, seat and car are not used.
    DrawCarMarker(Hole, false, raised, 0, 0);
    const ScreenCopy s = CopyScreen();
    EXPECT_TRUE(ShowsFrame(s, HoleBox, 15, 0, 1, raised));
    EXPECT_TRUE(ShowsFill(s, {307, 227, 333, 249}, 7));
    EXPECT_EQ(ChangedOutside(before, s, HoleBox), 0);
  }
}

TEST_F(Widgets, CarSitsHigherWithItsRaceWinsWhenTheDragRaceOptionIsOn) {
  Players[2].RaceWins[2] = 12;
  DragRaceOption = 1;
  VideoClear();
  DrawCarMarker(Hole, true, true, 2, 3);
  const ScreenCopy on = CopyScreen();
  DragRaceOption = 0;
  VideoClear();
  DrawCarMarker(Hole, true, true, 2, 3);
  const ScreenCopy off = CopyScreen();

  // The car: something other than the box's grey in its 25 x 12 place, and nothing above it.
  EXPECT_GT(12 * 25 - CountColour(on, {308, 230, 332, 241}, 7), 20);
  EXPECT_TRUE(ShowsFill(on, {307, 227, 333, 229}, 7));
  EXPECT_GT(12 * 25 - CountColour(off, {308, 233, 332, 244}, 7), 20);
  EXPECT_TRUE(ShowsFill(off, {307, 227, 333, 232}, 7));
  // With the option off the same car stands 3 pixels lower (the rows the number leaves alone).
  EXPECT_EQ(Rows(on, 230, 10), Rows(off, 233, 10));

  // The number is drawn only with the option on, black, centred at (x + 10, y + 5).
  EXPECT_GT(CountColour(on, NumberArea, 0), 0);
  EXPECT_TRUE(ShowsFill(off, NumberArea, 7));
  EXPECT_TRUE(ShowsFill(off, {307, 245, 333, 249}, 7));
  Paint({0, 0, 639, 479}, 7);
  SetColor(0);
  CurrentFont = Font9A;
  SetTextJustify(CenterText, CenterText);
  DrawText(330, 245, "12");
  const ScreenCopy number = CopyScreen();
  int digitPixels = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      if (CopyPixel(number, x, y) != 0) continue;
      ++digitPixels;
      EXPECT_EQ(CopyPixel(on, x, y), 0) << "digit pixel " << x << "," << y;
    }
  EXPECT_GT(digitPixels, 5);
}

// ---------------------------------------------------------------------------------------------
// DrawDiceHistory

namespace {
int RowY(int seat) { return 116 + 19 * (seat - 1); }
PixelRect RowRect(int seat) { return {8, RowY(seat), 91, RowY(seat) + 13}; }
// The 10 x 10 small die k (1 = newest, on the left) of a row.
PixelRect SmallDie(int seat, int k) {
  return {10 + 11 * (k - 1), RowY(seat) + 2, 19 + 11 * (k - 1), RowY(seat) + 11};
}

std::vector<int> Pixels(const ScreenCopy& s, PixelRect r) {
  std::vector<int> pixels;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) pixels.push_back(CopyPixel(s, x, y));
  return pixels;
}
}  // namespace

TEST_F(Widgets, DiceHistoryRowIsASunkenPanelInTheSeatsColourWithSixDiceAndTheSum) {
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int k = 0; k < DiceHistoryLength; ++k)
      Players[seat].LastDice[k] = static_cast<int16_t>(k + 1);
  PaintNoiseScreen(random);
  DrawDiceHistory(0);
  const ScreenCopy s = CopyScreen();
  const uint8_t colours[] = {0, 12, 14, 9, 2};
  for (int seat = 1; seat <= SeatCount; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    EXPECT_TRUE(ShowsFrame(s, RowRect(seat), 15, 0, 1, false));
    // Between the frame and the dice, and in the gaps between the dice: the seat's colour.
    EXPECT_TRUE(ShowsFill(s, {9, RowY(seat) + 1, 9, RowY(seat) + 12}, colours[seat]));
    EXPECT_TRUE(ShowsFill(s, {9, RowY(seat) + 1, 90, RowY(seat) + 1}, colours[seat]));
    for (int k = 1; k < DiceHistoryLength; ++k) {
      const int gap = SmallDie(seat, k).x2 + 1;
      EXPECT_TRUE(ShowsFill(s, {gap, RowY(seat) + 1, gap, RowY(seat) + 12}, colours[seat]));
    }
    // The six faces differ from each other; the sum 21 stands in black at the right.
    for (int k = 1; k < DiceHistoryLength; ++k)
      EXPECT_NE(Pixels(s, SmallDie(seat, k)), Pixels(s, SmallDie(seat, k + 1)));
    EXPECT_GT(CountColour(s, {76, RowY(seat) + 2, 90, RowY(seat) + 12}, 0), 5);
  }
}

TEST_F(Widgets, DiceHistoryOfOneSeatRedrawsOnlyItsRow) {
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  DrawDiceHistory(2);
  const ScreenCopy after = CopyScreen();
  EXPECT_EQ(ChangedOutside(before, after, RowRect(2)), 0);
  EXPECT_TRUE(ShowsFrame(after, RowRect(2), 15, 0, 1, false));
  EXPECT_TRUE(ShowsFill(after, {9, 136, 90, 136}, 14));
}

TEST_F(Widgets, DiceHistorySumIsRightAlignedInTwoPlaces) {
  // " 7" leaves the first place empty; "17" uses both; the units stand in the same place.
  Players[1].DiceSum = 7;
  Players[2].DiceSum = 17;
  DrawDiceHistory(0);
  const ScreenCopy s = CopyScreen();
  auto units = [&](int seat) {
    std::vector<bool> black;
    for (int colour : Pixels(s, {84, RowY(seat) + 2, 90, RowY(seat) + 12}))
      black.push_back(colour == 0);
    return black;
  };
  EXPECT_EQ(units(1), units(2));
  const int tensOf7 = CountColour(s, {76, RowY(1) + 2, 83, RowY(1) + 12}, 0);
  const int tensOf17 = CountColour(s, {76, RowY(2) + 2, 83, RowY(2) + 12}, 0);
  EXPECT_EQ(tensOf7, 0);
  EXPECT_GT(tensOf17, 0);
}

TEST_F(Widgets, DiceHistoryValueNoDieShowsIsAnEmptyFace) {
  // Values 1..6 in seat 1's row as a reference; foreign values in seat 3's.
  for (int k = 0; k < DiceHistoryLength; ++k) Players[1].LastDice[k] = static_cast<int16_t>(k + 1);
  const int16_t foreign[] = {0, 7, -1, 32767, -32768, 100};
  for (int k = 0; k < DiceHistoryLength; ++k) Players[3].LastDice[k] = foreign[k];
  Players[3].Colour = 12;  // the same background as seat 1
  DrawDiceHistory(0);
  const ScreenCopy s = CopyScreen();
  const std::vector<int> empty = Pixels(s, SmallDie(3, 1));
  for (int k = 1; k <= DiceHistoryLength; ++k) {
    EXPECT_EQ(Pixels(s, SmallDie(3, k)), empty) << "face " << k << " is the same empty face";
    EXPECT_NE(Pixels(s, SmallDie(1, k)), empty) << "value " << k << " is not empty";
  }
  // The empty face is a face: not the row's background.
  EXPECT_LT(CountColour(s, SmallDie(3, 1), 12), 100);
}

// ---------------------------------------------------------------------------------------------
// DrawPlayerPanels

TEST_F(Widgets, SeatPanelsShowTheTypeBoxAndTheNameBoxOfEachSeat) {
  Players[2].Type = PlayerType::Empty;
  SetPlayerName(Players[1], "Kim");
  PaintNoiseScreen(random);
  DrawPlayerPanels();
  const ScreenCopy s = CopyScreen();
  for (int seat = 1; seat <= SeatCount; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    const PlayerRecord& p = Players[seat];
    EXPECT_TRUE(ShowsFrame(s, {p.TypeIconX, p.TypeIconY, p.TypeIconX + 36, p.TypeIconY + 36}, 15, 0,
                           1, true));
    EXPECT_TRUE(
        ShowsFrame(s, {p.NameBoxX, p.NameBoxY, p.NameBoxX + 89, p.NameBoxY + 20}, 15, 0, 1, true));
    // The grey name box holds the name in black with a white outline, centred at (x + 45, y + 11).
    const PixelRect name{p.NameBoxX + 1, p.NameBoxY + 1, p.NameBoxX + 88, p.NameBoxY + 19};
    EXPECT_GT(CountColour(s, name, 0), 10);
    EXPECT_GT(CountColour(s, name, 15), 10);
    EXPECT_GT(CountColour(s, name, 7), 800);
  }
  // Each type has its own picture.
  auto typeBox = [&](int seat) {
    const PlayerRecord& p = Players[seat];
    return Pixels(s, {p.TypeIconX + 1, p.TypeIconY + 1, p.TypeIconX + 35, p.TypeIconY + 35});
  };
  EXPECT_NE(typeBox(1), typeBox(2));
  EXPECT_NE(typeBox(1), typeBox(3));
  EXPECT_NE(typeBox(2), typeBox(3));
  EXPECT_EQ(typeBox(3), typeBox(4));
}
