// The Hall of Fame screen: this game's winner, the five best winners, and main button 5.
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "records/high_scores.h"
#include "records/options_screen.h"
#include "records/player_file.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
// Main button 5, where the screen zooms out of and back into.
constexpr int16_t ButtonX1 = 13, ButtonY1 = 436, ButtonX2 = 47, ButtonY2 = 466;
// The table window, and also the large end of the zoom when the screen opens and closes.
constexpr int16_t TableX1 = 152, TableY1 = 182, TableX2 = 588, TableY2 = 298;

// Totals are right-aligned in two places: 3 is " 3", 12 is "12", 100 is "100".
std::string TotalText(int16_t total) {
  // The longest int16_t text, "-32768", takes seven bytes with its terminator.
  char text[8];
  std::snprintf(text, sizeof text, "%2d", static_cast<int>(total));
  return text;
}

void RaisedBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  DrawPanel(x1, y1, x2, y2, 15, 0, 0, SolidFill, 1, true);
}

void SunkenBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  DrawPanel(x1, y1, x2, y2, 15, 0, 0, SolidFill, 1, false);
}

// A flat light grey window, not movable.
void OpenGreyWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  PushWindow(static_cast<uint16_t>(x1), static_cast<uint16_t>(y1), static_cast<uint16_t>(x2),
             static_cast<uint16_t>(y2));
  // Relies on PushWindow leaving the new window in TopWindow, as ShowHallOfFame does for the
  // heading.
  SetWindowMovable(TopWindow, 0);
  DrawPanel(x1, y1, x2, y2, 7, 7, 7, SolidFill, 1, true);
}

void DrawHeading(WindowRecord* heading) {
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, HorizDir, 2);
  EmbossText(370, 61, 5, "HIGH SCORE");
  DrawIcon(313, 117, PillarIcon, 0);
  DrawIcon(414, 117, PillarIcon, 0);
  // Random(6) gives 0..5, so adding 1 makes a die face. The two dice move RandSeed on by two
  // steps, which shifts later random numbers when the seed is fixed.
  const uint8_t leftFace = static_cast<uint8_t>(Random(6) + 1);
  DrawDie(305, 80, leftFace, true);
  const uint8_t rightFace = static_cast<uint8_t>(Random(6) + 1);
  DrawDie(398, 80, rightFace, false);
  DrawIcon(358, 85, RaceCarIcon[3], 0);
  CurrentFont = Font14B;
  OutlinedText(371, 110, "Hall", 0, 14);
  OutlinedText(371, 125, "of", 0, 14);
  OutlinedText(371, 140, "Fame", 0, 14);
  CurrentFont = Font9A;
  RaisedBox(305, 155, 435, 173);
  OutlinedText(370, 164, "Click here to Continue", 0, 10);
  // These coordinates count from the window's corner at (302, 52): 302 + 3 = 305 and 52 + 103 =
  // 155, up to 435 and 173, exactly the box drawn above. Move one and the other must follow.
  AddClickArea(heading, 3, 103, 133, 121, 1, NullHandler, 0);
}

// Shows seat w as this game's winner and enters it into the list, ranked and saved.
void RecordWinner(uint8_t w) {
  for (int position = 1; position <= CandidatePosition; ++position)
    HighScoreTable[position].TotalWins = UnfilledWins;
  const PlayerRecord& seat = Players[w];
  CurrentFont = Font19;
  OutlinedText(370, 310, "This Game", 0, 3);
  OutlinedText(370, 330, "Winner", 0, 3);
  SetTextStyle(TriplexFont, HorizDir, 4);
  EmbossText(370, 360, 7, PlayerName(seat));
  RaisedBox(305, 401, 333, 425);
  DrawIcon(307, 408, RaceCarIcon[w], 0);
  CurrentFont = Font9B;
  RaisedBox(334, 401, 412, 425);
  OutlinedText(373, 413, "Total Wins", 0, 12);
  RaisedBox(413, 401, 435, 425);
  int16_t total = NotApplicableWins;
  if (DragRaceOption != 0) {
    total = 0;
    for (int car = 1; car <= CarsPerSeat; ++car)
      total = static_cast<int16_t>(total + seat.RaceWins[car - 1]);
    OutlinedText(424, 413, TotalText(total), 0, 14);
  } else {
    CurrentFont = Font9A;
    OutlinedText(424, 413, "N/A", 0, 14);
  }
  LoadHighScores();
  HighScoreEntry& candidate = HighScoreTable[CandidatePosition];
  const std::string name = PlayerName(seat);
  std::memset(candidate.Name, 0, sizeof candidate.Name);  // no stale bytes after the name
  candidate.Name[0] = static_cast<uint8_t>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i)
    candidate.Name[1 + i] = static_cast<uint8_t>(name[i]);
  candidate.TotalWins = total;
  candidate.Seat = w;
  candidate.Human = seat.Type == PlayerType::Human ? 1 : 0;
  candidate.Recorded = 1;
  RankHighScores();
  SaveHighScores();
  // The win is in the list now: the player file may no longer hold the game, or a start after
  // a close here (or at the options screen) would play it to the same end and record it again.
  const uint8_t playing = CurrentPlayer;
  CurrentPlayer = 0;
  SavePlayerFile();
  CurrentPlayer = playing;
}

void DrawTable() {
  CurrentFont = Font9B;
  OutlinedText(282, 189, "PLAYER NAME", 0, 11);
  OutlinedText(402, 189, "RACE WINS", 0, 11);
  OutlinedText(513, 189, "TYPE", 0, 11);
  for (int place = 1; place <= HighScorePlaces; ++place) {
    const HighScoreEntry& entry = HighScoreTable[place];
    const int16_t y = static_cast<int16_t>(206 + 20 * (place - 1));
    const bool filled = entry.Name[0] != 0;
    // A seat number from a foreign file that names no seat shows no car.
    if (filled && entry.Seat >= 1 && entry.Seat <= SeatCount)
      DrawIcon(180, static_cast<uint16_t>(y - 6), RaceCarIcon[entry.Seat], 0);
    SunkenBox(231, y - 7, 332, y + 8);
    if (filled) OutlinedText(282, y, EntryName(entry), 15, 0);
    SunkenBox(360, y - 7, 443, y + 8);
    if (filled) {
      OutlinedText(
          402, y, entry.TotalWins == NotApplicableWins ? "N/A" : TotalText(entry.TotalWins), 0, 14);
    }
    SunkenBox(471, y - 7, 554, y + 8);
    if (filled) OutlinedText(513, y, entry.Human != 0 ? "Human" : "Computer", 0, 12);
  }
}
}  // namespace

// Runs the whole screen and returns only after the click on the heading. With a valid Winner it
// also records the result and goes on to the options; otherwise it just shows the list. Winner
// ends at 0 after a recorded game, so opening the screen again does not enter the same win twice.
void ShowHallOfFame() {
  const uint8_t w = Winner >= 1 && Winner <= SeatCount ? Winner : 0;
  WaitButtonRelease();
  HideMouse();
  ZoomOpen(ButtonX1, ButtonY1, ButtonX2, ButtonY2, TableX1, TableY1, TableX2, TableY2);
  OpenGreyWindow(TableX1, TableY1, TableX2, TableY2);
  OpenGreyWindow(302, 299, 438, 428);
  OpenGreyWindow(302, 52, 438, 181);
  // The heading is opened last so that TopWindow is the window that gets the click area and is
  // polled below. The three windows stack without overlapping: y 52..181, 182..298 and 299..428.
  WindowRecord* heading = TopWindow;
  DrawHeading(heading);
  if (w != 0)
    RecordWinner(w);
  else
    LoadHighScores();
  DrawTable();

  // Puts the pointer inside the "Click here to Continue" box, ready to click.
  SetMousePos(431, 169);
  ShowMouse();
  while (PollClick(heading) == nullptr) {
  }
  Beep(500, 1);
  HideMouse();
  // One pop for each OpenGreyWindow above; the two counts must stay equal.
  PopWindow();
  PopWindow();
  PopWindow();

  // Tests the copy taken at the start. Winner itself is cleared last, after the options screen,
  // the panels and the player file are done.
  if (w != 0) {
    OptionsScreen();
    CurrentPlayer = 0;
    DrawPlayerPanels();
    SavePlayerFile();
    Winner = 0;
  }
  ZoomClose(ButtonX1, ButtonY1, ButtonX2, ButtonY2, TableX1, TableY1, TableX2, TableY2);
  EnableMainButtons(true);
  EnableClickArea(MainWindow, 1, 1);
  // Back onto main button 5, whose rectangle spans x 13..47 and y 436..466.
  SetMousePos(43, 462);
  ShowMouse();
}

uint16_t HallOfFameClick(WindowRecord*, ClickArea*) {
  ShowHallOfFame();
  return 1;
}
