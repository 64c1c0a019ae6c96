// The text-art form of the bitmap fonts: the compile-time encoder into font bytes and its inverse.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "assets/fonts.h"

// A font's art is one string of strips. A strip starts with a header line ": A B C ..."
// naming its characters, one token each: a single character stands for itself, a longer
// token is a decimal character code ("32" is the space). The next h lines are the glyph
// rows: one field per character, fields separated by one space, '#' a set pixel and '.' a
// clear one. A field's width is the character's advance (2..9), the same in every row;
// set pixels lie in its first 8 columns. Blank lines are skipped. Every character 28..126
// is drawn exactly once.

// Where art is malformed: the line (counted from 1) and what is wrong; what is nullptr if
// the art is sound.
struct FontArtError {
  int line;
  const char* what;
};

namespace font_art_detail {

constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\0'; }

// The code named by a header token of n characters at s, or -1.
constexpr int TokenCode(const char* s, int n) {
  if (n == 1) return static_cast<unsigned char>(s[0]);
  int code = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9' || code > 255) return -1;
    code = code * 10 + (s[i] - '0');
  }
  return code;
}

}  // namespace font_art_detail

// Walks the art of a font of height h; calls field(code, row, text, width) for every glyph
// row of every character. Returns the first fault, or {0, nullptr}.
template <typename FieldFn>
constexpr FontArtError WalkFontArt(const char* art, int h, FieldFn field) {
  using namespace font_art_detail;
  constexpr int MaxStrip = 32;
  bool seen[LastFontChar + 1] = {};
  int codes[MaxStrip] = {};
  int widths[MaxStrip] = {};
  int count = 0;  // characters of the current strip
  int row = h;    // glyph rows of the current strip read so far
  int line = 1;
  const char* p = art;
  while (*p != '\0') {
    const char* start = p;
    while (!IsLineEnd(*p)) ++p;
    const char* end = p;
    if (*p == '\n') ++p;
    if (start == end) {
      ++line;
      continue;
    }
    if (*start == ':') {
      if (row < h) return {line, "strip header before the rows of the last strip"};
      count = 0;
      row = 0;
      for (const char* s = start + 1; s < end;) {
        while (s < end && *s == ' ') ++s;
        if (s == end) break;
        const char* t = s;
        while (s < end && *s != ' ') ++s;
        int code = TokenCode(t, static_cast<int>(s - t));
        if (code < FirstFontChar || code > LastFontChar) return {line, "unknown character token"};
        if (seen[code]) return {line, "character drawn twice"};
        if (count == MaxStrip) return {line, "too many characters in one strip"};
        seen[code] = true;
        codes[count++] = code;
      }
      if (count == 0) return {line, "strip header names no character"};
    } else {
      if (row >= h) return {line, "glyph row outside a strip"};
      const char* s = start;
      for (int i = 0; i < count; ++i) {
        if (i > 0) {
          if (s == end || *s != ' ') return {line, "too few fields in a row"};
          ++s;
        }
        const char* t = s;
        while (s < end && (*s == '#' || *s == '.')) ++s;
        int width = static_cast<int>(s - t);
        if (s < end && *s != ' ') return {line, "pixel neither '#' nor '.'"};
        if (row == 0) {
          if (width < 2 || width > 9) return {line, "advance outside 2..9"};
          widths[i] = width;
        } else if (width != widths[i]) {
          return {line, "field width differs from the strip's first row"};
        }
        if (width > 8 && t[8] == '#') return {line, "pixel beyond the eighth column"};
        field(codes[i], row, t, width);
      }
      if (s != end) return {line, "too many fields in a row"};
      ++row;
    }
    ++line;
  }
  if (row < h) return {line, "last strip has too few rows"};
  for (int c = FirstFontChar; c <= LastFontChar; ++c) {
    if (!seen[c]) return {0, "a character is not drawn"};
  }
  return {0, nullptr};
}

// Turns art into the bytes of a font of height h (FontBytes(h) bytes at out).
constexpr FontArtError EncodeFontArt(const char* art, int h, uint8_t* out) {
  out[0] = static_cast<uint8_t>(h);
  return WalkFontArt(art, h, [&](int code, int row, const char* text, int width) {
    uint8_t* glyph = out + 1 + (code - FirstFontChar) * (h + 1);
    glyph[0] = static_cast<uint8_t>(width);
    uint8_t bits = 0;
    for (int x = 0; x < width && x < 8; ++x) {
      if (text[x] == '#') bits = static_cast<uint8_t>(bits | (0x80 >> x));
    }
    glyph[1 + row] = bits;
  });
}

// Stands in for a font whose art is malformed; being no constant expression, it stops the
// build of the font that calls it.
void MalformedFontArt(int line, const char* what);

// The bytes of a font of height H, encoded while compiling.
template <int H>
constexpr std::array<uint8_t, FontBytes(H)> BuildFont(const char* art) {
  std::array<uint8_t, FontBytes(H)> bytes{};
  FontArtError error = EncodeFontArt(art, H, bytes.data());
  if (error.what != nullptr) MalformedFontArt(error.line, error.what);
  return bytes;
}

// The art of one glyph as encoded in a font: h lines of advance characters.
std::string GlyphArt(BitmapFont font, unsigned char c);
// The art of one glyph as written in a font's art, in the same form, or "" if absent.
std::string GlyphArtInSource(const char* art, int h, unsigned char c);
// The whole font as art, glyphsPerStrip characters to a strip, in code order.
std::string DecodeFontArt(BitmapFont font, int glyphsPerStrip);

// The art the seven fonts are built from.
extern const char* const Font14AArt;
extern const char* const Font9AArt;
extern const char* const Font14BArt;
extern const char* const Font9BArt;
extern const char* const Font19Art;
extern const char* const Font19BArt;
extern const char* const Font9CArt;
