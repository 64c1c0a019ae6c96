// Test support: player files built byte by byte, and the scripts that start and leave the game.
#pragma once
#include <cstdint>
#include <string>

// Offsets within a 198-byte seat record of the player file.
namespace PlayerFileOffset {
constexpr int Name = 0, NameBoxX = 10, NameBoxY = 12, TypeIconX = 14, TypeIconY = 16, Colour = 18,
              Type = 20, Reserved22 = 22, InRace = 24, CarRows = 25, LastDice = 65, DiceSum = 77,
              RaceWins = 79, Reserved87 = 87, Sound = 88, DragRace = 89, Delay = 90, MouseH = 91,
              MouseV = 92, MouseThreshold = 93, CurrentPlayer = 94, Reserved95 = 95;
}
constexpr int RecordBytes = 198;
constexpr int PlayerFileBytes = 4 * RecordBytes;

// The built-in seats with player 1 renamed (so that no welcome window opens), the settings
// of a fresh program (sound on, drag race on, delay 15, mouse speeds 50) and no game.
std::string PlainPlayerFile(const std::string& player1 = "Ann");

void PutByte(std::string& file, int seat, int offset, uint8_t value);
void PutInt16(std::string& file, int seat, int offset, int16_t value);
void PutName(std::string& file, int seat, const std::string& name);  // length byte and characters
uint8_t ByteAt(const std::string& file, int seat, int offset);
int16_t Int16At(const std::string& file, int seat, int offset);
// Car `car`'s position for seat `seat`: in record `car`, slot `seat` of its own car row.
void PutCarPosition(std::string& file, int car, int seat, int16_t position);
// Every car of every seat in its start: car k at position k.
void PutCarsAtTheirStarts(std::string& file);
// Bytes put after the records: any save drops them, so they tell whether one was made.
inline const std::string UnsavedTail = "not saved yet";

// Script pieces: start-up until the reset-or-continue choice is up, the two choices, the quit
// confirmed, the options screen's OK; the start-up to the idle main screen, and on to the quit.
// (Inline, so that they are ready for the globals of the test files that use them.)
inline const std::string UntilChoice = "wait 3000\n";
inline const std::string ChooseContinue = "click 478 286\nwait 2000\n";
inline const std::string ChooseReset = "click 262 286\nwait 2000\n";
inline const std::string ConfirmQuit = "click 69 446\nwait 2000\nclick 568 278\nwait 1000\n";
inline const std::string OptionsOk = "click 417 407\nwait 3000\n";
inline const std::string AtMainScreen = UntilChoice + ChooseContinue;
inline const std::string ContinueAndQuit = UntilChoice + ChooseContinue + ConfirmQuit;

// "" when the two files are equal, else where they first differ ("size 800, not 792" or
// "seat 2, byte 20: 7, not 2").
std::string FileDifference(const std::string& actual, const std::string& expected);
