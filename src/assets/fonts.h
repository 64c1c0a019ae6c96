// The seven proportional bitmap fonts, characters 28 to 126.
#pragma once
#include <cstdint>

// A font's bytes: h (glyph height), then for each character c of 28..126 at offset
// 1 + (c - 28) x (h + 1) its advance width (2..9) and its h rows (bit 7 leftmost column).
using BitmapFont = const uint8_t*;

extern const BitmapFont Font14A;
extern const BitmapFont Font9A;
extern const BitmapFont Font14B;
extern const BitmapFont Font9B;
extern const BitmapFont Font19;
extern const BitmapFont Font19B;
extern const BitmapFont Font9C;

constexpr int FirstFontChar = 28;
constexpr int LastFontChar = 126;
inline int FontHeight(BitmapFont font) { return font[0]; }
inline int FontAdvance(BitmapFont font, unsigned char c) {
  return font[1 + (c - FirstFontChar) * (font[0] + 1)];
}
inline const uint8_t* FontGlyphRows(BitmapFont font, unsigned char c) {
  return font + 2 + (c - FirstFontChar) * (font[0] + 1);
}
// Bytes of a font of height h.
constexpr int FontBytes(int h) { return 1 + 99 * (h + 1); }
