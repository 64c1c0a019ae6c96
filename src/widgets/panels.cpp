// Bevelled panels and outlined text.
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/direct_draw.h"
#include "widgets/widgets.h"

// Builds a bevel from nested rings of four lines over an optional filled bar, the two ring colours
// trading sides when the panel is sunken, and builds outlined text by drawing its outline first
// and the same text over it.
void DrawPanel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t light, uint8_t dark,
               uint8_t fill, uint8_t pattern, uint16_t width, bool raised) {
  // Fill 0 means a frame only, so black is never a fill colour.
  if (fill != 0) {
    SetFillStyle(pattern, fill);
    Bar(x1, y1, x2, y2);
  }
  const uint8_t topLeft = raised ? light : dark;
  const uint8_t bottomRight = raised ? dark : light;
  for (uint16_t pass = 0; pass < width; ++pass) {
    FastLine(x1, y1, x2, y1, topLeft);
    FastLine(x1, y2, x1, y1, topLeft);
    FastLine(x2, y1, x2, y2, bottomRight);
    FastLine(x2, y2, x1, y2, bottomRight);
    // The next ring lies one pixel further in: width 2 on 10..20 draws 10..20, then 11..19.
    ++x1;
    ++y1;
    --x2;
    --y2;
  }
}

void OutlinedText(int16_t x, int16_t y, const std::string& text, uint8_t outline, uint8_t face) {
  SetColor(outline);
  DrawTextOutline(x, y, text);
  SetColor(face);
  DrawText(x, y, text);
}
