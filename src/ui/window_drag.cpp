// Right-button window dragging: the outline drag and moving a window under the windows above it.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/input.h"
#include "ui/planar_image.h"
#include "ui/windows.h"

namespace {
constexpr uint16_t OutlineColour = 7;

struct Rect {
  uint16_t x1, y1, x2, y2;
};

// A part of the moved window's rectangle that a window above it covers, with its own picture.
struct CoverPiece {
  Rect rect;
  WindowRecord* Owner;
  uint8_t* Image;
};

Rect WindowRect(const WindowRecord* w) { return Rect{w->X1, w->Y1, w->X2, w->Y2}; }

bool Intersect(const Rect& a, const Rect& b, Rect& out) {
  out =
      Rect{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
  return out.x1 <= out.x2 && out.y1 <= out.y2;
}

// The part `rect` (screen coordinates) of a picture whose top-left lies at (px, py), as a new
// picture.
uint8_t* CopyOut(const uint8_t* picture, uint16_t px, uint16_t py, const Rect& rect) {
  uint8_t* part = NewPicture(rect.x1, rect.y1, rect.x2, rect.y2);
  CopyImagePart(static_cast<uint16_t>(rect.x1 - px), static_cast<uint16_t>(rect.y1 - py),
                static_cast<uint16_t>(rect.x2 - px), static_cast<uint16_t>(rect.y2 - py), part,
                picture);
  return part;
}

// Pastes a picture of `rect` (screen coordinates) into a picture whose top-left lies at (px, py).
void PasteIn(uint8_t* picture, uint16_t px, uint16_t py, const Rect& rect, uint8_t* part) {
  PasteImagePart(static_cast<uint16_t>(rect.x1 - px), static_cast<uint16_t>(rect.y1 - py), part,
                 picture);
}

// dest at rect := source at rect; each picture is given with its top-left corner on the screen.
void CopyBetween(uint8_t* dest, uint16_t dx, uint16_t dy, const uint8_t* source, uint16_t sx,
                 uint16_t sy, const Rect& rect) {
  uint8_t* part = CopyOut(source, sx, sy, rect);
  PasteIn(dest, dx, dy, rect, part);
  FreePicture(part);
}

bool Inside(const Rect& inner, const Rect& outer) {
  return outer.x1 <= inner.x1 && inner.x2 <= outer.x2 && outer.y1 <= inner.y1 &&
         inner.y2 <= outer.y2;
}

// The parts of piece outside cut, as bands: above and below cut first, then left and right.
std::vector<CoverPiece> CutOutside(const CoverPiece& piece, const Rect& cut) {
  std::vector<CoverPiece> bands;
  Rect rest = piece.rect;
  if (rest.y1 < cut.y1) {
    bands.push_back(
        CoverPiece{Rect{rest.x1, rest.y1, rest.x2, uint16_t(cut.y1 - 1)}, piece.Owner, nullptr});
    rest.y1 = cut.y1;
  }
  if (rest.y2 > cut.y2) {
    bands.push_back(
        CoverPiece{Rect{rest.x1, uint16_t(cut.y2 + 1), rest.x2, rest.y2}, piece.Owner, nullptr});
    rest.y2 = cut.y2;
  }
  if (rest.x1 < cut.x1)
    bands.push_back(
        CoverPiece{Rect{rest.x1, rest.y1, uint16_t(cut.x1 - 1), rest.y2}, piece.Owner, nullptr});
  if (rest.x2 > cut.x2)
    bands.push_back(
        CoverPiece{Rect{uint16_t(cut.x2 + 1), rest.y1, rest.x2, rest.y2}, piece.Owner, nullptr});
  return bands;
}

// Where a lower window's piece covers a higher window's piece, the higher window's background
// is the lower window's face and stays so: the higher piece keeps only what lies outside.
// Afterwards no two pieces overlap, so no pixel is copied twice.
void TrimCoverPieces(std::vector<CoverPiece>& pieces) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t lower = 0; lower < pieces.size() && !changed; ++lower) {
      for (std::size_t higher = 0; higher < pieces.size() && !changed; ++higher) {
        if (pieces[higher].Owner == pieces[lower].Owner) continue;
        if (higher >= lower) break;  // pieces come highest window first
        Rect common;
        if (!Intersect(pieces[higher].rect, pieces[lower].rect, common)) continue;
        const Rect cut = pieces[lower].rect;
        std::vector<CoverPiece> bands;
        if (!Inside(pieces[higher].rect, cut)) bands = CutOutside(pieces[higher], cut);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(higher));
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(higher), bands.begin(),
                      bands.end());
        changed = true;
      }
    }
  }
}

// One piece for every visible window above w that overlaps r, the highest window first,
// trimmed so that no two pieces overlap.
std::vector<CoverPiece> MakeCoverPieces(WindowRecord* w, const Rect& r) {
  std::vector<CoverPiece> pieces;
  for (WindowRecord* above = TopWindow; above && above != w; above = above->Below) {
    Rect common;
    if (above->Visible && Intersect(WindowRect(above), r, common))
      pieces.push_back(CoverPiece{common, above, nullptr});
  }
  TrimCoverPieces(pieces);
  return pieces;
}

// Takes w off the screen: afterwards its Image holds its face and the screen shows what lies
// under it, with the windows above it still on top.
void LiftWindow(WindowRecord* w) {
  const Rect r = WindowRect(w);
  uint8_t* face = NewPicture(r.x1, r.y1, r.x2, r.y2);
  SaveScreenImage(r.x1, r.y1, r.x2, r.y2, face);
  std::vector<CoverPiece> pieces = MakeCoverPieces(w, r);
  // The covering windows' pixels go into the pieces; their backgrounds there are w's face.
  for (CoverPiece& piece : pieces) {
    piece.Image = CopyOut(face, r.x1, r.y1, piece.rect);
    const WindowRecord* owner = piece.Owner;
    CopyBetween(face, r.x1, r.y1, owner->Image, owner->X1, owner->Y1, piece.rect);
  }
  // The owners now lie over w's background; w's background takes the covering pixels.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    WindowRecord* owner = it->Owner;
    CopyBetween(owner->Image, owner->X1, owner->Y1, w->Image, r.x1, r.y1, it->rect);
    PasteIn(w->Image, r.x1, r.y1, it->rect, it->Image);
    FreePicture(it->Image);
  }
  uint8_t* background = w->Image;
  w->Image = face;
  RestoreScreenImage(r.x1, r.y1, background);
  FreePicture(background);
  w->Visible = 0;
}

// Puts a lifted window back on the screen with its top-left at (x, y), under the windows above it.
void PlaceWindow(WindowRecord* w, uint16_t x, uint16_t y) {
  const Rect r{x, y, static_cast<uint16_t>(x + (w->X2 - w->X1)),
               static_cast<uint16_t>(y + (w->Y2 - w->Y1))};
  w->X1 = r.x1;
  w->Y1 = r.y1;
  w->X2 = r.x2;
  w->Y2 = r.y2;
  uint8_t* face = w->Image;
  w->Image = NewPicture(r.x1, r.y1, r.x2, r.y2);
  SaveScreenImage(r.x1, r.y1, r.x2, r.y2, w->Image);
  std::vector<CoverPiece> pieces = MakeCoverPieces(w, r);
  // Under the covering windows w's background is theirs.
  for (CoverPiece& piece : pieces) {
    piece.Image = CopyOut(w->Image, r.x1, r.y1, piece.rect);
    const WindowRecord* owner = piece.Owner;
    CopyBetween(w->Image, r.x1, r.y1, owner->Image, owner->X1, owner->Y1, piece.rect);
  }
  // The owners now lie over w's face; the face shows the covering pixels.
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    WindowRecord* owner = it->Owner;
    CopyBetween(owner->Image, owner->X1, owner->Y1, face, r.x1, r.y1, it->rect);
    PasteIn(face, r.x1, r.y1, it->rect, it->Image);
    FreePicture(it->Image);
  }
  RestoreScreenImage(r.x1, r.y1, face);
  FreePicture(face);
  w->Visible = 1;
}

void Outline(int x1, int y1, int width, int height) {
  XorFrame(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x1 + width),
           static_cast<int16_t>(y1 + height), OutlineColour);
}
}  // namespace

void MoveWindowTo(WindowRecord* window, uint16_t x, uint16_t y) {
  if (x == window->X1 && y == window->Y1) return;
  if (window->Visible) LiftWindow(window);
  PlaceWindow(window, x, y);
}

WindowRecord* DragWindow(uint16_t x, uint16_t y) {
  WindowRecord* window = WindowAt(x, y);
  if (!window) return nullptr;
  HideMouse();
  const int width = window->X2 - window->X1;
  const int height = window->Y2 - window->Y1;
  uint16_t px = MouseX, py = MouseY;
  DrawPointerImage(px, py);
  int shownX = window->X1, shownY = window->Y1;
  Outline(shownX, shownY, width, height);
  const int grabX = px - window->X1;
  const int grabY = py - window->Y1;
  uint16_t buttons;
  do {
    buttons = GetMouseState(px, py);
    int x1 = px - grabX;
    int y1 = py - grabY;
    if (y1 < window->DragMinY)
      y1 = window->DragMinY;
    else if (y1 + height > window->DragMaxY)
      y1 = window->DragMaxY - height;
    if (x1 < window->DragMinX)
      x1 = window->DragMinX;
    else if (x1 + width > window->DragMaxX)
      x1 = window->DragMaxX - width;
    if (x1 != shownX || y1 != shownY) {
      Outline(shownX, shownY, width, height);
      MovePointerImage(px, py);
      Outline(x1, y1, width, height);
      shownX = x1;
      shownY = y1;
    }
  } while (buttons != 0);
  Outline(shownX, shownY, width, height);
  ErasePointerImage();
  if (window->Movable)
    MoveWindowTo(window, static_cast<uint16_t>(shownX), static_cast<uint16_t>(shownY));
  ShowMouse();
  return window;
}
