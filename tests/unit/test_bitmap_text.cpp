// Bitmap text: measuring, justification, transparent glyphs and embossed text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "support/screen_picture.h"
#include "ui/bitmap_text.h"
#include "ui/direct_draw.h"

namespace {

// A font of height h where every character advances `advance` pixels and has no pixels.
std::vector<uint8_t> BlankFont(int h, int advance) {
  // A font is one height byte followed by a record of h + 1 bytes per character, starting at
  // FirstFontChar: the advance, then one byte of pixels per row. The zero fill leaves every row
  // blank.
  std::vector<uint8_t> font(FontBytes(h), 0);
  font[0] = static_cast<uint8_t>(h);
  for (int c = FirstFontChar; c <= LastFontChar; ++c)
    font[1 + (c - FirstFontChar) * (h + 1)] = static_cast<uint8_t>(advance);
  return font;
}

// The 2 skips the height byte and the character's advance. With h = 14, row 3 of the second
// character is byte 2 + 15 + 3 = 20. The height is read from the font, so BlankFont must have
// filled it in, and a row of h or more would land in the next character's record.
void SetGlyphRow(std::vector<uint8_t>& font, unsigned char c, int row, uint8_t bits) {
  const int h = font[0];
  font[2 + (c - FirstFontChar) * (h + 1) + row] = bits;
}

// 14 rows, advance 6; the letter A + k is one pixel in the left column of row k, so the
// lit pixels tell which letters were drawn where.
std::vector<uint8_t> LetterFont() {
  std::vector<uint8_t> font = BlankFont(14, 6);
  for (int k = 0; k < 14; ++k) SetGlyphRow(font, static_cast<unsigned char>('A' + k), k, 0x80);
  return font;
}

struct Lit {
  int x, y, colour;
  bool operator==(const Lit&) const = default;
};

// Pixels come out row by row and from left to right within a row, so an expected list must be in
// that order too. Colour 0 counts as unlit.
std::vector<Lit> LitPixels() {
  const ScreenCopy screen = CopyScreen();
  std::vector<Lit> lit;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (CopyPixel(screen, x, y) != 0) lit.push_back({x, y, CopyPixel(screen, x, y)});
  return lit;
}

// googletest finds this by the type's namespace, so it has to stay beside Lit. A failed comparison
// then shows pixels as (49,49:11).
void PrintTo(const Lit& l, std::ostream* os) {
  *os << "(" << l.x << "," << l.y << ":" << l.colour << ")";
}

class BitmapText : public ::testing::Test {
 protected:
  // The drawing state is global and outlives a test, so each one starts from the same screen,
  // font, justification and colour.
  void SetUp() override {
    StartHeadlessGraphics();
    ASSERT_EQ(GraphResult(), grOk);
    VideoClear();
    WriteFunction = WriteReplace;
    DrawPageBase = 0;
    savedFont = CurrentFont;
    CurrentFont = letters.data();
    SetTextJustify(LeftText, TopText);
    SetColor(15);
  }
  void TearDown() override {
    // CurrentFont points into this fixture's letters, so it must be put back before they are
    // destroyed. The emboss font is cleared for the same reason: tests point it at a local vector.
    CurrentFont = savedFont;
    SetEmbossFont(nullptr);
    SetEmbossShadow(0);
    SetTextJustify(LeftText, TopText);
    WriteFunction = WriteReplace;
    CloseGraph();
  }
  std::vector<uint8_t> letters = LetterFont();
  BitmapFont savedFont = nullptr;
  // The fixed seed gives a test the same noise on every run.
  std::mt19937 random{77};
};

TEST_F(BitmapText, FontModuleStartsWithFont14A) {
  CurrentFont = Font9A;
  InitFonts();
  EXPECT_EQ(CurrentFont, Font14A);
}

TEST_F(BitmapText, TextWidthSumsTheAdvancesOfTheCurrentFont) {
  std::vector<uint8_t> font = BlankFont(9, 4);
  // With height 9 a record takes 10 bytes, so this sets the advance of W alone. "WAW" is then 9 +
  // 4 + 9 = 22.
  font[1 + ('W' - FirstFontChar) * 10] = 9;
  CurrentFont = font.data();
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth("AB"), 8);
  EXPECT_EQ(TextWidth("WAW"), 22);
  // Characters without a glyph take no room.
  EXPECT_EQ(TextWidth(std::string("A\x7F\x1B"
                                  "A")),
            8);
}

struct PlaceCase {
  int horiz, vert;
  int x, y;
  int left, top;  // where the first letter's cell lands
};

TEST_F(BitmapText, JustificationPlacesTheCellsTopLeft) {
  // "ABCD" is 24 pixels wide; t = 14 - 3 = 11.
  const PlaceCase cases[] = {
      {LeftText, TopText, 100, 50, 100, 50},    {CenterText, TopText, 100, 50, 88, 50},
      {RightText, TopText, 100, 50, 76, 50},    {LeftText, BottomText, 100, 50, 100, 39},
      {LeftText, CenterText, 100, 50, 100, 44}, {CenterText, CenterText, 100, 50, 88, 44},
      {LeftText, BottomText, 0, 11, 0, 0},
  };
  // Centring moves the text left by 12 and right justification by 24; bottom moves it up by 11 and
  // vertical centring by 6. The last case ends exactly at 0,0, which still has to be drawn.
  for (const PlaceCase& c : cases) {
    VideoClear();
    SetTextJustify(c.horiz, c.vert);
    SetColor(3);
    DrawText(c.x, c.y, "ABCD");
    const std::vector<Lit> expected = {{c.left, c.top, 3},
                                       {c.left + 6, c.top + 1, 3},
                                       {c.left + 12, c.top + 2, 3},
                                       {c.left + 18, c.top + 3, 3}};
    EXPECT_EQ(LitPixels(), expected) << c.horiz << "/" << c.vert;
  }
}

TEST_F(BitmapText, CentredTextThatWouldStartLeftOfZeroDropsLeadingCharacters) {
  // 60 pixels centred at 10 start at -20: A, B, C and D are dropped, E starts at x = 4.
  SetTextJustify(CenterText, TopText);
  DrawText(10, 30, "ABCDEFGHIJ");
  std::vector<Lit> expected;
  // E is letter 4 and has its pixel in row 4, so the list starts at 4,34 and ends with J at 34,39.
  for (int k = 4; k < 10; ++k) expected.push_back({4 + 6 * (k - 4), 30 + k, 15});
  EXPECT_EQ(LitPixels(), expected);
}

TEST_F(BitmapText, RightJustifiedTextWiderThanItsEndDropsAllThatDoesNotFit) {
  SetTextJustify(RightText, TopText);
  DrawText(5, 30, "ABC");  // starts at -13: A and B dropped, C at -1 is dropped too
  EXPECT_TRUE(LitPixels().empty());
  DrawText(6, 30, "ABC");  // C starts at 0
  EXPECT_EQ(LitPixels(), (std::vector<Lit>{{0, 32, 15}}));
}

TEST_F(BitmapText, CellAboveTheScreenTopDrawsNothing) {
  // On a noise screen even pixels drawn in the background colour would show. The fourteen letters
  // light every row of the cell between them, so text cut off at the top edge instead of dropped
  // whole would leave marks as well.
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  SetTextJustify(LeftText, BottomText);
  DrawText(50, 5, "ABCDEFGHIJKLMN");  // 14-row font: the cell top would be at -6
  SetTextJustify(LeftText, CenterText);
  DrawText(50, 5, "ABCDEFGHIJKLMN");  // -1
  EXPECT_SCREEN_EQ(before, CopyScreen());
}

TEST_F(BitmapText, CharactersWithoutAGlyphAreSkipped) {
  // The literal is split because a hex escape takes in all hex digits that follow, and B is one. A
  // skipped character adds no advance either: B stands at 26, directly after A.
  DrawText(20, 20,
           std::string("A\x7F"
                       "B\x01"));
  EXPECT_EQ(LitPixels(), (std::vector<Lit>{{20, 20, 15}, {26, 21, 15}}));
}

TEST_F(BitmapText, GlyphsAreTransparentAndFollowTheWriteFunction) {
  std::vector<uint8_t> font = BlankFont(3, 8);
  SetGlyphRow(font, 'Q', 0, 0xFF);
  SetGlyphRow(font, 'Q', 1, 0x81);
  CurrentFont = font.data();
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  ScreenCopy expected = before;
  // Row 0 is solid, while 0x81 in row 1 sets just the outer pixels, 13 and 20. The six between
  // them, and the blank third row, must keep their noise.
  for (int x = 13; x <= 20; ++x) expected[40 * ScreenWidth + x] = 6;
  expected[41 * ScreenWidth + 13] = 6;
  expected[41 * ScreenWidth + 20] = 6;
  DrawChar('Q', 13, 40, 6);  // across a byte boundary
  EXPECT_SCREEN_EQ(expected, CopyScreen());
  // Drawing 6 over 6 with exclusive or gives 0, whereas a replacing write would leave 6.
  WriteFunction = WriteXor;
  DrawChar('Q', 13, 40, 6);
  for (int x = 13; x <= 20; ++x) expected[40 * ScreenWidth + x] = 0;
  expected[41 * ScreenWidth + 13] = 0;
  expected[41 * ScreenWidth + 20] = 0;
  EXPECT_SCREEN_EQ(expected, CopyScreen());
}

struct EmbossCase {
  int colour, highlight;
};

TEST_F(BitmapText, EmbossedBitmapTextIsShadowHighlightAndFace) {
  std::vector<uint8_t> dot = BlankFont(9, 5);
  SetGlyphRow(dot, 'A', 0, 0x80);
  SetGlyphRow(dot, 'B', 0, 0xE0);  // three pixels: the face covers the others' overlap
  const EmbossCase cases[] = {{3, 11}, {12, 4}, {7, 15}, {9, 1}};
  SetEmbossFont(dot.data());
  SetEmbossShadow(5);
  ResetEmbossHighlight();  // the one rule: the bright bit toggled
  for (const EmbossCase& c : cases) {
    VideoClear();
    // Colour 9 and Font9B differ from what the embossing draws with, so the checks below show that
    // EmbossText puts both back.
    SetColor(9);
    CurrentFont = Font9B;
    EmbossText(50, 50, c.colour, "A");
    const std::vector<Lit> expected = {{49, 49, c.highlight}, {50, 50, c.colour}, {51, 51, 5}};
    EXPECT_EQ(LitPixels(), expected) << c.colour;
    EXPECT_EQ(GetColor(), 9);
    EXPECT_EQ(CurrentFont, Font9B);
  }
  VideoClear();
  // Each copy lies one row lower and one pixel further right than the one before: x 49 to 51, 50
  // to 52, then 51 to 53. The highlight of 2 is 10, its bright bit toggled.
  EmbossText(50, 50, 2, "B");  // the face is drawn last, the highlight before the shadow
  EXPECT_EQ(LitPixels(), (std::vector<Lit>{{49, 49, 10},
                                           {50, 49, 10},
                                           {51, 49, 10},
                                           {50, 50, 2},
                                           {51, 50, 2},
                                           {52, 50, 2},
                                           {51, 51, 5},
                                           {52, 51, 5},
                                           {53, 51, 5}}));
}

TEST_F(BitmapText, EmbossedBitmapTextIsPlacedByTheJustification) {
  std::vector<uint8_t> dot = BlankFont(9, 5);
  SetGlyphRow(dot, 'A', 0, 0x80);
  SetEmbossFont(dot.data());
  SetEmbossShadow(5);
  SetTextJustify(CenterText, BottomText);  // x - 5 div 2, y - (9 - 3)
  // The face lands at 100 - 2 = 98 and 100 - 6 = 94; the highlight and shadow lie one pixel to
  // either side of it diagonally.
  EmbossText(100, 100, 1, "A");
  EXPECT_EQ(LitPixels(), (std::vector<Lit>{{97, 93, 9}, {98, 94, 1}, {99, 95, 5}}));
}

TEST_F(BitmapText, EmbossedStrokedTextIsThreeCopiesInTheCurrentStrokedFont) {
  SetTextStyle(TriplexFont, HorizDir, 2);
  SetTextJustify(CenterText, CenterText);
  // Without an emboss font EmbossText draws with the stroked font chosen by SetTextStyle.
  SetEmbossFont(nullptr);
  SetEmbossShadow(8);
  CurrentFont = Font19;
  SetColor(14);
  // The same three copies drawn one by one.
  VideoClear();
  // The order matters because the strokes overlap: shadow first, then highlight, and the face on
  // top.
  SetColor(8);
  OutTextXY(201, 101, "ZARVOK");
  SetColor(11);
  OutTextXY(199, 99, "ZARVOK");
  SetColor(3);
  OutTextXY(200, 100, "ZARVOK");
  const ScreenCopy expected = CopyScreen();
  SetColor(14);
  VideoClear();
  EmbossText(200, 100, 3, "ZARVOK");
  EXPECT_SCREEN_EQ(expected, CopyScreen());
  EXPECT_EQ(GetColor(), 14);
  EXPECT_EQ(CurrentFont, Font19);
  // Counting the colours makes sure that the comparison was not between two blank screens.
  int colours[16] = {};
  for (const Lit& l : LitPixels()) ++colours[l.colour];
  EXPECT_GT(colours[8], 0);
  EXPECT_GT(colours[11], 0);
  EXPECT_GT(colours[3], 0);
}

}  // namespace
