// A recording of the input that reaches the program, as a script of zarvok-script.
#pragma once
#include <cstdint>

// The script goes to path, starting with the line "# seed N" (the random seed the program
// runs with, for zarvok-script --seed N). Each event is written with the time that passed
// since the event before ("wait MS"), in the program's clock: a pause counts its length, an
// input poll that found nothing one millisecond, as on the script runner's virtual clock.
// False when the file cannot be written (nothing is recorded then).
bool RecordingOpen(const char* path, uint32_t seed);
bool RecordingActive();
void RecordMove(uint64_t clockMs, int x, int y);
// One button's change: buttons before and after differ in bit 0 (left) or bit 1 (right).
void RecordButtons(uint64_t clockMs, uint16_t before, uint16_t after);
void RecordScanCode(uint64_t clockMs, uint8_t code, char typed);
void RecordClose(uint64_t clockMs);
void RecordingClose();
// Events recorded so far (a backend tells by it whether a poll took input).
uint64_t RecordedEvents();
