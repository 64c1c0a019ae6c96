// Tests of stroked text: sizes, justification, and that every stroked title fits its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/ink_box.h"

namespace {

// Each test gets freshly started graphics. Font and size are not set here, so a test calls
// SetTextStyle before it draws or measures.
class StrokedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessGraphics();
    // A fatal failure here makes gtest skip the test body, though TearDown still runs.
    ASSERT_EQ(GraphResult(), grOk);
    SetColor(15);
  }
  void TearDown() override { CloseGraph(); }

  // Draws in the current font, size and colour on a cleared screen, so the box returned belongs to
  // this text alone. The justification stays set afterwards.
  Box Draw(int horiz, int vert, int x, int y, const std::string& text) {
    VideoClear();
    SetTextJustify(horiz, vert);
    OutTextXY(x, y, text);
    return InkBox();
  }
};

// Each stroked title as the screens draw it, embossed (shadow at +1, highlight at -1) and
// centred both ways, and the free area inside the panel around it: the panel less its edge,
// and less any text or picture the screen puts next to the title.
struct TitleCase {
  // Used only to name the case in a failure message.
  const char* where;
  // x and y are the centre of the text, not its corner.
  int font, size, x, y;
  const char* text;
  Box area;
};

// The rows of nine W's and nine M's try the winner panel with wide letters.
const TitleCase Titles[] = {
    {"main screen title frame", TriplexFont, 1, 50, 27, "ZARVOK", {9, 18, 90, 40}},
    {"sound toggle title bar", TriplexFont, 1, 201, 157, "SOUND TOGGLE", {116, 150, 286, 170}},
    {"mouse control title bar", TriplexFont, 1, 201, 157, "MOUSE CONTROL", {116, 150, 286, 170}},
    {"computer delay title bar", TriplexFont, 1, 201, 157, "COMPUTER DELAY", {116, 150, 286, 170}},
    {"drag race title window", TriplexFont, 2, 370, 65, "VADOZU DIRO", {303, 53, 437, 180}},
    {"hall of fame heading", TriplexFont, 2, 370, 61, "HIGH SCORE", {303, 53, 437, 79}},
    {"welcome window", TriplexFont, 2, 145, 30, "ZARVOK", {21, 21, 188, 134}},
    {"winner panel, wide name", TriplexFont, 4, 370, 360, "WWWWWWWWW", {303, 342, 437, 399}},
    {"winner panel, wide name", TriplexFont, 4, 370, 360, "MMMMMMMMM", {303, 342, 437, 399}},
    {"winner panel, default name", TriplexFont, 4, 370, 360, "PCUSER", {303, 342, 437, 399}},
    {"credits window", TriplexFont, 9, 370, 210, "ZARVOK", {153, 183, 587, 260}},
    {"help title bar", SmallFont, 5, 370, 114, "OBJECTIVE", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "STARTING OPTIONS", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "PLAYING ZARVOK", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "EXPLANATION OF GAME BOARD", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "MOUSE EMULATION", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "BUTTONS EXPLAINED", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "BUTTONS EXPLAINED CONT.", {263, 109, 477, 123}},
    {"help title bar", SmallFont, 5, 370, 114, "Note From the Author", {263, 109, 477, 123}},
};

TEST_F(StrokedTextTest, EveryTitleFitsItsPanelWithAPixelToSpare) {
  for (const TitleCase& c : Titles) {
    SCOPED_TRACE(testing::Message() << c.where << ": " << c.text);
    // All titles are drawn on the same screen, so ink left from the title before would widen this
    // one's box.
    VideoClear();
    SetTextStyle(c.font, HorizDir, c.size);
    SetTextJustify(CenterText, CenterText);
    // All three copies keep one colour because only their extent counts: the offsets push the ink
    // one pixel further out on every side.
    OutTextXY(c.x + 1, c.y + 1, c.text);
    OutTextXY(c.x - 1, c.y - 1, c.text);
    OutTextXY(c.x, c.y, c.text);
    const Box ink = InkBox();
    // The comparisons are strict, so the area's own edge is already out of bounds: for 9..90 the
    // ink may cover 10..89.
    EXPECT_GT(ink.x1, c.area.x1);
    EXPECT_GT(ink.y1, c.area.y1);
    EXPECT_LT(ink.x2, c.area.x2);
    EXPECT_LT(ink.y2, c.area.y2);
    // Centred on the point given, and big enough to read.
    EXPECT_NEAR((ink.x1 + ink.x2) / 2.0, c.x, 3.0);
    EXPECT_NEAR((ink.y1 + ink.y2) / 2.0, c.y, 1.5);
    EXPECT_GE(ink.y2 - ink.y1 + 1, 8);
  }
}

TEST_F(StrokedTextTest, JustificationPlacesTheTextAroundThePoint) {
  SetTextStyle(TriplexFont, HorizDir, 4);
  // The width depends on the current style, so it is measured after SetTextStyle.
  const int width = StrokedTextWidth("HIGH");
  const Box left = Draw(LeftText, TopText, 320, 240, "HIGH");
  const Box centre = Draw(CenterText, TopText, 320, 240, "HIGH");
  const Box right = Draw(RightText, TopText, 320, 240, "HIGH");
  EXPECT_GE(left.x1, 320);
  EXPECT_LT(left.x1, 320 + 5);  // only the first letter's side bearing before it
  EXPECT_LE(right.x2, 320);
  EXPECT_GT(right.x2, 320 - 5);
  // The same letters are drawn each time, so their side bearings cancel out and the shift between
  // the boxes is exactly the text width.
  EXPECT_EQ(left.x1 - right.x1, width);
  // Integer division: a width of 51 would mean a shift of 25.
  EXPECT_EQ(left.x1 - centre.x1, width / 2);
  EXPECT_EQ(left.y1, centre.y1);
  EXPECT_EQ(left.y2, right.y2);

  const Box top = Draw(LeftText, TopText, 320, 240, "HIGH");
  const Box bottom = Draw(LeftText, BottomText, 320, 240, "HIGH");
  const Box middle = Draw(LeftText, CenterText, 320, 240, "HIGH");
  EXPECT_EQ(top.y1, 240);     // y is the top of the capitals
  EXPECT_EQ(bottom.y2, 240);  // y is the baseline
  // Comparing the doubled centre avoids half pixels; a difference of 2 allows the middle to be one
  // pixel off.
  EXPECT_LE(std::abs(middle.y1 + middle.y2 - 2 * 240), 2);
  EXPECT_EQ(top.x1, bottom.x1);
  EXPECT_EQ(top.x1, middle.x1);
}

TEST_F(StrokedTextTest, TextIsDrawnInTheCurrentColourOnly) {
  SetTextStyle(SmallFont, HorizDir, 5);
  SetColor(6);
  int ink = 0;
  Draw(LeftText, TopText, 100, 100, "Note From the Author");
  InkBox(&ink);
  int inColour = 0;
  // The whole screen is counted, so a single inked pixel in another colour makes the two totals
  // differ.
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) inColour += VideoPixel(x, y) == 6;
  // Without this, a blank screen would pass with 0 equal to 0.
  EXPECT_GT(ink, 0);
  EXPECT_EQ(inColour, ink);
}

TEST_F(StrokedTextTest, SizesGrowAndTheHeightMatchesTheDrawing) {
  for (int font : {TriplexFont, SmallFont, BoldFont}) {
    int lastHeight = 0, lastWidth = 0;
    for (int size = 1; size <= 10; ++size) {
      SCOPED_TRACE(testing::Message() << "font " << font << " size " << size);
      SetTextStyle(font, HorizDir, size);
      const Box box = Draw(LeftText, TopText, 10, 10, "HIGH");
      EXPECT_EQ(box.y2 - box.y1 + 1, StrokedTextHeight("HIGH"));
      // Counted from the drawing point 10, not from box.x1, so any gap before the first letter is
      // included: ink ending at 49 needs a width of at least 40.
      EXPECT_LE(box.x2 - 10 + 1, StrokedTextWidth("HIGH"));
      // Neighbouring sizes may come out equal; real growth is checked after the loop.
      EXPECT_GE(StrokedTextHeight("HIGH"), lastHeight);
      EXPECT_GE(StrokedTextWidth("HIGH"), lastWidth);
      lastHeight = StrokedTextHeight("HIGH");
      lastWidth = StrokedTextWidth("HIGH");
    }
    SetTextStyle(font, HorizDir, 1);
    // lastHeight still holds size 10: if size 1 were 9 pixels high, size 10 would need at least
    // 28.
    EXPECT_GT(lastHeight, 3 * StrokedTextHeight("HIGH"));
  }
}

TEST_F(StrokedTextTest, CharactersWithoutAGlyphTakeNoRoom) {
  SetTextStyle(TriplexFont, HorizDir, 2);
  // The literal is split because a hex escape takes in every hex digit that follows, and B is one.
  EXPECT_EQ(StrokedTextWidth("A\x01"
                             "B\x7F"),
            StrokedTextWidth("AB"));
  EXPECT_EQ(StrokedTextWidth(""), 0);
  // A space does take room, unlike a character without a glyph.
  EXPECT_GT(StrokedTextWidth(" "), 0);
}

TEST_F(StrokedTextTest, TextOffTheScreenIsClipped) {
  SetTextStyle(TriplexFont, HorizDir, 9);
  // Centred here, the text has just 9 columns to its right and 4 rows below before the screen
  // ends.
  const Box box = Draw(CenterText, CenterText, 630, 475, "ZARVOK");
  EXPECT_LE(box.x2, 639);
  EXPECT_LE(box.y2, 479);
  EXPECT_GT(box.x1, 400);
}

}  // namespace
