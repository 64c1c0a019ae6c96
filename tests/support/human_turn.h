// Test support: a person's turn set up in the player file, the clicks that play it and what the
// screen shows of it.
#pragma once
#include <cstdint>
#include <string>

#include "support/script_run.h"

// Car `car` of seat `seat` as a saved player file has it.
int16_t CarPositionIn(const std::string& file, int car, int seat);

// Seat 1 (a person, "Ann") is to roll with one car on the track at position MovingCarStart, the
// other three home; seat 2 is played by the computer, seats 3 and 4 are Empty (with `landing`,
// seat 3 is a computer too, and opponents stand on every hole a roll can reach, so any move ends
// in a landing race).
constexpr int16_t MovingCarStart = 20;
std::string HumanToRoll(bool landing);
// HumanToRoll(false) with seats 1 and 2 swapped in type: seat 1, the computer's, is to play and
// seat 2 is a person. Only a foreign file holds such a game: the program saves only when a
// person is to act.
std::string ComputerToPlay();
// A seed that gives seat 1 a 4 as its first roll.
constexpr long long RollOfFour = 2;
// The die rolled for seat 1 and the pointer, put on the car's window, clicked.
inline const std::string RollAndPick = "clickhere\nwait 3000\nclickhere\n";

// "Pick the car" / "to move." in yellow in the message box: the car windows are open.
bool PickOffered(const Screen& s);
