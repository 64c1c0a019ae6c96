// Click areas of windows: adding, numbering, finding, enabling and dropping them, and the
// hit test under the pointer.
#include "ui/click_areas.h"

#include "ui/windows.h"

// Keeps the click areas of each window in a linked list whose newest area comes first. Adding
// numbers an area from the window's AreaCount, and the setters find it again by that number,
// ignoring one that is not there. The hit test walks the same list, so where enabled areas overlap
// the one added last wins.
uint16_t NullHandler(WindowRecord*, ClickArea*) { return 0; }

void AddClickArea(WindowRecord* window, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2,
                  uint8_t enabled, ClickHandler handler, uint8_t hover) {
  ++window->AreaCount;
  ClickArea* area = new ClickArea;
  area->Number = window->AreaCount;
  area->X1 = x1;
  area->Y1 = y1;
  area->X2 = x2;
  area->Y2 = y2;
  area->Enabled = enabled;
  area->Handler = handler;
  area->Hover = hover;
  area->Next = window->Areas;
  window->Areas = area;
}

ClickArea* FindClickArea(WindowRecord* window, uint16_t number) {
  for (ClickArea* area = window->Areas; area; area = area->Next)
    if (area->Number == number) return area;
  return nullptr;
}

void SetClickHandler(WindowRecord* window, uint16_t number, ClickHandler handler) {
  if (ClickArea* area = FindClickArea(window, number)) area->Handler = handler;
}

void EnableClickArea(WindowRecord* window, uint16_t number, uint8_t enabled) {
  if (ClickArea* area = FindClickArea(window, number)) area->Enabled = enabled;
}

// Deletes from the newest area back to `stop`, which stays; nullptr empties the list. Lowering
// AreaCount lets the numbering go on from the survivors: of five areas with the third as `stop`, 5
// and 4 go and the next one added is 4 again.
void DropClickAreas(WindowRecord* window, ClickArea* stop) {
  while (window->Areas && window->Areas != stop) {
    ClickArea* area = window->Areas;
    --window->AreaCount;
    window->Areas = area->Next;
    delete area;
  }
}

ClickArea* ClickAreaAt(WindowRecord* window, uint16_t x, uint16_t y) {
  for (ClickArea* area = window->Areas; area; area = area->Next) {
    if (!area->Enabled) continue;
    // Unsigned, as the words are: a sum past 65535 wraps.
    const uint16_t left = static_cast<uint16_t>(window->X1 + area->X1);
    const uint16_t right = static_cast<uint16_t>(window->X1 + area->X2);
    const uint16_t top = static_cast<uint16_t>(window->Y1 + area->Y1);
    const uint16_t bottom = static_cast<uint16_t>(window->Y1 + area->Y2);
    if (left <= x && x <= right && top <= y && y <= bottom) return area;
  }
  return nullptr;
}
