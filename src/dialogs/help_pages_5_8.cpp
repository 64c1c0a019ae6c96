// Help pages 5 to 8: the keypad mouse emulation, the eight main buttons and the author's note.
#include "assets/fonts.h"
#include "assets/icons.h"
#include "dialogs/help.h"
#include "dialogs/help_pages.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "widgets/widgets.h"

namespace {
// One key of the keypad picture: its box corner, its digit, and either an arrow or two
// label words.
struct Key {
  int16_t x, y;
  // 0 marks a place without a key, which each pass over the row skips.
  char digit;
  int arrow;  // a TrackArrow, 0 for a key with labels
  // Screen positions, like x and y, not offsets within the key; a key that moves needs these and
  // labelY changed too.
  int16_t arrowX, arrowY;
  const char* upper;
  const char* lower;
  int16_t labelY;
};

// Row by row; the place of key 5 stays empty.
const Key KeyRows[3][3] = {
    {{165, 175, '7', 0, 0, 0, "LEFT", "BUTTON", 198},
     {205, 175, '8', ArrowUp, 216, 189, nullptr, nullptr, 0},
     {245, 175, '9', 0, 0, 0, "RIGHT", "BUTTON", 198}},
    {{165, 215, '4', ArrowLeft, 172, 229, nullptr, nullptr, 0},
     {245, 215, '6', ArrowRight, 256, 229, nullptr, nullptr, 0},
     {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0}},
    {{165, 255, '1', 0, 0, 0, "LEFT", "HOLD", 279},
     {205, 255, '2', ArrowDown, 216, 270, nullptr, nullptr, 0},
     {245, 255, '3', 0, 0, 0, "RIGHT", "HOLD", 279}},
};

// Draws each row in three passes, panels, then arrows and labels, then digits, so that the
// contents land on the panels and the font changes only twice a row. It sets no text alignment
// itself and relies on the one in force after DrawHelpLines.
void KeypadContents() {
  DrawHelpLines(5);
  SetColor(0);
  for (const auto& row : KeyRows) {
    // Neighbouring keys share an edge: key 7 spans 165 to 205 and key 8 begins at 205.
    for (const Key& key : row)
      if (key.digit) DrawPanel(key.x, key.y, key.x + 40, key.y + 40, 15, 0, 7, SolidFill, 1, false);
    CurrentFont = Font9A;
    for (const Key& key : row) {
      // Needed beyond saving work: the empty place also has arrow 0, so it would go on to the
      // labels and hand DrawText a null pointer.
      if (!key.digit) continue;
      if (key.arrow) {
        DrawIcon(key.arrowX, key.arrowY, TrackArrowIcon[key.arrow], 0);
      } else {
        DrawText(key.x + 8, key.labelY, key.upper);
        DrawText(key.x + 8, key.labelY + 7, key.lower);
      }
    }
    CurrentFont = Font14A;
    for (const Key& key : row)
      if (key.digit)
        DrawChar(static_cast<unsigned char>(key.digit), static_cast<uint16_t>(key.x + 9),
                 static_cast<uint16_t>(key.y + 4), 0);
  }
}

void ButtonsContents() {
  // The + 1 turns a draw of 0 to 5 into a face of 1 to 6, so the die can differ from one visit to
  // the next.
  DrawDie(160, 142, static_cast<uint8_t>(Random(6) + 1), true);
  DrawIcon(163, 217, QuestionIcon, 0);
  DrawIcon(162, 262, ChartIcon, 0);
  DrawIcon(161, 312, InfoIcon, 0);
  DrawHelpLines(6);
}

void MoreButtonsContents() {
  // The four icons start 50 rows apart, and their x follows their width to keep them centred near
  // column 175: 165 for the stopwatch 20 wide, 160 for the door 30 wide.
  DrawIcon(167, 142, MouseIcon, 0);
  DrawIcon(165, 192, ClockIcon, 0);
  DrawIcon(161, 242, MusicIcon, 0);
  DrawIcon(160, 292, DoorIcon, 0);
  DrawHelpLines(7);
}

void NoteContents() { DrawHelpLines(8); }
}  // namespace

uint16_t HelpPage5(WindowRecord*, ClickArea*) {
  return ShowHelpPage(5, "MOUSE EMULATION", HelpPage4, HelpPage6, KeypadContents);
}

uint16_t HelpPage6(WindowRecord*, ClickArea*) {
  return ShowHelpPage(6, "BUTTONS EXPLAINED", HelpPage5, HelpPage7, ButtonsContents);
}

uint16_t HelpPage7(WindowRecord*, ClickArea*) {
  return ShowHelpPage(7, "BUTTONS EXPLAINED CONT.", HelpPage6, HelpPage8, MoreButtonsContents);
}

// The last page: NullHandler ends the chain here as it does before page 1, so the pages do not
// wrap round.
uint16_t HelpPage8(WindowRecord*, ClickArea*) {
  return ShowHelpPage(8, "Note From the Author", HelpPage7, NullHandler, NoteContents);
}
