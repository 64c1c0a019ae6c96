// The fuzzing backend: a virtual clock, silence and no input; a program still waiting for input
// after a few polls, and the end of the program, are thrown back to the fuzz target.
#include "fuzz_session.h"
#include "platform/backend.h"

namespace {
// Enough for a screen to take its first look at the buttons (a release it waits for comes at
// once) before it settles down to wait for a click.
constexpr int PollsBeforeGivingUp = 50;
uint64_t Clock = 0;
int PollsLeft = PollsBeforeGivingUp;
}  // namespace

void RefillInputPolls() { PollsLeft = PollsBeforeGivingUp; }

bool BackendOpenDisplay() { return true; }
void BackendCloseDisplay() {}
void BackendPollInput() {
  if (PollsLeft-- <= 0) throw InputWanted{};
  ++Clock;  // nothing comes: a millisecond passes
}
void BackendDelay(uint32_t ms) { Clock += ms; }
void BackendSound(uint16_t) {}
void BackendNoSound() {}
uint64_t BackendClockMs() { return Clock; }
uint32_t BackendClockSeed() { return 1; }
void BackendExit(int code) { throw ProgramEnd{code}; }
