// The high-score file "zarvok.hgh" and the Hall of Fame screen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/game_state.h"

struct WindowRecord;
struct ClickArea;

// One place of the list, 16 bytes, laid out as in the file (little-endian).
//   Name[0] is the length (0..9), Name[1..9] the characters; length 0 = an empty entry.
struct HighScoreEntry {
  uint8_t Name[1 + NameCapacity];
  int16_t TotalWins;  // the winner's race wins; NotApplicableWins, or UnfilledWins
  uint16_t Seat;      // the winning seat 1..4: the car shown in the row
  uint8_t Human;      // 1 = a human won, 0 = the computer
  uint8_t Recorded;   // 1 in every entry made for a winner; never read
};
constexpr std::size_t HighScoreEntrySize = 16;
static_assert(sizeof(HighScoreEntry) == HighScoreEntrySize);
static_assert(offsetof(HighScoreEntry, TotalWins) == 10);
static_assert(offsetof(HighScoreEntry, Seat) == 12);
static_assert(offsetof(HighScoreEntry, Human) == 14);
static_assert(offsetof(HighScoreEntry, Recorded) == 15);

constexpr int16_t NotApplicableWins = -5;  // won with the "DRAG RACE" option off: "N/A"
constexpr int16_t UnfilledWins = -10;      // a place the file did not fill
constexpr int HighScorePlaces = 5;         // positions 1..5: the list, best first
constexpr int CandidatePosition = 6;       // this game's winner before ranking
constexpr const char* HighScoreFileName = "zarvok.hgh";

// Positions 1..6 ([0] unused); all zero at program start (five empty entries).
extern HighScoreEntry HighScoreTable[1 + CandidatePosition];

// The entry's 16 bytes in the file and back.
void EntryToBytes(const HighScoreEntry& entry, uint8_t bytes[HighScoreEntrySize]);
void EntryFromBytes(HighScoreEntry& entry, const uint8_t bytes[HighScoreEntrySize]);
// The stored name as text (a length above 9 is read as 9).
std::string EntryName(const HighScoreEntry& entry);

// Reads the file into positions 1..5; a file that cannot be opened leaves them unchanged,
// a file shorter than five records ends the program with run-time error 100.
void LoadHighScores();
// Writes positions 1..5; nothing when the file cannot be created; error 101 on a failed write.
void SaveHighScores();
// Orders positions 1..6 by TotalWins and keeps the best five in positions 1..5.
void RankHighScores();
// The Hall of Fame screen; with Winner set, that winner is recorded first and the options
// screen follows.
void ShowHallOfFame();
// Main button 5.
uint16_t HallOfFameClick(WindowRecord* window, ClickArea* area);
