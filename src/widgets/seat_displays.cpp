// Seat panels, dice history rows, board holes with their cars, and the big die.
#include <cstdio>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "game/board.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "widgets/widgets.h"

// Draws the seats' panels, the dice rows and the board holes from the Players records, which are
// only read here. DrawPanel comes first for each item, since its fill would cover any icon or text
// already there. The text settings are shared drawing state: each routine sets what its own text
// needs and leaves it changed for whatever draws next.
void DrawPlayerPanels() {
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font14A;
  for (int s = 1; s <= SeatCount; ++s) {
    const PlayerRecord& seat = Players[s];
    const int16_t ix = seat.TypeIconX, iy = seat.TypeIconY;
    const int16_t nx = seat.NameBoxX, ny = seat.NameBoxY;
    DrawPanel(ix, iy, ix + 36, iy + 36, 15, 0, 7, SolidFill, 1, true);
    if (seat.Type == PlayerType::Human)
      DrawIcon(ix + 3, iy + 3, HumanIcon, 0);
    else if (seat.Type == PlayerType::Computer)
      DrawIcon(ix + 3, iy + 5, ComputerIcon, 0);
    else
      DrawIcon(ix + 5, iy + 5, EmptySeatIcon, 0);
    DrawPanel(nx, ny, nx + 89, ny + 20, 15, 0, 7, SolidFill, 1, true);
    OutlinedText(nx + 45, ny + 11, PlayerName(seat), 15, 0);
  }
}

void DrawDiceHistory(uint8_t seat) {
  HideMouse();
  SetTextJustify(CenterText, CenterText);
  CurrentFont = Font9A;
  for (int s = 1; s <= SeatCount; ++s) {
    if (seat != 0 && seat != s) continue;
    // Rows start 19 pixels apart and are 14 high: seat 3 gets y = 116 + 38 = 154 and fills
    // 154..167.
    const int16_t y = static_cast<int16_t>(116 + 19 * (s - 1));
    const PlayerRecord& record = Players[s];
    DrawPanel(8, y, 91, y + 13, 15, 0, static_cast<uint8_t>(record.Colour), SolidFill, 1, false);
    for (int k = 0; k < DiceHistoryLength; ++k) {
      const int16_t x = static_cast<int16_t>(10 + 11 * k);
      const int16_t value = record.LastDice[k];
      // A value no die shows (before the first reset, or from a foreign file): an empty face.
      DrawIcon(x, y + 2, SmallDieIcons[value >= 1 && value <= 6 ? value : 0], 0);
    }
    char sum[8];
    std::snprintf(sum, sizeof sum, "%2d", static_cast<int>(record.DiceSum));
    SetColor(0);
    DrawText(84, y + 7, sum);
  }
}

void DrawCarMarker(const char* hole, bool showCar, bool raised, uint8_t seat, uint8_t car) {
  const HolePoint p = ParseHole(hole);
  DrawPanel(p.X - 14, p.Y - 14, p.X + 14, p.Y + 10, 15, 0, 7, SolidFill, 1, raised);
  // The panel is already drawn, so leaving here shows an empty hole. The range test also guards
  // the RaceCarIcon and Players lookups below.
  if (!showCar || seat < 1 || seat > SeatCount) return;
  DrawIcon(p.X - 12, DragRaceOption == 1 ? p.Y - 10 : p.Y - 7, RaceCarIcon[seat], 0);
  // Cars count from 1 but RaceWins from 0, so car 1 reads RaceWins[0]; a car out of range keeps
  // its icon and gets no number.
  if (DragRaceOption == 1 && car >= 1 && car <= CarsPerSeat) {
    SetColor(0);
    CurrentFont = Font9A;
    SetTextJustify(CenterText, CenterText);
    DrawText(p.X + 10, p.Y + 5, std::to_string(Players[seat].RaceWins[car - 1]));
  }
}
