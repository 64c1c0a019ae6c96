// What each backend (SDL2 for the game, headless for tests) provides to the platform layer.
#pragma once
#include <cstdint>

// Opens the display for 640 x 480 16 colours; false when there is none.
bool BackendOpenDisplay();
// Leaves graphics mode (the window stays until the program ends, or closes).
void BackendCloseDisplay();
// One input poll: delivers pending input (scan codes to vector 09h, mouse events to the
// driver) and, when nothing is due, lets a little time pass without burning the processor.
void BackendPollInput();
// Waits ms milliseconds; the game's own pauses.
void BackendDelay(uint32_t ms);
void BackendSound(uint16_t hz);
void BackendNoSound();
// Milliseconds since the start (virtual in the headless backend).
uint64_t BackendClockMs();
// A value from the clock for the random seed.
uint32_t BackendClockSeed();
// The last step of every end of the program, after the exit procedures ran.
[[noreturn]] void BackendExit(int code);

// A request from outside to end the program (window closed, SIGINT, SIGTERM). Backends call
// it from an input poll or a delay. The game replaces it: at the idle main screen it ends
// the program as a confirmed quit does (saving), elsewhere through the exit procedures only.
using CloseRequestProc = void (*)();
extern CloseRequestProc OnCloseRequest;
void DefaultCloseRequest();  // Halt(1)

// The seat the game says is to play (1..4; 0 for none: before a game, between games) and the
// four seats as the player file holds them: kind 1 Human, 2 Computer, 3 Empty, and the name.
// A backend that shares one game among several people (the room) sets OnSeatToPlay to hear
// it; the others leave it empty and the call does nothing.
struct PlatformSeat {
  int kind;
  char name[10];  // at most 9 characters and a terminating zero
};
using SeatToPlayProc = void (*)(int seat, const PlatformSeat seats[4]);
extern SeatToPlayProc OnSeatToPlay;
void PlatformSeatToPlay(int seat, const PlatformSeat seats[4]);

// When true (set by the script runner's --seed), Randomize leaves RandSeed as it is.
extern bool FixedSeed;

// The machine as the program finds it at its start: the BIOS keyboard handler on vector
// 09h, a bare return on 1Bh, the mouse driver on 33h (when installed). Backends call it
// before ZarvokMain.
void PlatformStartup(bool mouseDriverInstalled);
