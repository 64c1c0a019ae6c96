// Test support: where an outlined text lands and how many face pixels it has, to find it on a
// screen without depending on the look of the font's glyphs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "platform/graph.h"
#include "support/screen_picture.h"

struct DrawnText {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // the box of every pixel the text changes
  int face = 0;                          // the face colour
  int facePixels = 0;                    // pixels of the face colour in the box
};

// The screen and the drawing settings, kept while a drawing to compare is made on a blank screen.
struct SavedDrawing {
  std::vector<uint8_t> planes;
  BitmapFont font = nullptr;
  int colour = 0;
  TextSettingsType text{};
};
SavedDrawing SaveDrawing();
// Puts back the screen, the font, the colour and the text style and justification.
void RestoreDrawing(const SavedDrawing& saved);

// OutlinedText(x, y, text, outline, face) in `font`, centred, drawn on a blank screen; the
// screen, the font and the text settings are put back afterwards.
DrawnText RenderOutlinedText(int x, int y, const std::string& text, BitmapFont font,
                             uint8_t outline, uint8_t face);

// The number of pixels of the colour in the rectangle (corners included).
int CountColour(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int colour);

// The text is on the screen: its box holds exactly as many face pixels as the text has.
testing::AssertionResult ShowsText(const ScreenCopy& screen, int x, int y, const std::string& text,
                                   BitmapFont font, uint8_t outline, uint8_t face);
