// Bitmap text: the current font, measuring, placing and drawing glyphs, embossed titles.
#include "ui/bitmap_text.h"

#include "platform/graph.h"
#include "platform/plane_spans.h"
#include "ui/direct_draw.h"

namespace {
struct BitmapTextState {
  BitmapFont CurrentFont = Font14A;
  BitmapFont EmbossFont = nullptr;
  uint16_t EmbossShadow = 0;
};
BitmapTextState BitmapText;
}  // namespace

BitmapFont& CurrentFont = BitmapText.CurrentFont;

namespace {

bool HasGlyph(unsigned char c) { return c >= FirstFontChar && c <= LastFontChar; }

int Advance(unsigned char c) { return HasGlyph(c) ? FontAdvance(CurrentFont, c) : 0; }

uint16_t Highlight(uint16_t colour) {
  return static_cast<uint16_t>(colour <= 7 ? colour + 8 : colour - 8);
}
}  // namespace

void InitFonts() { CurrentFont = Font14A; }

int TextWidth(const std::string& text) {
  int width = 0;
  for (const char c : text) width += Advance(static_cast<unsigned char>(c));
  return width;
}

namespace {
// Where DrawText puts the text: the first character drawn, the left x of its glyph cell and
// the cells' top y; false when nothing is drawn.
bool PlaceText(int& x, int& y, const std::string& text, std::size_t& first) {
  TextSettingsType settings;
  GetTextSettings(settings);
  if (settings.horiz == CenterText)
    x -= TextWidth(text) / 2;
  else if (settings.horiz == RightText)
    x -= TextWidth(text);
  first = 0;
  while (x < 0 && first < text.size()) x += Advance(static_cast<unsigned char>(text[first++]));
  if (x < 0) return false;
  const int t = FontHeight(CurrentFont) - 3;
  if (settings.vert == BottomText)
    y -= t;
  else if (settings.vert == CenterText)
    y -= (t + 1) / 2;
  return y >= 0;
}

// The four outlines in one pass over each glyph where the write function replaces: each
// replaces the pixels of its glyphs with the same colour, so together they set the union of
// the glyph shifted up, right, down and left. False, drawing nothing, where one of the four
// would drop characters or rows at the screen's top or left, or where rows near the end of the
// planes would wrap around.
bool OutlineAtOnce(int x, int y, const std::string& text) {
  if (WriteFunction == WriteAnd || WriteFunction == WriteOr || WriteFunction == WriteXor)
    return false;
  std::size_t first = 0;
  if (!PlaceText(x, y, text, first) || first != 0 || x < 1 || y < 1) return false;
  const int h = FontHeight(CurrentFont);
  const long right = static_cast<long>(x) + TextWidth(text) + 1;
  if (right > 65535 ||
      DrawPageBase + static_cast<long>(y + h) * BytesPerRow + ((right + 8) >> 3) + 3 > 65535)
    return false;
  const PlaneInk ink = InkOf(static_cast<uint16_t>(GetColor()), WriteFunction);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (HasGlyph(c)) {
      const uint8_t* rows = FontGlyphRows(CurrentFont, c);
      const unsigned shift = static_cast<unsigned>(x - 1) & 7u;
      const auto row = [&](int r) -> uint32_t { return r < 0 || r >= h ? 0u : rows[r]; };
      uint8_t* at = VideoMemory[DrawPageBase + (y - 1) * BytesPerRow + ((x - 1) >> 3)];
      for (int r = -1; r <= h; ++r, at += 4 * BytesPerRow) {
        // Pixel k from x - 1 in bit 31 - k: left, up and down, right.
        const uint32_t bits =
            ((row(r) << 24) | ((row(r - 1) | row(r + 1)) << 23) | (row(r) << 22)) >> shift;
        if (bits == 0) continue;
        InkBytePair(at, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), ink);
        if (const auto third = static_cast<uint8_t>(bits >> 8); third != 0)
          StoreWord(at, 2, InkWord(LoadWord(at, 2), EveryPlane(third), ink));
      }
    }
    x += Advance(c);
  }
  return true;
}
}  // namespace

void DrawText(int x, int y, const std::string& text) {
  const uint16_t colour = static_cast<uint16_t>(GetColor());
  std::size_t first = 0;
  if (!PlaceText(x, y, text, first)) return;
  for (std::size_t i = first; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (HasGlyph(c)) DrawChar(c, static_cast<uint16_t>(x), static_cast<uint16_t>(y), colour);
    x += Advance(c);
  }
}

void DrawTextOutline(int x, int y, const std::string& text) {
  if (!PixelPathOnly && OutlineAtOnce(x, y, text)) return;
  DrawText(x, y - 1, text);
  DrawText(x + 1, y, text);
  DrawText(x, y + 1, text);
  DrawText(x - 1, y, text);
}

void DrawChar(unsigned char c, uint16_t x, uint16_t y, uint16_t colour) {
  if (!HasGlyph(c)) return;
  const int h = FontHeight(CurrentFont);
  const uint8_t* rows = FontGlyphRows(CurrentFont, c);
  const unsigned shift = x & 7;
  if (!PixelPathOnly) {
    const PlaneInk ink = InkOf(colour, WriteFunction);
    const unsigned top = PixelOffset(x, y);
    // A glyph row is one byte, or two when the glyph does not start on a byte boundary; when
    // no row's bytes wrap around the planes, the rows go down the planes 80 bytes apart.
    if (top + static_cast<unsigned>(h - 1) * BytesPerRow + 1 <
        static_cast<unsigned>(VideoPlaneBytes)) {
      uint8_t* at = VideoMemory[top];
      for (int r = 0; r < h; ++r, at += 4 * BytesPerRow) {
        if (rows[r] == 0) continue;
        if (shift == 0) {
          StoreWord(at, 0, InkWord(LoadWord(at, 0), EveryPlane(rows[r]), ink));
          continue;
        }
        InkBytePair(at, static_cast<uint8_t>(rows[r] >> shift),
                    static_cast<uint8_t>(rows[r] << (8 - shift)), ink);
      }
      return;
    }
    for (int r = 0; r < h; ++r) {
      if (rows[r] == 0) continue;
      const uint16_t offset = PixelOffset(x, static_cast<uint16_t>(y + r));
      InkBits(offset, static_cast<uint8_t>(rows[r] >> shift), ink);
      if (shift != 0)
        InkBits(static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(rows[r] << (8 - shift)),
                ink);
    }
    return;
  }
  for (int r = 0; r < h; ++r) {
    const uint16_t offset = PixelOffset(x, static_cast<uint16_t>(y + r));
    WriteVideoBits(offset, static_cast<uint8_t>(rows[r] >> shift), colour);
    if (shift != 0)
      WriteVideoBits(static_cast<uint16_t>(offset + 1),
                     static_cast<uint8_t>(rows[r] << (8 - shift)), colour);
  }
}

void EmbossText(int x, int y, uint16_t colour, const std::string& text) {
  const int savedColour = GetColor();
  const BitmapFont savedFont = CurrentFont;
  CurrentFont = BitmapText.EmbossFont;
  const auto draw = [&](int dx, int dy, uint16_t c) {
    SetColor(c);
    if (BitmapText.EmbossFont == nullptr)
      OutTextXY(x + dx, y + dy, text);
    else
      DrawText(x + dx, y + dy, text);
  };
  draw(1, 1, BitmapText.EmbossShadow);
  draw(-1, -1, Highlight(colour));
  draw(0, 0, colour);
  CurrentFont = savedFont;
  SetColor(savedColour);
}

void SetEmbossFont(BitmapFont font) { BitmapText.EmbossFont = font; }
void SetEmbossShadow(uint16_t colour) { BitmapText.EmbossShadow = colour; }
void ResetEmbossHighlight() {}

void ResetBitmapTextModule() { BitmapText = BitmapTextState{}; }
