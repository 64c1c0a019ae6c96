// The room backend's own modules: the link to the server, the screen, the input queue.
#pragma once
#include <cstddef>
#include <cstdint>

// room_link.cpp: the socket to the server (fd 3).
// Sends one frame (kind byte and data), blocking until it is written; a lost server is
// remembered (LinkLost) and nothing more is sent.
void LinkSend(uint8_t kind, const uint8_t* data, std::size_t size);
// Reads what the server sent, without waiting; input events go to the queue.
void LinkReceive();
// Waits until the server sends something or ms pass (or a signal arrives).
void LinkWait(int ms);
bool LinkLost();

// room_screen.cpp: page 0 of video memory to the server when it changed.
// Sends the screen when it changed and a display refresh passed since the last time, or at
// once when now is true or input reached the game since then; true when it sent.
bool ScreenPresentIfDue(bool now = false);
// Milliseconds until a pending present may happen; -1 when none is pending.
int ScreenMsUntilPresent();
void ScreenInputTaken();  // input reached the game: its answer is shown without delay

// room_input.cpp: the page's events, as one machine event per input poll.
// Takes the input events of one Input frame (n x 16 bytes).
void InputQueueEvents(const uint8_t* data, std::size_t size);
// Delivers the next queued machine event (a move, one button's change, one scan code) and
// records it at clockMs; false when none is queued.
bool InputDeliverNext(uint64_t clockMs);

// room_backend.cpp: the monotonic clock, in milliseconds since the start.
double RealNowMs();
