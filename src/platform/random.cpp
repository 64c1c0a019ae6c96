// The program's one pseudo-random generator: a 32-bit linear congruential sequence.
#include "platform/random.h"

#include <cstdlib>

#include "platform/backend.h"

uint32_t RandSeed = 0;

uint16_t Random(uint16_t n) {
  RandSeed = RandSeed * 134775813u + 1u;
  // The 64-bit product keeps what 32 bits would lose, and its upper half lies in 0..n-1 (0 when n
  // is 0): with RandSeed at 0x80000000 and n at 6 the result is 3.
  return static_cast<uint16_t>((static_cast<uint64_t>(RandSeed) * n) >> 32);
}

void Randomize() {
  if (!FixedSeed) RandSeed = BackendClockSeed();
}

bool FixSeed(const char* text) {
  char* end = nullptr;
  const unsigned long long seed = std::strtoull(text, &end, 10);
  if (!*text || *end != '\0' || seed > 0xFFFFFFFFull) return false;
  RandSeed = static_cast<uint32_t>(seed);
  FixedSeed = true;
  return true;
}
