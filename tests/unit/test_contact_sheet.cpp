// The contact sheet: every bitmap font and every picture on one screen, written as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/icon_format.h"
#include "assets/icons.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "ui/bitmap_text.h"
#include "ui/direct_draw.h"

namespace {

// The background differs from the ink so that glyphs and pictures drawn in colour 0 stay visible
// on the sheet.
constexpr int Background = 7;
constexpr int Ink = 0;
constexpr int Margin = 4;
constexpr int Gap = 6;

// Everything put on the sheet, with the rectangle it takes (corners included).
struct Placed {
  std::string what;
  int x1, y1, x2, y2;
};

// Every text drawn through this struct is also recorded, and pictures are added to the same list
// by hand. The checks at the end see only what is in the list, so anything drawn without an entry
// goes unchecked.
struct Sheet {
  std::vector<Placed> placed;

  // A text in a bitmap font with its top-left at (x, y); returns its width.
  int Text(BitmapFont font, int x, int y, const std::string& text, const std::string& what) {
    // DrawText and TextWidth take no font argument and work with CurrentFont, so it must be set
    // before both. It stays set afterwards.
    CurrentFont = font;
    DrawText(x, y, text);
    const int width = TextWidth(text);
    // Corners are inclusive, hence the -1: a text 10 pixels wide at x = 4 takes columns 4 to 13.
    placed.push_back({what, x, y, x + width - 1, y + FontHeight(font) - 1});
    return width;
  }
};

struct NamedFont {
  const char* name;
  // A pointer, so the table copies no font while statics are being initialised; the font is read
  // when the test runs.
  const BitmapFont* font;
};

const NamedFont Fonts[] = {{"Font14A", &Font14A}, {"Font9A", &Font9A}, {"Font14B", &Font14B},
                           {"Font9B", &Font9B},   {"Font19", &Font19}, {"Font19B", &Font19B},
                           {"Font9C", &Font9C}};

// A picture or a row of pictures under one label.
struct PictureGroup {
  std::string name;
  std::vector<IconImage> pictures;
  bool pointer = false;  // the pointer shape, not an IconImage
};

std::vector<PictureGroup> Pictures() {
  // Leaves out array entries that decode to no width, as they would give an empty rectangle. The
  // numbers in the failure messages count the pictures kept, so they can differ from the array
  // index.
  const auto array = [](const char* name, const IconImage* pictures, int count) {
    PictureGroup group{name, {}};
    for (int i = 0; i < count; ++i)
      if (DecodeIcon(pictures[i], Ink).width > 0) group.pictures.push_back(pictures[i]);
    return group;
  };
  return {
      array("RaceCarIcon", RaceCarIcon, 5),
      array("SmallDieIcons", SmallDieIcons, 7),
      {"DieBodyLeftIcon", {DieBodyLeftIcon}},
      {"DieBodyRightIcon", {DieBodyRightIcon}},
      {"PipIcon", {PipIcon}},
      {"HumanIcon", {HumanIcon}},
      {"ComputerIcon", {ComputerIcon}},
      {"EmptySeatIcon", {EmptySeatIcon}},
      {"LargeOkIcon", {LargeOkIcon}},
      {"LargeCancelIcon", {LargeCancelIcon}},
      {"SoundOnIcon", {SoundOnIcon}},
      {"SoundOffIcon", {SoundOffIcon}},
      {"PillarIcon", {PillarIcon}},
      {"MouseIcon", {MouseIcon}},
      {"MusicIcon", {MusicIcon}},
      {"InfoIcon", {InfoIcon}},
      {"ChartIcon", {ChartIcon}},
      {"ClockIcon", {ClockIcon}},
      {"QuestionIcon", {QuestionIcon}},
      {"DoorIcon", {DoorIcon}},
      array("CornerArrowIcon", CornerArrowIcon, 5),
      array("TrackArrowIcon", TrackArrowIcon, 5),
      {"OkIcon", {OkIcon}},
      {"PageDownIcon", {PageDownIcon}},
      {"PageUpIcon", {PageUpIcon}},
      {"ArrowPointerShape", {}, true},
  };
}

// The pointer's masks over the sheet: AND keeps, XOR inverts.
void DrawPointerShape(int x, int y) {
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 16; ++col) {
      // The first 16 words are the AND mask and the next 16 the XOR mask, one word per row with
      // the leftmost pixel in the highest bit.
      const bool keep = ArrowPointerShape[row] & (0x8000 >> col);
      const bool invert = ArrowPointerShape[16 + row] & (0x8000 >> col);
      const int old = keep ? VideoPixel(x + col, y + row) : 0;
      // On the background 7, keep alone leaves 7, neither bit gives 0, invert alone gives 15, and
      // both give 7 ^ 15 = 8.
      VideoSetPixel(x + col, y + row, invert ? old ^ 15 : old);
    }
}

bool Overlap(const Placed& a, const Placed& b) {
  // Shared edges count as overlap because corners are inclusive: columns 0 to 9 and 10 to 19 are
  // apart, 0 to 10 and 10 to 19 are not.
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

TEST(ContactSheet, WritesAllFontsAndPictures) {
  StartHeadlessGraphics();
  ASSERT_EQ(GraphResult(), grOk);
  const BitmapFont savedFont = CurrentFont;
  SetFillStyle(SolidFill, Background);
  Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  // With this justification (x, y) is the top-left corner of a text, as the recorded rectangles
  // assume.
  SetTextJustify(LeftText, TopText);
  SetColor(Ink);
  Sheet sheet;

  // Each font: its name, then characters 28 to 126 in as many lines as they need.
  constexpr int GlyphsLeft = 60;
  // The first column that may not be used: a line may end at Right - 1.
  constexpr int Right = ScreenWidth - Margin;
  int y = Margin;
  for (const NamedFont& f : Fonts) {
    const BitmapFont font = *f.font;
    sheet.Text(Font9A, Margin, y, f.name, std::string("label ") + f.name);
    int line = 1;
    std::string text;
    int width = 0;
    // Draws the collected line at the current y, then moves y below it and empties the line for
    // the next characters.
    const auto flush = [&] {
      sheet.Text(font, GlyphsLeft, y, text,
                 std::string(f.name) + " line " + std::to_string(line++));
      y += FontHeight(font) + 2;
      text.clear();
      width = 0;
    };
    for (int c = FirstFontChar; c <= LastFontChar; ++c) {
      const int advance = FontAdvance(font, static_cast<unsigned char>(c));
      // Breaks before the character is added, so that it opens the next line instead of crossing
      // the margin.
      if (GlyphsLeft + width + advance > Right) flush();
      text += static_cast<char>(c);
      width += advance;
    }
    // Puts out the last line. It is never empty, since a character is added after each break.
    flush();
    y += 2;
  }

  // The pictures, each group with its label under it, left to right in rows.
  y += Gap;
  int x = Margin;
  int rowHeight = 0;
  for (const PictureGroup& group : Pictures()) {
    std::vector<IconPixels> sizes;
    int picturesWidth = 0, picturesHeight = 0;
    for (IconImage picture : group.pictures) {
      sizes.push_back(DecodeIcon(picture, Ink));
      // Two pixels go between neighbours but not before the first: three pictures of width 10 take
      // 34.
      picturesWidth += sizes.back().width + (sizes.size() > 1 ? 2 : 0);
      picturesHeight = std::max(picturesHeight, sizes.back().height);
    }
    if (group.pointer) picturesWidth = picturesHeight = 16;
    // Must precede TextWidth below, which would otherwise measure the label in the font last used.
    CurrentFont = Font9A;
    const int cellWidth = std::max(picturesWidth, TextWidth(group.name));
    const int cellHeight = picturesHeight + 2 + FontHeight(Font9A);
    // A cell that does not fit starts a new row below the tallest cell of the finished one. A cell
    // wider than the whole sheet is still drawn, and the bounds check reports it.
    if (x + cellWidth > Right) {
      x = Margin;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    int px = x;
    for (std::size_t i = 0; i < group.pictures.size(); ++i) {
      DrawIcon(px, y, group.pictures[i], Ink);
      sheet.placed.push_back({group.name + " " + std::to_string(i), px, y, px + sizes[i].width - 1,
                              y + sizes[i].height - 1});
      px += sizes[i].width + 2;
    }
    if (group.pointer) {
      DrawPointerShape(x, y);
      sheet.placed.push_back({group.name, x, y, x + 15, y + 15});
    }
    // The label hangs below the tallest picture of its group, so it clears the shorter ones too.
    sheet.Text(Font9A, x, y + picturesHeight + 2, group.name, "label " + group.name);
    x += cellWidth + Gap;
    rowHeight = std::max(rowHeight, cellHeight);
  }
  // CurrentFont is global, so the value from before the sheet is put back.
  CurrentFont = savedFont;

  for (const Placed& p : sheet.placed) {
    EXPECT_GE(p.x1, 0) << p.what;
    EXPECT_GE(p.y1, 0) << p.what;
    EXPECT_LT(p.x2, ScreenWidth) << p.what;
    EXPECT_LT(p.y2, ScreenHeight) << p.what;
    // Fails for a text of no width, whose right edge would lie left of its start.
    EXPECT_LE(p.x1, p.x2) << p.what;
  }
  for (std::size_t i = 0; i < sheet.placed.size(); ++i)
    for (std::size_t j = i + 1; j < sheet.placed.size(); ++j)
      EXPECT_FALSE(Overlap(sheet.placed[i], sheet.placed[j]))
          << sheet.placed[i].what << " and " << sheet.placed[j].what;

  std::vector<uint8_t> screen(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
  VideoToIndexed(screen.data());
  const std::string path = std::string(ZARVOK_BINARY_DIR) + "/contact_sheet.png";
  ASSERT_TRUE(WriteIndexedPng(path.c_str(), screen.data()));
  std::vector<uint8_t> back(screen.size());
  ASSERT_TRUE(ReadIndexedPng(path.c_str(), back.data()));
  // Reading the file back shows that the PNG holds the same colour index for every pixel as the
  // screen. The file stays in the build directory to be looked at.
  EXPECT_EQ(back, screen);
  CloseGraph();
}

}  // namespace
