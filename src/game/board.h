// The board geometry: every seat's positions as screen points, and the search for the car on a
// hole.
#pragma once
#include <array>
#include <cstdint>

#include "game/game_state.h"

// A hole as six decimal digits "xxxyyy" (x then y, leading zeros) and the terminating NUL.
// Two positions of different seats are the same hole exactly when their entries are equal strings.
using HoleEntry = std::array<char, 7>;

constexpr int BoardRows = 73;  // positions 1..73

// BoardTable[p][s]: the entry of position p (1..73) as seen by seat s (1..4).
// Row 0 and column 0 are not used and hold empty strings.
using BoardTableType = std::array<std::array<HoleEntry, 1 + SeatCount>, 1 + BoardRows>;
extern const BoardTableType BoardTable;

// The entry of position p of seat s; "" (no hole) when p or s is out of range.
const char* BoardEntry(int position, int seat);
// The entry of the hole where car `car` of seat `seat` stands now (from CarPositions).
const char* CarEntry(int seat, int car);

// A hole's screen point.
struct HolePoint {
  int16_t X;
  int16_t Y;
};
// x from characters 1..3 of the entry, y from characters 4..6; (0, 0) for anything but six digits.
HolePoint ParseHole(const char* entry);

// The car found on a hole; Seat 0 (and Car 0) when none.
struct Occupant {
  uint8_t Seat;
  uint8_t Car;
};
// Goes through seats 1..4 and, within each, cars 1..4, comparing the entry of the car's position
// in its own seat's column with `entry`; the last match is the occupant. Every seat takes part,
// Empty ones included, and the caller decides what a match of its own seat or car means.
Occupant FindOccupant(const char* entry);
