// The program's one pseudo-random generator.
#pragma once
#include <cstdint>

extern uint32_t RandSeed;
// seed := seed x 134775813 + 1 (mod 2^32); the result is the high half of seed x n.
uint16_t Random(uint16_t n);
// Seeds the generator from the clock (the script runner may fix the seed instead).
void Randomize();
