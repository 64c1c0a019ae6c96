// The options screen: seat names, the types of seats 2 to 4, the "DRAG RACE" option, and
// the reset of the game when it is left with OK.
#include "records/options_screen.h"

#include <string>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/text_entry.h"
#include "widgets/widgets.h"

namespace {
// Drawing uses screen coordinates, click areas use coordinates from this corner: a name panel's
// left edge at 307 becomes 5 in AddAreas, and seat 1's top at 62 becomes 10.
constexpr int16_t PanelX = 302, PanelY = 52;  // the options panel's corner

// Click areas of the options panel, in the order they are added.
constexpr uint16_t FirstNameArea = 1;  // 1..4: seat 1..4's name
constexpr uint16_t FirstTypeArea = 5;  // 5..8: seat 1..4's type
constexpr uint16_t SwitchArea = 9;
constexpr uint16_t OkArea = 10;

struct Instruction {
  int16_t x, y;
  const char* text;
  uint8_t face;
};

constexpr Instruction Instructions[14] = {
    {226, 192, "To change names,", 3},   {226, 208, "click on name to", 3},
    {226, 224, "edit.  Use the", 3},     {226, 240, "alpha keys and the", 3},
    {226, 256, "backspace key to", 3},   {226, 272, "edit.", 3},
    {226, 288, "ESC to save name.", 14}, {513, 192, "DRAG RACE enabled", 3},
    {513, 208, "will add a twist", 3},   {513, 224, "when landing on an", 3},
    {513, 240, "opponent.  See the", 3}, {513, 256, "docs for more info", 3},
    {513, 272, "Press \"Ok\" when", 14}, {513, 288, "complete.", 14},
};

// The top of seat s's name panel; its type box lies 30 pixels lower.
int16_t SeatTop(int seat) { return static_cast<int16_t>(62 + 85 * (seat - 1)); }

uint8_t SeatColour(int seat) { return static_cast<uint8_t>(Players[seat].Colour); }

// PushWindow comes first because TopWindow must already be the new window when it is made
// unmovable. The window has to stay in place, as everything on it is drawn at fixed screen
// positions.
void OpenWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t fill) {
  PushWindow(static_cast<uint16_t>(x1), static_cast<uint16_t>(y1), static_cast<uint16_t>(x2),
             static_cast<uint16_t>(y2));
  SetWindowMovable(TopWindow, 0);
  DrawPanel(x1, y1, x2, y2, 15, 0, fill, SolidFill, 1, false);
}

// DrawNameBoxes sets neither font nor justification itself, so this runs before it. It also leaves
// these settings behind, and other text drawn afterwards must choose its own.
void PrepareNameText() {
  HideMouse();
  SetColor(0);
  SetTextJustify(CenterText, TopText);
  CurrentFont = Font14A;
}

// The nine boxes of seat s's name, the name right-aligned (blank boxes on the left).
void DrawNameBoxes(int seat) {
  const int16_t y = SeatTop(seat);
  const std::string name = PlayerName(Players[seat]);
  // "ANNA" gets five blanks in front to fill the nine boxes. The name must not be longer than
  // NameCapacity: the subtraction is unsigned and would wrap around to a huge count.
  const std::string shown = std::string(NameCapacity - name.size(), ' ') + name;
  for (int j = 0; j < NameCapacity; ++j) {
    // Boxes are 13 pixels apart, so the last one spans 417..427 and stays within the name panel,
    // which ends at 433.
    const int16_t x = static_cast<int16_t>(313 + 13 * j);
    DrawPanel(x, y + 4, x + 10, y + 20, 15, 0, 11, SolidFill, 1, false);
    SetColor(0);
    DrawText(x + 5, y + 7, std::string(1, shown[j]));
  }
}

void DrawTypeBox(int seat) {
  const int16_t y = SeatTop(seat);
  DrawPanel(352, y + 30, 388, y + 66, 15, 0, SeatColour(seat), SolidFill, 1, true);
  switch (Players[seat].Type) {
    case PlayerType::Human:
      DrawIcon(355, y + 33, HumanIcon, 0);
      break;
    case PlayerType::Computer:
      DrawIcon(355, y + 35, ComputerIcon, 0);
      break;
    // Takes the empty seat and any value that is neither Human nor Computer.
    default:
      DrawIcon(357, y + 35, EmptySeatIcon, 0);
      break;
  }
}

void DrawDragRaceSwitch() {
  DrawPanel(366, 392, 396, 423, 15, 0, 3, SolidFill, 1, true);
  DrawIcon(368, 394, DragRaceOption != 0 ? SoundOnIcon : SoundOffIcon, 0);
}

void DrawScreen() {
  HideMouse();
  OpenWindow(152, 182, 301, 298, 11);
  OpenWindow(439, 182, 588, 298, 11);
  // Opened last, so that it is the TopWindow when OptionsScreen asks for the panel that receives
  // the clicks.
  OpenWindow(PanelX, PanelY, 438, 428, 3);
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(SmallFont, HorizDir, 5);
  CurrentFont = Font14A;
  for (const Instruction& line : Instructions)
    OutlinedText(line.x, line.y, line.text, 0, line.face);
  // The pointer starts just above the OK button, outside all the click areas.
  SetMousePos(415, 365);
  for (int seat = 1; seat <= SeatCount; ++seat) {
    PrepareNameText();
    const int16_t y = SeatTop(seat);
    DrawPanel(307, y, 433, y + 25, 15, 0, SeatColour(seat), SolidFill, 1, true);
    DrawNameBoxes(seat);
    DrawTypeBox(seat);
  }
  DrawPanel(307, 392, 365, 423, 15, 0, 0, SolidFill, 1, true);
  // PrepareNameText left the text aligned by its top and in Font14A, so both are set again for the
  // label.
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font9A;
  OutlinedText(336, 402, "DRAG RACE", 0, 14);
  OutlinedText(336, 412, "OPTION", 0, 14);
  DrawDragRaceSwitch();
  DrawPanel(401, 392, 433, 423, 15, 0, 0, SolidFill, 1, true);
  DrawIcon(404, 395, LargeOkIcon, 0);
}

// The order of the calls gives the areas their numbers, which OptionsScreen compares with the
// constants above; a new area in between would shift all that follow. This runs anew for each
// click, and its DrawNameBoxes calls are what shows a name that was just edited.
void AddAreas(WindowRecord* panel) {
  for (int seat = 1; seat <= SeatCount; ++seat) {
    PrepareNameText();
    const int16_t y = static_cast<int16_t>(SeatTop(seat) - PanelY);
    AddClickArea(panel, 5, static_cast<uint16_t>(y), 131, static_cast<uint16_t>(y + 25), 1,
                 NullHandler, 0);
    DrawNameBoxes(seat);
  }
  // A loop of its own, since adding each type area next to its name area would mix the numbers
  // 1..4 and 5..8.
  for (int seat = 1; seat <= SeatCount; ++seat) {
    const int16_t y = static_cast<int16_t>(SeatTop(seat) - PanelY);
    AddClickArea(panel, 50, static_cast<uint16_t>(y + 30), 86, static_cast<uint16_t>(y + 66), 1,
                 NullHandler, 0);
  }
  // The switch and then OK, at the same places as the boxes in DrawScreen: 366 - 302 = 64 and 392
  // - 52 = 340.
  AddClickArea(panel, 64, 340, 94, 371, 1, NullHandler, 0);
  AddClickArea(panel, 99, 340, 131, 371, 1, NullHandler, 0);
}

// The entry is offered again, from nine blank places, until it holds a character.
void EditSeatName(int seat) {
  const int16_t y = SeatTop(seat);
  // The blanks in front make the text long enough to cut its last nine characters: "ANNA" becomes
  // five blanks and "ANNA", an empty name nine blanks.
  const std::string padded = std::string(20, ' ') + PlayerName(Players[seat]);
  EditBuffer = padded.substr(padded.size() - NameCapacity);
  // EditBuffer carries the text both ways: EditName starts from it and leaves the result in it,
  // empty when no name was given.
  EditName(307, y, 433, y + 25);
  while (EditBuffer.empty()) {
    EditBuffer = std::string(NameCapacity, ' ');
    EditName(307, y, 433, y + 25);
  }
  SetPlayerName(Players[seat], EditBuffer);
}

// Human -> Computer -> Empty -> Human.
void NextType(int seat) {
  PlayerRecord& player = Players[seat];
  const PlayerType type = player.Type;
  // Any value other than Human and Computer goes to Human, so the cycle cannot get stuck.
  player.Type = type == PlayerType::Human      ? PlayerType::Computer
                : type == PlayerType::Computer ? PlayerType::Empty
                                               : PlayerType::Human;
  // Drawn here because AddAreas redraws only the names, not the type boxes.
  DrawTypeBox(seat);
}

// Seat 1 is not looked at, as its type cannot be changed on this screen: a game needs at least one
// more seat that is not empty.
bool OpponentPresent() {
  for (int seat = 2; seat <= SeatCount; ++seat)
    if (Players[seat].Type == PlayerType::Human || Players[seat].Type == PlayerType::Computer)
      return true;
  return false;
}

// A new game's board: every present seat's cars on their start holes, the rest empty; the
// dice histories back to 1..6 and no seat's turn.
void ResetBoard() {
  ResetAfterOptions();
  ClearTurnLabel();
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int car = 1; car <= CarsPerSeat; ++car)
      DrawCarMarker(BoardTable[car][seat].data(), Players[seat].Type != PlayerType::Empty, true,
                    static_cast<uint8_t>(seat), static_cast<uint8_t>(car));
  // A home position has a separate hole for each seat, so all of them are cleared; any other
  // position is cleared once, through its entry for index 1.
  for (int p = FirstTrackPosition; p <= MiddlePosition; ++p) {
    if (p >= FirstHomePosition && p <= LastHomePosition) {
      for (int seat = 1; seat <= SeatCount; ++seat)
        DrawCarMarker(BoardTable[p][seat].data(), false, true, static_cast<uint8_t>(seat),
                      static_cast<uint8_t>(p));
    } else {
      DrawCarMarker(BoardTable[p][1].data(), false, true, 0, 0);
    }
  }
  DrawCarMarker(BoardTable[20][4].data(), false, true, 1, 0);
  DrawDiceHistory(0);
}
}  // namespace

// Each round adds the areas, waits for one click, acts on it and drops the areas again, until OK
// is accepted. Changes go straight into Players and DragRaceOption, so there is no way to leave
// the screen and undo them.
void OptionsScreen() {
  DrawScreen();
  AnnounceSeatToPlay();  // the seats as this screen shows them, also before the first OK
  WindowRecord* panel = TopWindow;
  bool accepted = false;
  while (!accepted) {
    AddAreas(panel);
    ShowMouse();
    ClickArea* area = nullptr;
    while (area == nullptr) area = PollClick(panel);
    const uint16_t n = area->Number;
    HideMouse();
    Beep(400, 1);
    // Area 3 is seat 3's name: 3 - 1 + 1 = 3. In the next branch area 6 is seat 2's type: 6 - 5 +
    // 1 = 2.
    if (n >= FirstNameArea && n < FirstNameArea + SeatCount) {
      EditSeatName(n - FirstNameArea + 1);
    } else if (n > FirstTypeArea && n < FirstTypeArea + SeatCount) {
      NextType(n - FirstTypeArea + 1);  // seat 1 (area 5) keeps its type
    } else if (n == SwitchArea) {
      DragRaceOption = DragRaceOption == 0 ? 1 : 0;
      DrawDragRaceSwitch();
    } else if (n == OkArea) {
      // With seats 2 to 4 all empty this stays false, and OK only leads to another round.
      accepted = OpponentPresent();
    }
    HideMouse();
    // Without this the next AddAreas would add ten more areas to those already there.
    DropClickAreas(panel, nullptr);
  }
  HideMouse();
  // One call for each window that DrawScreen opened; they go before ResetBoard draws the board.
  PopWindow();
  PopWindow();
  PopWindow();
  ResetBoard();
  // Announced again because names and types may have changed since the first call, and ResetBoard
  // has started the game afresh.
  AnnounceSeatToPlay();
}
