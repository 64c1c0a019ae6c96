// Bitmap text: the current font, measuring, placing and drawing glyphs, embossed titles.
#pragma once
#include <cstdint>
#include <string>

#include "assets/fonts.h"

// The font DrawText uses; callers set it directly before drawing. Font14A after InitFonts.
extern BitmapFont& CurrentFont;
void InitFonts();

// Sum of the advance widths in CurrentFont (characters without a glyph advance 0).
int TextWidth(const std::string& text);
// The text in CurrentFont and the graphics library's colour, placed by its text
// justification. Leading characters that would start left of x = 0 are dropped; nothing is
// drawn when the glyph cells' top would lie above y = 0.
void DrawText(int x, int y, const std::string& text);
// The text's outline as DrawText draws it one pixel above (x, y), right of it, below and
// left of it, in that order.
void DrawTextOutline(int x, int y, const std::string& text);
// One glyph of CurrentFont with its top-left at (x, y), in WriteFunction; transparent.
// Characters outside 28..126 have no glyph and draw nothing.
void DrawChar(unsigned char c, uint16_t x, uint16_t y, uint16_t colour);

// Shadow at (x + 1, y + 1), highlight (the bright bit of `colour` toggled) at (x - 1, y - 1),
// face at (x, y): in the current stroked font while the emboss font is nil, else in the
// emboss font. The colour and CurrentFont are those of before afterwards.
void EmbossText(int x, int y, uint16_t colour, const std::string& text);
void SetEmbossFont(BitmapFont font);  // nullptr: the current stroked font
void SetEmbossShadow(uint16_t colour);
// Keeps the one highlight rule (the face colour with its bright bit toggled).
void ResetEmbossHighlight();
// The current font and the emboss settings back to their values at program load.
void ResetBitmapTextModule();
