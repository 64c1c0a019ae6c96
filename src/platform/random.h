// The program's one pseudo-random generator.
#pragma once
#include <cstdint>

extern uint32_t RandSeed;
// seed := seed x 134775813 + 1 (mod 2^32); the result is the high half of seed x n.
uint16_t Random(uint16_t n);
// Seeds the generator from the clock (the script runner may fix the seed instead).
void Randomize();
// Fixes the seed to TEXT, a decimal number from 0 to 4294967295 (--seed N, ZARVOK_SEED=N):
// RandSeed takes it and Randomize leaves it. False, with nothing changed, for any other text.
bool FixSeed(const char* text);
