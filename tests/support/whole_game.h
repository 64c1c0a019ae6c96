// Test support for whole games played through the script runner: player files with chosen seats,
// the scripts that play them, the saved game read back, and the tone log read as game sounds.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/script_run.h"

// The seats and settings a scripted game starts from. `seats` holds one letter per seat 1..4:
// H Human, C Computer, E Empty. Player 1 is called "Ann", so no welcome window opens.
struct GameSetup {
  std::string seats = "CCCC";
  bool dragRace = true;
  uint8_t delay = 1;
  bool sound = true;
};
std::string GamePlayerFile(const GameSetup& setup);

// From the start (CONTINUE) to the first click on the die, which starts a new game; then `clicks`
// clicks each where the program has put the pointer. The program puts it on the OK of every race
// and of the FREERIDE window, on the highest-numbered movable car, on the option it offers first
// in the corner and middle windows, on the die after a move, and on "Click here to Continue" in
// the Hall of Fame; clicks left over at the options screen after a game fall beside its buttons.
// So these clicks play every human seat, always with the highest-numbered car.
std::string PlayingScript(int clicks);
// A whole game: PlayingScript, then the options screen's OK and the window closed at the idle main
// screen, which saves the player file.
std::string WholeGameScript(int clicks);

// Seat 1 (played by the computer, like seat 2; seats 3 and 4 Empty) is to move and needs only
// the one right roll to bring its last car home. Drag races off (they would wait for OK) and
// the shortest pauses, so the game ends soon after the die is clicked.
std::string NearlyWonGame();
// The die clicked once, and the game played by the computer to its end and the Hall of Fame.
inline const std::string PlayToTheEnd = AtMainScreen + "clickhere\nwait 600000\n";
// Past the Hall of Fame and the options screen that follows it, back at the main screen.
inline const std::string LeaveTheEnd = "click 370 164\nwait 3000\n" + OptionsOk;

// One seat of a saved player file.
struct SavedSeat {
  int16_t type = 0;
  int16_t cars[5] = {};  // [1..4]: the positions of the seat's cars
  int16_t lastDice[6] = {};
  int16_t diceSum = 0;
  int16_t raceWins[5] = {};  // [1..4]
  uint8_t inRace = 0;
};
struct SavedGame {
  uint8_t currentPlayer = 0;
  SavedSeat seats[5];        // [1..4]
  int16_t moveKind[5] = {};  // [1..4]: what the current player's cars could do with the last roll
};
SavedGame ReadSavedGame(const std::string& bytes);

// True when position p of seat s and position q of seat t are the same board hole.
bool SameHole(int p, int s, int q, int t);
// Every car stands in its own starting hole (numbered like the car) or on a board position, and
// no two cars share a hole.
testing::AssertionResult CarsStandRight(const SavedGame& game);

// The game's sounds as the tone log shows them, with DelayFactor `delay`.
struct Throw {
  uint64_t start, end;
  unsigned hz;
};
struct Roll {
  Throw throws[6];        // 8000 and 10000 Hz in turn
  std::size_t firstTone;  // index of its first tone in the log
};
struct ClickTone {
  uint64_t start, end;  // the 110 Hz tone's start, the 165 Hz tone's end
  std::size_t firstTone;
};
// The rolls of the die: six throws alternating 8000 and 10000 Hz.
std::vector<Roll> RollsIn(const std::vector<Tone>& tones);
// The clicks of a moving car and of a race round: 110 Hz then at once 165 Hz.
std::vector<ClickTone> ClicksIn(const std::vector<Tone>& tones);
// The races: runs of clicks that follow each other after exactly 2 x `delay` ms (race rounds);
// a tie starts a new run. Each run is given by the indexes of its first and last click.
struct ClickRun {
  std::size_t first, last;
};
std::vector<ClickRun> RaceRunsIn(const std::vector<ClickTone>& clicks, unsigned delay);
// The number of times a sweep rises from 200 Hz in steps of 11 x `delay` (a landing car lost).
int SweepsIn(const std::vector<Tone>& tones, unsigned delay);
// The number of times `first` Hz is followed at once by `second` Hz (a car sent back).
int PairsIn(const std::vector<Tone>& tones, unsigned first, unsigned second, uint64_t from,
            uint64_t to);
