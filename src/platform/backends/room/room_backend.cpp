// The room backend's waiting points: the room's clock, input polls, pauses, tones and the end.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/backends/room/room.h"
#include "platform/backends/room/room_wire.h"
#include "platform/recording.h"

// SIGTERM or SIGINT: the server closes the room as a window is closed (room_main.cpp).
extern volatile std::sig_atomic_t CloseSignalled;

namespace {
// A poll that finds nothing waits for input at most this long, twice as long after each
// poll that found nothing again, up to LongIdleWaitMs while nothing at all happens.
constexpr int IdleWaitMs = 1, LongIdleWaitMs = 250;
constexpr double MaxCarriedMs = 2.0;  // a pause that follows this closely keeps the deadline chain
const std::chrono::steady_clock::time_point ProgramStart = std::chrono::steady_clock::now();

// The room's clock runs as the script runner's virtual clock: a pause advances it by its
// length, a poll that finds nothing by one millisecond; so the recorded waits replay exactly.
uint64_t Clock = 0;
uint64_t PauseEndClock = ~uint64_t{0};  // the clock at the end of the last pause
int IdleWait = IdleWaitMs;
double LastDeadline = -1e9;
bool ToneOn = false;
uint16_t ToneHz = 0;

void SleepUntil(double realMs) {
  const double remaining = realMs - RealNowMs();
  if (remaining <= 0) return;
  timespec span;
  span.tv_sec = static_cast<time_t>(remaining / 1000);
  span.tv_nsec = static_cast<long>((remaining - span.tv_sec * 1000.0) * 1e6);
  nanosleep(&span, nullptr);  // a signal ends it early: the caller looks at its flag
}

void SendTone(uint16_t hz) {
  uint8_t data[10];
  data[0] = static_cast<uint8_t>(hz);
  data[1] = static_cast<uint8_t>(hz >> 8);
  for (int i = 0; i < 8; ++i) data[2 + i] = static_cast<uint8_t>(Clock >> (8 * i));
  LinkSend(room_wire::Tone, data, sizeof data);
}

void Close() {
  RecordClose(Clock);
  OnCloseRequest();
}

// A lost server is a closed window: nobody can ever play this run again.
bool CloseWanted() { return CloseSignalled || LinkLost(); }
}  // namespace

double RealNowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ProgramStart)
      .count();
}

bool BackendOpenDisplay() { return true; }
void BackendCloseDisplay() {}

void BackendPollInput() {
  LinkReceive();
  // A close is taken by a poll as the runner takes its `close`, but never at the very end of
  // a pause: the runner would answer it inside that pause.
  if (CloseWanted() && Clock != PauseEndClock) {
    CloseSignalled = 0;
    Close();
    return;
  }
  if (InputDeliverNext(Clock)) {
    ScreenInputTaken();
    IdleWait = IdleWaitMs;
    return;
  }
  ++Clock;                    // nothing due: a millisecond passes
  if (CloseWanted()) return;  // taken at the next poll
  ScreenPresentIfDue();
  const int untilPresent = ScreenMsUntilPresent();
  LinkWait(untilPresent >= 0 ? std::min(untilPresent, IdleWait) : IdleWait);
  IdleWait = std::min(IdleWait * 2, LongIdleWaitMs);
}

void BackendDelay(uint32_t ms) {
  const uint64_t start = Clock;
  const double now = RealNowMs();
  // Successive pauses keep their sum: what one overslept is taken off the next.
  const double deadline = (now - LastDeadline < MaxCarriedMs ? LastDeadline : now) + ms;
  LastDeadline = deadline;
  for (;;) {
    ScreenPresentIfDue();
    if (ms > 0 && CloseWanted()) {
      // Answered inside the pause, at the millisecond it came (never at its very start).
      const auto passed = static_cast<uint64_t>(std::max(0.0, RealNowMs() - now));
      Clock = start + std::clamp<uint64_t>(passed, 1, ms);
      CloseSignalled = 0;
      Close();
    }
    const double realNow = RealNowMs();
    if (realNow >= deadline) break;
    const int untilPresent = ScreenMsUntilPresent();
    SleepUntil(untilPresent >= 0 ? std::min(deadline, realNow + untilPresent) : deadline);
  }
  Clock = start + ms;
  PauseEndClock = Clock;
  IdleWait = IdleWaitMs;
}

void BackendSound(uint16_t hz) {
  if (ToneOn && ToneHz == hz) return;
  ToneOn = true;
  ToneHz = hz;
  SendTone(hz);
}

void BackendNoSound() {
  if (!ToneOn) return;
  ToneOn = false;
  SendTone(0);
}

uint64_t BackendClockMs() { return Clock; }

uint32_t BackendClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void BackendExit(int code) {
  std::fflush(stdout);
  ScreenPresentIfDue(true);
  if (ToneOn) SendTone(0);
  RecordingClose();
  std::exit(code);
}
