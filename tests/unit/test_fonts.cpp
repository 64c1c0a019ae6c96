// The seven bitmap fonts: their measures, their byte layout and the text art they are built from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/font_art.h"
#include "assets/fonts.h"

namespace {

// Runs one set of checks over each of the seven fonts, then feeds the art encoder hand-made art,
// good and bad. Each row of the table pairs a font's built-in bytes with the text art it must
// match, so a change to either one alone fails the suite. The per-font tests take their row
// through GetParam, while the encoder tests build art of height 2 in memory and depend on no real
// font. The characters run from 28 to 126, 99 in all, which is why the art can be cut evenly into
// strips of 33 or 11.
struct FontCase {
  const char* name;
  const BitmapFont* font;
  const char* const* art;
  int height;
  int minAdvance, maxAdvance;
  int minDigit, maxDigit;  // advances of the digits other than 1
  int minOne, maxOne;      // advance of the digit 1
  int space;
};

// Columns after the height are the advance range over all characters, the range for the digits 0
// and 2 to 9, the range for 1, and the space. Font14A, for example, has advances of 4 to 9, with 8
// for the digits, 6 for the 1 and 6 for the space.
const FontCase Fonts[] = {
    {"Font14A", &Font14A, &Font14AArt, 14, 4, 9, 8, 8, 6, 6, 6},
    {"Font9A", &Font9A, &Font9AArt, 9, 2, 6, 4, 4, 4, 4, 4},
    {"Font14B", &Font14B, &Font14BArt, 14, 4, 9, 8, 8, 7, 7, 6},
    {"Font9B", &Font9B, &Font9BArt, 9, 3, 9, 7, 8, 7, 8, 4},
    {"Font19", &Font19, &Font19Art, 19, 4, 9, 9, 9, 7, 7, 6},
    {"Font19B", &Font19B, &Font19BArt, 19, 4, 9, 8, 9, 8, 9, 6},
    {"Font9C", &Font9C, &Font9CArt, 9, 4, 9, 8, 8, 7, 7, 4},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the font's name in
// failure messages, not a dump of the struct's bytes.
void PrintTo(const FontCase& f, std::ostream* os) { *os << f.name; }

class FontMeasures : public testing::TestWithParam<FontCase> {};

TEST_P(FontMeasures, HeightAndAdvancesAreThoseOfTheFont) {
  const FontCase& f = GetParam();
  BitmapFont font = *f.font;
  ASSERT_EQ(FontHeight(font), f.height);
  for (int c = FirstFontChar; c <= LastFontChar; ++c) {
    int advance = FontAdvance(font, static_cast<unsigned char>(c));
    EXPECT_GE(advance, f.minAdvance) << "character " << c;
    EXPECT_LE(advance, f.maxAdvance) << "character " << c;
  }
  for (char digit = '0'; digit <= '9'; ++digit) {
    // The 1 has its own range because it can be narrower: 6 against 8 in Font14A.
    if (digit == '1') continue;
    EXPECT_GE(FontAdvance(font, digit), f.minDigit) << digit;
    EXPECT_LE(FontAdvance(font, digit), f.maxDigit) << digit;
  }
  EXPECT_GE(FontAdvance(font, '1'), f.minOne);
  EXPECT_LE(FontAdvance(font, '1'), f.maxOne);
  EXPECT_EQ(FontAdvance(font, ' '), f.space);
}

TEST_P(FontMeasures, GlyphsStayInsideTheirAdvanceAndEightColumns) {
  BitmapFont font = *GetParam().font;
  for (int c = FirstFontChar; c <= LastFontChar; ++c) {
    auto ch = static_cast<unsigned char>(c);
    // A glyph row is a single byte, yet an advance can be 9, so the count of drawable columns is
    // capped at 8.
    int columns = FontAdvance(font, ch) < 8 ? FontAdvance(font, ch) : 8;
    // The leftmost pixel is the high bit. With an advance of 6 the shift by 2 gives 0x3FC, which
    // the cast cuts to 0xFC, and any ink in the low two bits fails the check below.
    uint8_t inside = static_cast<uint8_t>(0xFF << (8 - columns));
    for (int y = 0; y < FontHeight(font); ++y) {
      EXPECT_EQ(FontGlyphRows(font, ch)[y] & ~inside, 0) << "character " << c << " row " << y;
    }
  }
}

TEST_P(FontMeasures, EveryCharacterButTheSpaceIsDrawn) {
  BitmapFont font = *GetParam().font;
  for (int c = FirstFontChar; c <= LastFontChar; ++c) {
    const uint8_t* rows = FontGlyphRows(font, static_cast<unsigned char>(c));
    bool inked = false;
    for (int y = 0; y < FontHeight(font); ++y) inked = inked || rows[y] != 0;
    // Works both ways: an undrawn character fails, and so does a space with ink in it.
    EXPECT_EQ(inked, c != ' ') << "character " << c;
  }
}

TEST_P(FontMeasures, BytesAreTheArtEncoded) {
  const FontCase& f = GetParam();
  BitmapFont font = *f.font;
  std::vector<uint8_t> bytes(FontBytes(f.height));
  FontArtError error = EncodeFontArt(*f.art, f.height, bytes.data());
  // A null what means success. The streamed message is evaluated just on failure, when what points
  // to text.
  ASSERT_EQ(error.what, nullptr) << "line " << error.line << ": " << error.what;
  EXPECT_EQ(std::memcmp(bytes.data(), font, bytes.size()), 0);
  for (int c = FirstFontChar; c <= LastFontChar; ++c) {
    auto ch = static_cast<unsigned char>(c);
    // The byte comparison can't tell which glyph differs; this one names the character and prints
    // both pictures.
    EXPECT_EQ(GlyphArtInSource(*f.art, f.height, ch), GlyphArt(font, ch)) << "character " << c;
  }
}

TEST_P(FontMeasures, DecodedArtEncodesToTheSameBytes) {
  const FontCase& f = GetParam();
  // One strip per character, an uneven split (99 characters at 10 leave 9 for the last strip) and
  // the widest strip the encoder accepts, 32. The layout of the strips must not affect the bytes.
  for (int perStrip : {1, 10, 32}) {
    std::string art = DecodeFontArt(*f.font, perStrip);
    std::vector<uint8_t> bytes(FontBytes(f.height));
    FontArtError error = EncodeFontArt(art.c_str(), f.height, bytes.data());
    ASSERT_EQ(error.what, nullptr) << "line " << error.line << ": " << error.what;
    EXPECT_EQ(std::memcmp(bytes.data(), *f.font, bytes.size()), 0) << perStrip << " per strip";
  }
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// row's name must be too.
INSTANTIATE_TEST_SUITE_P(AllFonts, FontMeasures, testing::ValuesIn(Fonts),
                         [](const testing::TestParamInfo<FontCase>& p) { return p.param.name; });

TEST(Font14A, CapitalAIsTheKnownGlyph) {
  // One byte per row, top row first: 0x38 is ..###... and 0xFE is the crossbar, #######.
  const uint8_t a[14] = {0x00, 0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xFE,
                         0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(FontAdvance(Font14A, 'A'), 8);
  EXPECT_EQ(std::memcmp(FontGlyphRows(Font14A, 'A'), a, sizeof a), 0);
}

// Art for a font of height 2 whose characters are all blank and w columns wide, one strip
// per 33 characters, with numeric tokens.
std::string BlankArt(int w) {
  std::string art;
  // Strips start at 28, 61 and 94.
  for (int first = FirstFontChar; first <= LastFontChar; first += 33) {
    std::string header = ":", row;
    for (int c = first; c < first + 33; ++c) {
      header += " " + std::to_string(c);
      row += (c > first ? " " : "") + std::string(static_cast<size_t>(w), '.');
    }
    art += header + "\n" + row + "\n" + row + "\n\n";
  }
  return art;
}

// The fault is the exact message expected from the encoder, so rewording a message there means
// changing it here.
struct BadArt {
  const char* fault;
  std::string art;
};

// Changes the first match only. If the pattern is absent, find returns npos and replace throws
// std::out_of_range, so a case can't quietly test unaltered art.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  return s.replace(s.find(from), from.size(), to);
}

TEST(FontArt, MalformedArtIsRejected) {
  std::string good = BlankArt(4);
  // 33 characters in a strip exceed the limit of one strip; split them differently.
  std::string splitGood;
  // Nine strips of 11 characters, starting at 28, 39 and so on up to 116.
  for (int first = FirstFontChar; first <= LastFontChar; first += 11) {
    splitGood += ":";
    std::string row;
    for (int c = first; c < first + 11; ++c) {
      splitGood += " " + std::to_string(c);
      row += (c > first ? " " : "") + std::string("....");
    }
    splitGood += "\n" + row + "\n" + row + "\n";
  }
  std::vector<uint8_t> bytes(FontBytes(2));
  // The base art has to be valid, or the cases below could fail for a reason other than the one
  // they introduce.
  ASSERT_EQ(EncodeFontArt(splitGood.c_str(), 2, bytes.data()).what, nullptr);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(FontAdvance(bytes.data(), 'z'), 4);

  // Edits that match "\n...." hit the first pixel row of the first strip. Shortening its second
  // field to three dots makes 3 the width to keep, so the fault shows in the next row, which still
  // has four; a single dot gives an advance of 1, below the minimum of 2.
  const BadArt cases[] = {
      {"too many characters in one strip", good},
      {"pixel neither '#' nor '.'", Replace(splitGood, "\n....", "\n.x..")},
      {"field width differs from the strip's first row",
       Replace(splitGood, "\n.... ....", "\n.... ...")},
      {"advance outside 2..9", Replace(splitGood, "\n.... ....", "\n.... .")},
      {"character drawn twice", Replace(splitGood, ": 28 29", ": 28 28")},
      {"unknown character token", Replace(splitGood, ": 28 29", ": 28 127")},
      {"a character is not drawn", splitGood.substr(0, splitGood.rfind("\n:") + 1)},
      {"too many fields in a row", Replace(splitGood, "\n.... ....", "\n.... .... ....")},
      {"last strip has too few rows",
       splitGood.substr(0, splitGood.rfind('\n', splitGood.size() - 2) + 1)},
      {"strip header before the rows of the last strip", Replace(splitGood, "\n:", "\n: 126\n:")},
  };
  for (const BadArt& bad : cases) {
    FontArtError error = EncodeFontArt(bad.art.c_str(), 2, bytes.data());
    ASSERT_NE(error.what, nullptr) << bad.fault;
    EXPECT_STREQ(error.what, bad.fault);
  }
}

TEST(FontArt, PixelsBeyondTheEighthColumnAreRejected) {
  std::string art;
  for (int first = FirstFontChar; first <= LastFontChar; first += 11) {
    art += ":";
    std::string row;
    for (int c = first; c < first + 11; ++c) {
      art += " " + std::to_string(c);
      row += (c > first ? " " : "") + std::string(".........");
    }
    art += "\n" + row + "\n" + row + "\n";
  }
  std::vector<uint8_t> bytes(FontBytes(2));
  // Nine columns are fine as long as the ninth is blank, since it adds to the advance but has no
  // bit in the row byte.
  EXPECT_EQ(EncodeFontArt(art.c_str(), 2, bytes.data()).what, nullptr);
  FontArtError error =
      EncodeFontArt(Replace(art, "\n.........", "\n........#").c_str(), 2, bytes.data());
  EXPECT_STREQ(error.what, "pixel beyond the eighth column");
  EXPECT_EQ(error.line, 2);
  EncodeFontArt(Replace(art, "\n.........", "\n#......#.").c_str(), 2, bytes.data());
  // Columns one and eight are the two ends of the byte: 0x80 | 0x01 = 0x81. The blank ninth column
  // leaves no trace.
  EXPECT_EQ(FontGlyphRows(bytes.data(), 28)[0], 0x81);
}

}  // namespace
