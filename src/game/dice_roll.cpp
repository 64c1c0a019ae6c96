// The roll of the die with its flickering animation, the dice history and the turn label.
#include "assets/fonts.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "widgets/widgets.h"

namespace {

// A new face, never the one shown just before.
void ThrowDie() {
  // While Die is still 0, as at program load, any face passes; after a 4 the loop draws again
  // until another face comes.
  const uint8_t before = Die;
  do {
    Die = static_cast<uint8_t>(Random(6) + 1);
  } while (Die == before);
}

void DrawDieBox(uint8_t pattern) {
  DrawPanel(13, 287, 86, 336, 15, 0, static_cast<uint8_t>(Players[CurrentPlayer].Colour), pattern,
            1, true);
}

}  // namespace

// Each round throws twice, so Die changes six times and only the last face counts as the roll.
// CurrentPlayer must be a seat, as its record takes the history.
void RollDie() {
  for (int round = 0; round < 3; ++round) {
    DrawDieBox(LtBkSlashFill);
    ThrowDie();
    DrawDie(18, 293, Die, true);
    Beep(8000, 1);
    Delay(static_cast<uint16_t>(3 * DelayFactor));
    DrawDieBox(LtSlashFill);
    ThrowDie();
    DrawDie(42, 293, Die, false);
    Beep(10000, 1);
    Delay(static_cast<uint16_t>(5 * DelayFactor));
  }
  PlayerRecord& seat = Players[CurrentPlayer];
  // Shifting starts at the old end so that no entry is overwritten before it is copied. A history
  // of 1 2 3 4 5 6 and a roll of 4 give 4 1 2 3 4 5, sum 19.
  for (int n = DiceHistoryLength - 1; n >= 1; --n) seat.LastDice[n] = seat.LastDice[n - 1];
  seat.LastDice[0] = Die;
  int16_t sum = 0;
  for (int n = 0; n < DiceHistoryLength; ++n) sum = static_cast<int16_t>(sum + seat.LastDice[n]);
  seat.DiceSum = sum;
  DrawDiceHistory(CurrentPlayer);
}

void ClearTurnLabel() { DrawPanel(8, 257, 91, 277, 15, 0, 8, SolidFill, 1, false); }

void ShowCurrentPlayer(const std::string& name) {
  HideMouse();
  SetTextJustify(CenterText, CenterText);
  // Without a current player the label looks as ClearTurnLabel leaves it. The mouse stays hidden
  // afterwards.
  const uint8_t fill = CurrentPlayer != 0 ? static_cast<uint8_t>(Players[CurrentPlayer].Colour) : 8;
  DrawPanel(8, 257, 91, 277, 15, 0, fill, SolidFill, 1, false);
  CurrentFont = Font9B;
  if (CurrentPlayer != 0) OutlinedText(50, 267, name, 0, 11);
}
