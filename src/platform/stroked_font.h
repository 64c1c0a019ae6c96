// Stroked font data: the vector glyphs of the Triplex, Small and Bold fonts, built into the
// program.
#pragma once
#include <cstdint>

// One point of a glyph in font units (x to the right, y downwards); StrokedPenUp in x lifts the
// pen.
struct StrokedPoint {
  int8_t x;
  int8_t y;
};
constexpr int8_t StrokedPenUp = -128;

// A glyph: its left and right extent (the advance is right - left) and its points.
struct StrokedGlyph {
  int8_t left;
  int8_t right;
  uint16_t first;  // index of the first point in the font's point array
  uint16_t count;  // points, pen-ups included
};

constexpr int StrokedFirstChar = 32;
constexpr int StrokedLastChar = 126;
constexpr int StrokedGlyphCount = StrokedLastChar - StrokedFirstChar + 1;

// A whole font: glyphs for characters 32..126, and its vertical measures in font units.
struct StrokedFontData {
  const StrokedGlyph* glyphs;
  const StrokedPoint* points;
  int8_t capTop;    // the top of the capitals
  int8_t baseline;  // the bottom of the capitals
  int8_t descent;   // the bottom of the descenders
};

// Generated at build time from the Hershey font files.
extern const StrokedFontData TriplexStrokes;
extern const StrokedFontData SmallStrokes;
extern const StrokedFontData BoldStrokes;
