// The explanatory lines of the help pages: the rules, the buttons, the keypad and the note.
#include "assets/fonts.h"
#include "dialogs/help_pages.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "widgets/widgets.h"

namespace {
// The unnamed namespace keeps these one-letter names inside this file. Signature is written out in
// full in the one row that uses it.
constexpr HelpLineKind B = HelpLineKind::Body;
constexpr HelpLineKind K = HelpLineKind::Keypad;
constexpr HelpLineKind N = HelpLineKind::Note;
}  // namespace

// Positions are absolute screen points, so the order of the rows does not change the picture, but
// a line inserted into a paragraph means moving the y of those below it by hand. Body lines of one
// paragraph lie 15 apart and a larger step opens the next: on page 2 the step from 205 to 230
// leaves the gap. The note, drawn in Font14B, takes steps of 20. Nothing here wraps a long text,
// so it has to end before the page body's right edge at x 593.
const HelpLine HelpLines[] = {
    // Page 1: what the game is, who plays it and how it is won.
    {1, B, 185, 145, "Zarvok is a dice and marble game for one to four players."},
    {1, B, 165, 160, "Each opponent can be played by a human or by the computer,"},
    {1, B, 165, 175, "or a color can be left out of the game altogether, which"},
    {1, B, 165, 190, "makes for a shorter game."},
    {1, B, 165, 290, "The object is to move your four cars from the starting position"},
    {1, B, 165, 305, "once around the board and into your home position. The first"},
    {1, B, 165, 320, "player to bring all four cars home wins, and the game ends."},

    // Page 2: the options screen and the drag race.
    {2, B, 165, 145, "At the first start the options screen lets you change the names"},
    {2, B, 165, 160, "(click a name, type the new one and press ESC), make each"},
    {2, B, 165, 175, "opponent a human, the computer or empty by clicking its picture,"},
    {2, B, 165, 190, "and switch the DRAG RACE option on or off. Give player 1 a name"},
    {2, B, 165, 205, "of your own, or the options screen returns at every start."},
    {2, B, 165, 230, "With the DRAG RACE option on, a car that lands on an opponent"},
    {2, B, 165, 245, "does not simply send it back: the two cars race for the spot."},
    {2, B, 165, 260, "The player who landed has the advantage of his last six dice:"},
    {2, B, 165, 275, "his car starts ahead by their sum. The winner keeps the spot"},
    {2, B, 165, 290, "and receives one FREE RIDE point, the loser loses one and goes"},
    {2, B, 165, 305, "back to its start. Points never go below 0. A car with three"},
    {2, B, 165, 320, "points gets a free ride straight to its home position."},

    // Page 3: starting up, the turn, the rules of moving and the short cut.
    {3, B, 165, 145, "At start-up you may reset the players and the game, or continue"},
    {3, B, 165, 160, "with the players, options and game saved when you last quit."},
    {3, B, 165, 175, "A game in progress goes on with the player whose turn it was."},
    {3, B, 165, 200, "Click the dice to roll. A 1 or a 6 brings a car out of its starting"},
    {3, B, 165, 215, "position and gives you another roll. You may have several cars on"},
    {3, B, 165, 230, "the board; click the one to move. A car may jump over any car but"},
    {3, B, 165, 245, "may not land on one of your own. Landing on an opponent sends his"},
    {3, B, 165, 260, "car back to its start, or starts a drag race when the option is on."},
    {3, B, 165, 275, "A car can never move past the last hole of its home position."},
    {3, B, 165, 300, "A car on the corner point nearest the center may take the short"},
    {3, B, 165, 315, "cut into the middle with a 1. It needs another 1 to leave the"},
    {3, B, 165, 330, "middle, and may then come out at any of the four corners."},

    // Page 5: the keypad that stands in for a mouse.
    {5, K, 315, 195, "Without a mouse, the numeric"},
    {5, K, 315, 210, "keypad works as one: 8, 2, 4 and 6"},
    {5, K, 315, 225, "move the pointer, 7 or Enter is the"},
    {5, K, 315, 240, "left button and 9 the right one."},
    {5, K, 315, 255, "1 and 3 hold the left or right button"},
    {5, K, 315, 270, "down. Hold Shift for small steps."},

    // Page 6: the dice, help, Hall of Fame and credits buttons.
    {6, B, 210, 145, "The dice button starts a new game or continues a"},
    {6, B, 210, 160, "saved one. A new game opens with a drag race that"},
    {6, B, 210, 175, "decides who starts. Click it to roll on your turn;"},
    {6, B, 210, 190, "computer opponents roll by themselves."},
    {6, B, 205, 225, "The help button: you are reading its pages now."},
    {6, B, 205, 265, "The Hall of Fame shows the last five top winners,"},
    {6, B, 205, 280, "sorted by the number of drag races they won."},
    {6, B, 205, 315, "This button shows the game credits."},

    // Page 7: the mouse control, computer delay, sound and quit buttons.
    {7, B, 205, 145, "Mouse control adjusts the mouse's horizontal and"},
    {7, B, 205, 160, "vertical sensitivity and its double speed threshold."},
    {7, B, 205, 195, "Computer delay sets the delay factor, the pace of"},
    {7, B, 205, 210, "every pause and sound, for faster or slower computers."},
    {7, B, 205, 248, "The sound button switches the sound on and off."},
    {7, B, 205, 295, "The door quits Zarvok once you confirm. The players,"},
    {7, B, 205, 310, "the settings and the game are kept for the next start."},

    // Page 8: a word from the people who made the game.
    {8, N, 165, 150, "Thank you for playing Zarvok. It began as a board"},
    {8, N, 165, 170, "game on our kitchen table, and it grew with every"},
    {8, N, 165, 190, "rainy weekend we spent bringing it to the PC."},
    {8, N, 165, 210, "We hope the drag races give you as much fun as"},
    {8, N, 165, 230, "they gave us while we were testing them. If you"},
    {8, N, 165, 250, "have an idea for a new rule, we would love to hear"},
    {8, N, 165, 270, "it. Until then: roll well, mind the corners, and"},
    {8, N, 165, 290, "may your last car always find its way home."},
    {8, N, 165, 310, "Have fun!"},
    {8, HelpLineKind::Signature, 450, 325, "The Zarvok team"},
};

// Counted from the array itself, so an added row is included at the next build. The division needs
// the complete array in view: a declaration without a bound has no sizeof.
const std::size_t HelpLineCount = sizeof HelpLines / sizeof HelpLines[0];

// Draws the lines of one page over what is on the screen and clears nothing. DrawHelpFrame must
// have painted the page body first, or the previous page's text would remain underneath, and the
// pointer must still be hidden, as it is while ShowHelpPage runs its contents callback. A page
// number without rows, such as 4, draws nothing.
void DrawHelpLines(uint8_t page) {
  // DrawHelpFrame leaves text centred on x, while the table gives the left end of each line.
  // Without this call a line at x 165 would spread to both sides of that point and cross the
  // panel's left edge at 147.
  SetTextJustify(LeftText, CenterText);
  for (const HelpLine& line : HelpLines) {
    // The whole table is scanned for every page, so the rows of a page need not stand together.
    if (line.page != page) continue;
    // Each case sets its font again for every line and nothing restores it, so the font of the
    // last line drawn stays in force after the return. A kind without a case here would be skipped
    // silently.
    switch (line.kind) {
      case HelpLineKind::Body:
        CurrentFont = Font9B;
        OutlinedText(line.x, line.y, line.text, 3, 0);
        break;
      case HelpLineKind::Keypad:
        // This kind is set up through SetTextStyle and leaves CurrentFont as it was.
        SetTextStyle(SmallFont, HorizDir, 5);
        EmbossText(line.x, line.y, 1, line.text);
        break;
      case HelpLineKind::Note:
        CurrentFont = Font14B;
        OutlinedText(line.x, line.y, line.text, 0, 13);
        break;
      case HelpLineKind::Signature:
        CurrentFont = Font14B;
        OutlinedText(line.x, line.y, line.text, 0, 14);
        break;
    }
  }
}
