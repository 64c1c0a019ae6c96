// Test support: the main screen in a fresh headless machine, with seats, cars and the die
// set directly by the test, and helpers to read the board and the tone log.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/game_state.h"
#include "platform/backends/headless/headless.h"

struct PlacedCar {
  int seat, car;
  int16_t position;
};

// Graphics, the input module, the main screen. Every seat Human, every car in its start,
// the "DRAG RACE" option off, sound on, DelayFactor 15, seat 1 to play.
void OpenGameTable();
void CloseGameTable();

void SetSeatTypes(std::initializer_list<PlayerType> types);  // seats 1..4
// Every car back in its start, then these cars placed; the MoveKind slots cleared.
void PlaceCars(std::initializer_list<PlacedCar> cars);

// The position of seat `to` that is the same hole as position p of seat `from` (0 if none).
int16_t PositionOn(int16_t p, int from, int to);

// A seed from which the next roll of the die (after `before`) ends on `value`.
uint32_t SeedForRoll(uint8_t value, uint8_t before);

// The tones started at or after `since`, as their frequencies.
std::vector<unsigned> TonesSince(uint64_t since);
