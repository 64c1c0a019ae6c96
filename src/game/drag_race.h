// The drag race screen ("VADOZU DIRO"): the opening race and the landing races.
#pragma once
#include <cstdint>
#include <string>

constexpr uint8_t OpeningRace = 0;
constexpr uint8_t LandingRace = 1;

void DragRace(uint8_t kind, uint8_t opponentSeat, uint8_t opponentCar);
void AdjustRaceWins(uint8_t seat, uint8_t car, uint8_t won);
void DrawSevenSegment(int16_t x, int16_t y, const std::string& text);
