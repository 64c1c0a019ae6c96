// The drag race screen: set-up, the rounds of random steps, ties, the result and the race wins.
#include "game/drag_race.h"

#include "assets/icons.h"
#include "game/board.h"
#include "game/game_state.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/drawing_shortcuts.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {

constexpr uint16_t FinishLine = 388;  // a car past this distance has finished
constexpr int16_t CarX = 160;         // a car's picture at distance 0
constexpr int16_t CounterX = 404;

struct DragRaceState {
  uint16_t Dist[1 + SeatCount] = {};  // each seat's distance from the start line in pixels
  uint8_t Kind = OpeningRace;
  uint8_t Opponent = 1;
  uint8_t OpponentCar = 1;
};
DragRaceState Race;

int16_t LaneY(int seat) { return static_cast<int16_t>(197 + 25 * (seat - 1)); }

bool Races(int seat) { return Players[seat].InRace != 0; }

// The distance as the counters show it: right-aligned in three characters.
std::string CounterText(uint16_t distance) {
  std::string text = std::to_string(distance);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

void PushFixedWindow(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  PushWindow(x1, y1, x2, y2);
  SetWindowMovable(TopWindow, 0);
}

void WaitForOk() {
  SetMousePos(435, 425);
  ShowMouse();
  while (!PollClick(TopWindow)) {
  }
  Beep(500, 1);
  HideMouse();
}

void ShowMessage(const std::string& message) {
  DrawPanel(305, 413, 420, 428, 15, 0, 7, SolidFill, 1, true);
  OutlinedText(362, 420, message, 0, 14);
}

void ClearMessage() {
  SetFillStyle(SolidFill, 7);
  Bar(305, 413, 420, 428);
}

void DrawLanes() {
  for (int m = 0; m < 4; ++m)
    DrawPanel(157, static_cast<int16_t>(190 + 25 * m), 583, static_cast<int16_t>(214 + 25 * m), 15,
              0, 7, SolidFill, 1, false);
}

void DrawCar(int seat) {
  DrawFixedIcon(static_cast<uint16_t>(Race.Dist[seat] + CarX), static_cast<uint16_t>(LaneY(seat)),
                RaceCarIcon[seat], 0);
}

// A counter's character in its cell; a cell's segments lie 3..9 pixels right and 3..13 down.
void DrawCounterCell(int16_t x, int16_t y, const std::string& look) {
  DrawSevenSegment(static_cast<int16_t>(x - 3), static_cast<int16_t>(y - 3), look);
}

void DrawCounter(int seat, const std::string& text) {
  HideMouse();  // as drawing the counter does, also when none of its cells changes
  const int16_t y = static_cast<int16_t>(LaneY(seat) + 115 + 3);
  for (std::size_t n = 0; n < text.size(); ++n) {
    const auto x = static_cast<int16_t>(CounterX + SevenSegmentCell * n + 3);
    DrawCell(x, y, static_cast<int16_t>(x + 6), static_cast<int16_t>(y + 10), text.substr(n, 1),
             DrawCounterCell);
  }
}

// A seat's place on its lane cleared; the fill is still the solid grey of the cleared message box.
void ClearPlace(int16_t x, int16_t y, const std::string&) { Bar(x, y, x + 26, y + 13); }

void DrawTitle() {
  PushFixedWindow(302, 52, 438, 181);
  DrawPanel(302, 52, 438, 181, 7, 7, 7, SolidFill, 1, true);
  PushFixedWindow(152, 182, 588, 298);
  DrawPanel(152, 182, 588, 298, 15, 0, 7, SolidFill, 1, true);
  DrawLanes();
  PushFixedWindow(302, 299, 438, 428);
  DrawPanel(302, 299, 438, 428, 7, 7, 7, SolidFill, 1, true);

  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, HorizDir, 2);
  EmbossText(370, 65, 3, "VADOZU DIRO");
  CurrentFont = Font9B;
  OutlinedText(370, 95, "The winner of this", 0, 14);
  OutlinedText(370, 110, "race will deside", 0, 14);
  OutlinedText(370, 125, "which player will", 0, 14);
  OutlinedText(370, 140, Race.Kind == OpeningRace ? "start the game." : "be sent back.", 0, 14);
  OutlinedText(370, 165, "Good Luck !", 0, 14);
}

void SetUpRace() {
  HideMouse();
  DrawTitle();
  CurrentFont = Font9A;
  ShowMessage(Race.Kind == OpeningRace ? std::string("Racers to starting line!")
                                       : PlayerName(Players[CurrentPlayer]) + " has head start");
  if (Race.Kind == OpeningRace)
    for (uint8_t s = 1; s <= SeatCount; ++s)
      if (Players[s].Type != PlayerType::Empty) DrawCarMarker(BoardEntry(1, s), false, false, s, 1);

  for (uint8_t s = 1; s <= SeatCount; ++s) {
    Race.Dist[s] = 0;
    // The landing seat's head start: the sum of its last six dice.
    if (Race.Kind == LandingRace && s == CurrentPlayer)
      Race.Dist[s] = static_cast<uint16_t>(Players[s].DiceSum);
    if (Races(s)) {
      DrawCar(s);
      if (Race.Kind == OpeningRace)
        DrawCarMarker(BoardEntry(StartingLinePosition, s), true, true, s, 1);
    }
    const int16_t y = LaneY(s);
    DrawPanel(400, static_cast<int16_t>(y + 111), 438, static_cast<int16_t>(y + 135), 15, 0,
              static_cast<uint8_t>(Players[s].Colour), SolidFill, 1, true);
    SetFillStyle(SolidFill, 0);
    Bar(403, y + 115, 435, y + 131);
    DrawCounter(s, CounterText(Race.Dist[s]));
  }
  if (Race.Kind == LandingRace) {
    DrawCarMarker(BoardEntry(StartingLinePosition, CurrentPlayer), true, true, CurrentPlayer,
                  SelectedCar);
    DrawCarMarker(BoardEntry(StartingLinePosition, Race.Opponent), true, true, Race.Opponent,
                  Race.OpponentCar);
  }

  DrawPanel(422, 413, 438, 428, 15, 0, 0, SolidFill, 1, true);
  DrawIcon(423, 414, OkIcon, 0);
  AddClickArea(TopWindow, 120, 114, 136, 129, 1, NullHandler, 0);
  WaitForOk();
  ClearMessage();
}

// One round: every racing car takes a step of 1..8 pixels, in seat order. Returns the
// furthest distance past the finish line, 0 while nobody has finished.
uint16_t RunRound() {
  ClickSound();
  uint16_t finished = 0;
  for (uint8_t s = 1; s <= SeatCount; ++s) {
    const int16_t y = LaneY(s);
    const auto x = static_cast<int16_t>(Race.Dist[s] + CarX);
    DrawCell(x, y, static_cast<int16_t>(x + 26), static_cast<int16_t>(y + 13), "place", ClearPlace);
    if (Races(s)) {
      const uint16_t step = static_cast<uint16_t>(Random(8) + 1);
      Race.Dist[s] = static_cast<uint16_t>(Race.Dist[s] + step);
      DrawCar(s);
      if (step == 1) {
        // A slow start leaves two short dashes behind the car.
        FastLine(Race.Dist[s] + 157, static_cast<uint16_t>(y + 6), Race.Dist[s] + 159,
                 static_cast<uint16_t>(y + 6), 0);
        FastLine(Race.Dist[s] + 156, static_cast<uint16_t>(y + 10), Race.Dist[s] + 158,
                 static_cast<uint16_t>(y + 10), 0);
      }
    }
    DrawCounter(s, CounterText(Race.Dist[s]));
    if (Race.Dist[s] > FinishLine) finished = Race.Dist[s];
  }
  return finished;
}

// The tied cars alone race again from the start line, without any head start.
void RestartTied(uint16_t best) {
  ShowMessage("We have a Tie");
  WaitForOk();
  ClearMessage();
  DrawLanes();
  for (uint8_t s = 1; s <= SeatCount; ++s) {
    Players[s].InRace = Race.Dist[s] == best ? 1 : 0;
    Race.Dist[s] = 0;
    if (Races(s)) DrawCar(s);
    DrawCounter(s, "  0");
  }
  WaitForOk();
}

// Rounds until one car alone is furthest ahead once a car has passed the finish line; every
// round, the last one too, ends with a pause.
uint8_t RunRace() {
  uint8_t winner = 0;
  while (winner == 0) {
    if (RunRound() != 0) {
      uint16_t best = 0;
      for (int s = 1; s <= SeatCount; ++s)
        if (Race.Dist[s] > best) best = Race.Dist[s];
      int ties = 0;
      uint8_t leader = 0;
      for (uint8_t s = 1; s <= SeatCount; ++s)
        if (Race.Dist[s] == best) {
          ++ties;
          leader = s;
        }
      if (ties == 1)
        winner = leader;
      else
        RestartTied(best);
    }
    Delay(static_cast<uint16_t>(2 * DelayFactor));
  }
  return winner;
}

void ShowResult(uint8_t w) {
  CurrentFont = Font9A;
  FreeRidePlayer = 0;
  FreeRideCar = 0;
  const int16_t y = LaneY(w);
  DrawPanel(335, static_cast<int16_t>(y + 111), 398, static_cast<int16_t>(y + 135), 15, 0, 7,
            SolidFill, 1, true);
  OutlinedText(365, static_cast<int16_t>(y + 118), "Winner is ", 15, 0);
  OutlinedText(365, static_cast<int16_t>(y + 128), PlayerName(Players[w]), 15, 0);

  if (Race.Kind == OpeningRace) {
    // The starter's car 1 gains a race win, with the drag race option on or off.
    CurrentPlayer = w;
    Players[w].RaceWins[0] = static_cast<int16_t>(Players[w].RaceWins[0] + 1);
    DrawCarMarker(BoardEntry(StartingLinePosition, w), true, true, w, 1);
    return;
  }
  const uint8_t c = CurrentPlayer;
  const uint8_t k = SelectedCar;
  RaceWinner = w;
  AdjustRaceWins(c, k, w == c ? 1 : 0);
  AdjustRaceWins(Race.Opponent, Race.OpponentCar, w == c ? 0 : 1);
  DrawCarMarker(BoardEntry(StartingLinePosition, c), true, true, c, k);
  DrawCarMarker(BoardEntry(StartingLinePosition, Race.Opponent), true, true, Race.Opponent,
                Race.OpponentCar);
  // A car that has just reached three race wins is taken home at the end of the turn.
  if (w == c && Players[c].RaceWins[k - 1] == 3) {
    FreeRidePlayer = c;
    FreeRideCar = k;
  } else if (w == Race.Opponent && Players[Race.Opponent].RaceWins[Race.OpponentCar - 1] == 3) {
    FreeRidePlayer = Race.Opponent;
    FreeRideCar = Race.OpponentCar;
  }
}

bool AnyoneRaces() {
  for (int s = 1; s <= SeatCount; ++s)
    if (Races(s)) return true;
  return false;
}

bool ValidCar(uint8_t car) { return car >= 1 && car <= CarsPerSeat; }
bool ValidSeat(uint8_t seat) { return seat >= 1 && seat <= SeatCount; }

}  // namespace

void DragRace(uint8_t kind, uint8_t opponentSeat, uint8_t opponentCar) {
  // Without a single racing car no car could ever cross the line.
  if (!AnyoneRaces()) return;
  if (kind == LandingRace && !(ValidSeat(CurrentPlayer) && ValidCar(SelectedCar) &&
                               ValidSeat(opponentSeat) && ValidCar(opponentCar))) {
    for (int s = 1; s <= SeatCount; ++s) Players[s].InRace = 0;
    return;
  }
  Race.Kind = kind;
  Race.Opponent = opponentSeat;
  Race.OpponentCar = opponentCar;

  SetUpRace();
  const uint8_t winner = RunRace();
  ShowResult(winner);

  for (int s = 1; s <= SeatCount; ++s) Players[s].InRace = 0;
  WaitForOk();
  if (Race.Kind == OpeningRace)
    for (uint8_t s = 1; s <= SeatCount; ++s)
      if (Players[s].Type != PlayerType::Empty) DrawCarMarker(BoardEntry(1, s), true, true, s, 1);
  SetMousePos(82, 334);
  PopWindow();
  PopWindow();
  PopWindow();
}

void AdjustRaceWins(uint8_t seat, uint8_t car, uint8_t won) {
  if (DragRaceOption == 0 || !ValidSeat(seat) || !ValidCar(car)) return;
  int16_t wins = Players[seat].RaceWins[car - 1];
  if (won == 1) {
    wins = static_cast<int16_t>(wins + 1);
  } else {
    wins = static_cast<int16_t>(wins - 1);
    if (wins < 0) wins = 0;
  }
  Players[seat].RaceWins[car - 1] = wins;
}

void ResetDragRaceModule() { Race = DragRaceState{}; }
