// Drawing shortcuts: the kept screen cells and the drawings kept as one picture.
#include "ui/drawing_shortcuts.h"

#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "platform/plane_spans.h"
#include "platform/video.h"
#include "ui/composite_pictures.h"
#include "ui/direct_draw.h"

bool DrawAsOriginal = PixelPathAsked("parts");

namespace {
// A cell as its last draw left it: where, what it was to show, and its video words then.
struct KeptCell {
  int16_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // x2 < x1: nothing kept
  uint16_t page = 0;
  std::string look;
  std::vector<uint32_t> words;
};

struct DrawingShortcutState {
  KeptCell cells[64];
  std::vector<uint32_t> now;             // a kept cell's words as the screen holds them
  CompositePicture* building = nullptr;  // the picture DrawInOnePicture is making
};
DrawingShortcutState Shortcuts;
// The pictures made of parts, by their parts and look. They depend on nothing else, and the
// compiled pictures keep their addresses, so they stay for the whole run.
std::map<std::pair<PartsProc, int>, CompositePicture> OnePictures;

// The video words of the cell on the drawing page, row by row.
void ReadCell(int16_t x1, int16_t y1, int16_t x2, int16_t y2, std::vector<uint32_t>& words) {
  words.clear();
  for (int y = y1; y <= y2; ++y)
    for (int b = x1 >> 3; b <= x2 >> 3; ++b)
      words.push_back(VideoWord(static_cast<uint16_t>(DrawPageBase + y * BytesPerRow + b)));
}

void DrawPicturePart(int16_t x, int16_t y, IconImage icon) { DrawIcon(x, y, icon, 0); }
void DrawLinePart(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  FastLine(x1, y1, x2, y2, colour);
}
void AddPicturePart(int16_t x, int16_t y, IconImage icon) {
  AddPicture(*Shortcuts.building, x, y, icon);
}
void AddLinePart(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  AddLine(*Shortcuts.building, x1, y1, x2, y2, colour);
}
constexpr DrawingParts DrawnParts{DrawPicturePart, DrawLinePart};
constexpr DrawingParts AddedParts{AddPicturePart, AddLinePart};
}  // namespace

void DrawCell(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& look,
              CellDrawProc draw) {
  if (DrawAsOriginal || x1 < 0 || y1 < 0 || x2 < x1 || y2 < y1) return draw(x1, y1, look);
  const unsigned slot = static_cast<unsigned>(x1 * 31 + y1) % std::size(Shortcuts.cells);
  KeptCell& cell = Shortcuts.cells[slot];
  // Drawn over itself in the replace function, a look leaves the pixels it left before.
  if (WriteFunction == WriteReplace && cell.x1 == x1 && cell.y1 == y1 && cell.x2 == x2 &&
      cell.y2 == y2 && cell.page == DrawPageBase && cell.look == look) {
    ReadCell(x1, y1, x2, y2, Shortcuts.now);
    if (Shortcuts.now == cell.words) return;
  }
  draw(x1, y1, look);
  cell.x1 = x1, cell.y1 = y1, cell.x2 = x2, cell.y2 = y2;
  cell.page = DrawPageBase;
  cell.look = look;
  ReadCell(x1, y1, x2, y2, cell.words);
}

void DrawInOnePicture(int16_t x, int16_t y, PartsProc parts, int look) {
  // Off the top or left a line's ends may wrap around, and only the parts draw that.
  if (DrawAsOriginal || x < 0 || y < 0) return parts(x, y, look, DrawnParts);
  CompositePicture& picture = OnePictures[{parts, look}];
  if (picture.bytes.size() == 2 && picture.fits) {
    Shortcuts.building = &picture;
    parts(1, 1, look, AddedParts);
    Shortcuts.building = nullptr;
  }
  if (!picture.fits) return parts(x, y, look, DrawnParts);
  DrawFixedIcon(static_cast<uint16_t>(x), static_cast<uint16_t>(y), picture.bytes.data(), 0);
}

void ResetDrawingShortcutsModule() { Shortcuts = DrawingShortcutState{}; }
