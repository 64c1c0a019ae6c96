// The text entry field: character boxes, the text right-aligned, keys until Esc.
#include "widgets/text_entry.h"

#include "assets/fonts.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

// EditName edits this text in place, and its length sets the number of boxes. Leading blanks are
// gone afterwards, so it must be padded again before the next edit.
std::string EditBuffer;

namespace {
bool Accepted(char c) {
  return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

bool HasNonBlank(const std::string& text) {
  return text.find_last_not_of(' ') != std::string::npos;
}

void DrawCharBoxes(int16_t x, int16_t y, const std::string& text) {
  HideMouse();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Boxes are 11 pixels wide with a gap of 2, hence the step of 13.
    const int16_t bx = static_cast<int16_t>(x + 13 * i);
    DrawPanel(bx, y, bx + 10, y + 16, 15, 0, 5, SolidFill, 1, false);
    SetColor(15);
    DrawText(bx + 6, y + 9, std::string(1, text[i]));
  }
}

// The length of text never changes here: leading blanks are the free places.
void EditField(int16_t dx, int16_t dy, WindowRecord* window, std::string& text) {
  FlushKeyboard();
  SetTextJustify(CenterText, CenterText);
  SetColor(15);
  CurrentFont = Font14A;
  const int16_t x = static_cast<int16_t>(window->X1 + dx);
  const int16_t y = static_cast<int16_t>(window->Y1 + dy);
  DrawCharBoxes(x, y, text);
  bool done = false;
  while (!done) {
    if (!KeyPressed()) continue;
    const char key = ReadKey();
    // A zero announces a special key, whose second byte must be read too, or it would pass for a
    // typed character.
    if (key == 0) {
      ReadKey();
      Beep(540, 1);
    } else if (Accepted(key)) {
      // Typing C turns "  AB" into " ABC"; without a leading blank the field is full.
      if (!text.empty() && text[0] == ' ') {
        text.erase(0, 1);
        text += key;
        DrawCharBoxes(x, y, text);
      } else {
        Beep(560, 1);
      }
    } else if (key == 8) {
      // Backspace turns " ABC" into "  AB". The test also keeps pop_back away from an empty
      // string.
      if (HasNonBlank(text)) {
        text.pop_back();
        text.insert(text.begin(), ' ');
        DrawCharBoxes(x, y, text);
      } else {
        Beep(540, 1);
      }
    } else if (key == 27) {
      // Esc keeps what was typed; there is no way to cancel.
      done = true;
    } else {
      Beep(540, 1);
    }
  }
  SetTextJustify(LeftText, TopText);
  HideMouse();
}

void EditName(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  PushWindow(static_cast<uint16_t>(x1), static_cast<uint16_t>(y1), static_cast<uint16_t>(x2),
             static_cast<uint16_t>(y2));
  WindowRecord* window = TopWindow;
  // EditField works out the box positions once, so the window must stay where it is.
  SetWindowMovable(TopWindow, 0);
  EditField(6, 4, window, EditBuffer);
  while (!EditBuffer.empty() && EditBuffer[0] == ' ') EditBuffer.erase(0, 1);
  PopWindow();
}
