// Bitmap fonts back into text art: glyphs for inspection and whole fonts for the round trip.
#include "assets/font_art.h"

#include <cstdio>
#include <cstdlib>

void MalformedFontArt(int line, const char* what) {
  std::fprintf(stderr, "font art, line %d: %s\n", line, what);
  std::abort();
}

// The character must lie in 28 to 126, since the offset into the font is computed without a check.
// A row is one byte, so with an advance of 9 the ninth column is '.' in every row.
std::string GlyphArt(BitmapFont font, unsigned char c) {
  int h = FontHeight(font);
  int advance = FontAdvance(font, c);
  const uint8_t* rows = FontGlyphRows(font, c);
  std::string art;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < advance; ++x) art += x < 8 && (rows[y] & (0x80 >> x)) ? '#' : '.';
    art += '\n';
  }
  return art;
}

std::string GlyphArtInSource(const char* art, int h, unsigned char c) {
  std::string glyph;
  WalkFontArt(art, h, [&](int code, int, const char* text, int width) {
    if (code != c) return;
    glyph.append(text, static_cast<size_t>(width));
    glyph += '\n';
  });
  return glyph;
}

namespace {

// Space separates header tokens, so it and the codes below it are written in decimal. These have
// two digits, 28 to 32, and so cannot be mistaken for a digit character standing for itself.
std::string Token(int c) {
  if (c > ' ' && c < 127) return std::string(1, static_cast<char>(c));
  return std::to_string(c);
}

}  // namespace

// glyphsPerStrip must be at least 1 for the loop to advance, and at most 32 if WalkFontArt is to
// read the result. With 32 the strips are 28..59, 60..91, 92..123 and a short 124..126.
std::string DecodeFontArt(BitmapFont font, int glyphsPerStrip) {
  int h = FontHeight(font);
  std::string art;
  for (int first = FirstFontChar; first <= LastFontChar; first += glyphsPerStrip) {
    int last =
        first + glyphsPerStrip - 1 < LastFontChar ? first + glyphsPerStrip - 1 : LastFontChar;
    art += ':';
    for (int c = first; c <= last; ++c) art += ' ' + Token(c);
    art += '\n';
    for (int y = 0; y < h; ++y) {
      for (int c = first; c <= last; ++c) {
        if (c > first) art += ' ';
        const uint8_t* rows = FontGlyphRows(font, static_cast<unsigned char>(c));
        for (int x = 0; x < FontAdvance(font, static_cast<unsigned char>(c)); ++x) {
          art += x < 8 && (rows[y] & (0x80 >> x)) ? '#' : '.';
        }
      }
      art += '\n';
    }
    art += '\n';
  }
  return art;
}
