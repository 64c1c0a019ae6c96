// The drag race screen ("VADOZU DIRO"): the opening race and the landing races.
#pragma once
#include <cstdint>
#include <string>

constexpr uint8_t OpeningRace = 0;
constexpr uint8_t LandingRace = 1;

void DragRace(uint8_t kind, uint8_t opponentSeat, uint8_t opponentCar);
void AdjustRaceWins(uint8_t seat, uint8_t car, uint8_t won);
// The race screen's distances, kind and opponent back to their values at program load.
void ResetDragRaceModule();
// The text's characters in cells of SevenSegmentCell pixels from x on; every cell's segments are
// all drawn, lit or not, so a cell's pixels depend on its character alone.
constexpr int16_t SevenSegmentCell = 9;
void DrawSevenSegment(int16_t x, int16_t y, const std::string& text);
