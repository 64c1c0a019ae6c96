// Our graphics library: graphics mode, colours, fills, bars, rectangles and stroked text in video
// memory.
#include "platform/graph.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/plane_spans.h"
#include "platform/stroked_cache.h"
#include "platform/stroked_font.h"
#include "platform/video.h"

// The linked driver and font images: a tag of ours and the number they register as.
const uint8_t EgaVgaDriverImage[] = {'Z', 'V', 'D', 'R', VGA};
const uint8_t TriplexFontImage[] = {'Z', 'V', 'F', 'N', TriplexFont};
const uint8_t SmallFontImage[] = {'Z', 'V', 'F', 'N', SmallFont};
const uint8_t BoldFontImage[] = {'Z', 'V', 'F', 'N', BoldFont};

namespace {

constexpr int MaxX = ScreenWidth - 1;
constexpr int MaxY = ScreenHeight - 1;

// The twelve fill styles, 8 x 8, bit 7 leftmost; set bits take the fill colour, clear bits 0.
constexpr uint8_t FillPatterns[UserFill][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal lines
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},  // thin slashes
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // thick slashes
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // thick back-slashes
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},  // thin back-slashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross-hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaved pairs
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // sparse dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

struct GraphState {
  bool active = false;
  int result = grOk;
  int colour = 15;
  int fillStyle = SolidFill;
  int fillColour = 15;
  uint8_t userPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  TextSettingsType text;
  int activePage = 0;
  int visualPage = 0;
};
GraphState Graph;

bool HasTag(const void* image, const char* tag) {
  return image != nullptr && std::memcmp(image, tag, 4) == 0;
}

void PutPixel(int x, int y, int colour) {
  if (x < 0 || x > MaxX || y < 0 || y > MaxY) return;
  const uint16_t offset = static_cast<uint16_t>(y * BytesPerRow + x / 8);
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
  if (!PixelPathOnly) {
    InkBits(offset, bit, InkOf(static_cast<uint16_t>(colour), 0));
    return;
  }
  for (int plane = 0; plane < 4; ++plane) {
    uint8_t& byte = VideoByte(plane, offset);
    byte = (colour >> plane & 1) ? (byte | bit) : (byte & ~bit);
  }
}

// Bresenham, both ends included, every pixel once.
template <typename Plot>
void LinePoints(int x1, int y1, int x2, int y2, const Plot& plot) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x1 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y1 += sy;
    }
  }
}
void Line(int x1, int y1, int x2, int y2, int colour) {
  LinePoints(x1, y1, x2, y2, [colour](int x, int y) { PutPixel(x, y, colour); });
}

// a / b rounded to the nearest integer, halves upwards; b > 0.
int RoundDiv(int a, int b) {
  const int twice = 2 * a + b;
  const int q = twice / (2 * b);
  return (twice % (2 * b) != 0 && twice < 0) ? q - 1 : q;
}

// Pixels per font unit, in 1/32, for sizes 1 to 10. The small sizes grow slowly so that the
// titles fit the game's title bars; the Small font is a font for small print.
constexpr int TriplexScale[10] = {13, 16, 17, 18, 23, 30, 40, 52, 68, 88};
constexpr int SmallScale[10] = {6, 7, 8, 9, 10, 12, 15, 19, 24, 30};
// The default font has no strokes of its own; the Small strokes stand in for its 8 x 8 cells.
constexpr int DefaultScale[10] = {11, 21, 32, 43, 53, 64, 75, 85, 96, 107};

const StrokedFontData& CurrentStrokes() {
  switch (Graph.text.font) {
    case TriplexFont:
      return TriplexStrokes;
    case BoldFont:
      return BoldStrokes;
    default:
      return SmallStrokes;
  }
}

int CurrentScale() {
  const int size = std::clamp(Graph.text.charSize, 1, 10) - 1;
  switch (Graph.text.font) {
    case TriplexFont:
    case BoldFont:
      return TriplexScale[size];
    case SmallFont:
      return SmallScale[size];
    default:
      return DefaultScale[size];
  }
}

const StrokedGlyph* GlyphOf(const StrokedFontData& font, char c) {
  const int code = static_cast<unsigned char>(c);
  if (code < StrokedFirstChar || code > StrokedLastChar) return nullptr;  // no glyph, no advance
  return &font.glyphs[code - StrokedFirstChar];
}

// The advance of the whole text in font units.
int TextUnits(const StrokedFontData& font, const std::string& text) {
  int units = 0;
  for (char c : text) {
    if (const StrokedGlyph* glyph = GlyphOf(font, c)) units += glyph->right - glyph->left;
  }
  return units;
}

// The font-unit y, doubled, that the vertical justification puts on the y passed.
int ReferenceY2(const StrokedFontData& font) {
  switch (Graph.text.vert) {
    case BottomText:
      return 2 * font.baseline;
    case CenterText:
      return font.capTop + font.baseline;
    default:
      return 2 * font.capTop;
  }
}

}  // namespace

const uint8_t* FillStylePattern(int style) {
  if (style == UserFill) return Graph.userPattern;
  if (style < EmptyFill || style > UserFill) return nullptr;
  return FillPatterns[style];
}

int RegisterBGIdriver(const void* driver) {
  return HasTag(driver, "ZVDR") ? static_cast<const uint8_t*>(driver)[4] : grInvalidDriver;
}

int RegisterBGIfont(const void* font) {
  return HasTag(font, "ZVFN") ? static_cast<const uint8_t*>(font)[4] : grInvalidFont;
}

void InitGraph(int& driver, int& mode, const char* /*path*/) {
  if (driver != VGA && driver != Detect) {
    Graph.result = grInvalidDriver;
    return;
  }
  if (!Graph.active && !BackendOpenDisplay()) {
    Graph.result = grNotDetected;
    return;
  }
  driver = VGA;
  mode = VGAHi;
  Graph = GraphState{};
  Graph.active = true;
  VideoClear();
}

int GraphResult() {
  const int result = Graph.result;
  Graph.result = grOk;
  return result;
}

void CloseGraph() {
  if (!Graph.active) return;
  Graph.active = false;
  BackendCloseDisplay();
}

void RestoreCrtMode() { CloseGraph(); }

bool GraphicsActive() { return Graph.active; }

// Only page 0 exists in the 640 x 480 mode; other pages are not selected.
void SetActivePage(int page) {
  if (page == 0) Graph.activePage = page;
}

void SetVisualPage(int page) {
  if (page == 0) Graph.visualPage = page;
}

int GetMaxX() { return MaxX; }
int GetMaxY() { return MaxY; }

void SetColor(int colour) { Graph.colour = colour & 15; }
int GetColor() { return Graph.colour; }

void SetFillStyle(int pattern, int colour) {
  if (pattern < EmptyFill || pattern > UserFill) return;
  Graph.fillStyle = pattern;
  Graph.fillColour = colour & 15;
}

void SetFillPattern(const uint8_t pattern[8], int colour) {
  std::memcpy(Graph.userPattern, pattern, 8);
  Graph.fillStyle = UserFill;
  Graph.fillColour = colour & 15;
}

// The pattern lies on the screen's own grid: row y takes pattern row y mod 8, and as rows are
// 80 whole bytes a pattern byte covers exactly one byte of video memory.
void Bar(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, MaxX);
  y2 = std::min(y2, MaxY);
  if (x1 > x2 || y1 > y2) return;
  const uint8_t* pattern = FillStylePattern(Graph.fillStyle);
  if (!PixelPathOnly) {
    FillPatternBlock(static_cast<uint16_t>(y1 * BytesPerRow + x1 / 8),
                     static_cast<unsigned>(y2 - y1 + 1), static_cast<unsigned>(x2 / 8 - x1 / 8 + 1),
                     static_cast<uint8_t>(0xFF >> (x1 % 8)),
                     static_cast<uint8_t>(0xFF << (7 - x2 % 8)), pattern,
                     static_cast<unsigned>(y1 % 8), static_cast<uint16_t>(Graph.fillColour));
    return;
  }
  for (int y = y1; y <= y2; ++y) {
    const uint8_t bits = pattern[y % 8];
    for (int xb = x1 / 8; xb <= x2 / 8; ++xb) {
      uint8_t mask = 0xFF;
      if (xb == x1 / 8) mask &= static_cast<uint8_t>(0xFF >> (x1 % 8));
      if (xb == x2 / 8) mask &= static_cast<uint8_t>(0xFF << (7 - x2 % 8));
      const uint16_t offset = static_cast<uint16_t>(y * BytesPerRow + xb);
      for (int plane = 0; plane < 4; ++plane) {
        const uint8_t value = (Graph.fillColour >> plane & 1) ? bits : 0;
        uint8_t& byte = VideoByte(plane, offset);
        byte = static_cast<uint8_t>((byte & ~mask) | (value & mask));
      }
    }
  }
}

void Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1, Graph.colour);
  Line(x2, y1, x2, y2, Graph.colour);
  Line(x2, y2, x1, y2, Graph.colour);
  Line(x1, y2, x1, y1, Graph.colour);
}

// Only horizontal text is drawn; the direction is kept for GetTextSettings.
void SetTextStyle(int font, int direction, int charSize) {
  if (font == DefaultFont || font == TriplexFont || font == SmallFont || font == BoldFont) {
    Graph.text.font = font;
  }
  Graph.text.direction = direction;
  Graph.text.charSize = std::clamp(charSize, 1, 10);
}

void SetTextJustify(int horiz, int vert) {
  if (horiz >= LeftText && horiz <= RightText) Graph.text.horiz = horiz;
  if (vert >= BottomText && vert <= TopText) Graph.text.vert = vert;
}

void GetTextSettings(TextSettingsType& settings) { settings = Graph.text; }

int StrokedTextWidth(const std::string& text) {
  return RoundDiv(TextUnits(CurrentStrokes(), text) * CurrentScale(), 32);
}

// The rows from the top of the capitals to the baseline, both included; the same for every text.
int StrokedTextHeight(const std::string& /*text*/) {
  const StrokedFontData& font = CurrentStrokes();
  return RoundDiv((font.baseline - font.capTop) * CurrentScale(), 32) + 1;
}

// Horizontal: x is the left end, the middle or the right end of the text's advance.
// Vertical: y is the baseline (bottom), the middle of the capitals (centre) or their top (top).
void OutTextXY(int x, int y, const std::string& text) {
  const StrokedFontData& font = CurrentStrokes();
  const int scale = CurrentScale();
  const int width = StrokedTextWidth(text);
  if (Graph.text.horiz == CenterText) x -= width / 2;
  if (Graph.text.horiz == RightText) x -= width;
  const int reference2 = ReferenceY2(font);
  // The strokes from the origin; every pixel is set in the one colour, so a text's pixels
  // move with it and can be kept.
  const auto trace = [&](const auto& plot) {
    int pen = 0;  // font units from the start of the text
    for (char c : text) {
      const StrokedGlyph* glyph = GlyphOf(font, c);
      if (glyph == nullptr) continue;
      bool penDown = false;
      int lastX = 0, lastY = 0;
      for (int i = 0; i < glyph->count; ++i) {
        const StrokedPoint& point = font.points[glyph->first + i];
        if (point.x == StrokedPenUp) {
          penDown = false;
          continue;
        }
        const int px = RoundDiv((pen + point.x - glyph->left) * scale, 32);
        const int py = RoundDiv((2 * point.y - reference2) * scale, 64);
        if (penDown) {
          LinePoints(lastX, lastY, px, py, plot);
        } else if (i + 1 >= glyph->count || font.points[glyph->first + i + 1].x == StrokedPenUp) {
          plot(px, py);  // a lone point
        }
        lastX = px;
        lastY = py;
        penDown = true;
      }
      pen += glyph->right - glyph->left;
    }
  };
  const int colour = Graph.colour;
  if (!PixelPathOnly) {
    // Font, size and vertical placement decide a text's pixels (reference2 fits 16 bits).
    std::string key = {static_cast<char>(Graph.text.font), static_cast<char>(scale),
                       static_cast<char>(reference2), static_cast<char>(reference2 >> 8)};
    key += text;
    if (DrawCachedStrokes(key, x, y, colour, [&](const StrokePlot& plot) { trace(plot); })) return;
  }
  trace([&](int px, int py) { PutPixel(x + px, y + py, colour); });
}

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  const long size = static_cast<long>((x2 - x1 + 8) / 8) * 4 * (y2 - y1 + 1) + 6;
  return (size < 0 || size > 65535) ? 0 : static_cast<unsigned>(size);
}
