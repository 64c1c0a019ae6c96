// The backend's waiting points: input polls and delays sleep in the browser, never spin; the tone.
#include <emscripten.h>

#include <chrono>
#include <cstdio>

#include "platform/backend.h"
#include "platform/backends/web/web_backend.h"

namespace {
// An idle poll sleeps until the page queues input; this bound only keeps a lost wake-up short.
constexpr double IdleSleepMs = 1000;
// Pauses run towards deadlines: what the browser's timers oversleep (nested timers wait at
// least 4 ms) is taken off the next pause, when that pause follows within this margin.
constexpr double MaxCarriedMs = 50;
const double ProgramStartMs = emscripten_get_now();
double DelayDeadline = -1e9;

// The game's clock: right after a pause it is still the pause's deadline, so that the tones
// placed between pauses keep exactly the pauses' lengths.
double GameTimeMs() {
  const double now = ClockNowMs();
  return now - DelayDeadline <= MaxCarriedMs ? DelayDeadline : now;
}

// clang-format off
EM_ASYNC_JS(void, PageSleep, (double ms), { await Module.zarvokSleep(ms); });
EM_JS(void, PageTone, (int hz, double atMs), { Module.zarvokTone(hz, atMs); });
EM_ASYNC_JS(void, PageEnd, (int code), { Module.zarvokEnd(code); await new Promise(() => {}); });
// clang-format on
}  // namespace

double ClockNowMs() { return emscripten_get_now() - ProgramStartMs; }

void SleepUntilInput(double ms) { PageSleep(ms); }

bool BackendOpenDisplay() {
  DisplayOpen();
  return true;
}

// The picture stays on the canvas.
void BackendCloseDisplay() {}

void BackendPollInput() {
  if (EventsDeliver()) return;  // more may be queued: the next poll takes it at once
  DisplayPresentIfDue();
  const double untilPresent = DisplayMsUntilPresent();
  SleepUntilInput(untilPresent >= 0 ? untilPresent : IdleSleepMs);
  EventsDeliver();
}

void BackendDelay(uint32_t ms) {
  const double start = ClockNowMs();
  const double target = (start - DelayDeadline <= MaxCarriedMs ? DelayDeadline : start) + ms;
  DelayDeadline = target;
  for (;;) {
    DisplayPresentIfDue();
    const double remaining = target - ClockNowMs();
    if (remaining <= 0) break;
    const double untilPresent = DisplayMsUntilPresent();
    SleepUntilInput(untilPresent >= 0 && untilPresent < remaining ? untilPresent : remaining);
    EventsDeliver(false);  // a button change waits for the next poll
  }
}

void BackendSound(uint16_t hz) { PageTone(hz, ProgramStartMs + GameTimeMs()); }

void BackendNoSound() { PageTone(0, ProgramStartMs + GameTimeMs()); }

uint64_t BackendClockMs() { return static_cast<uint64_t>(ClockNowMs()); }

uint32_t BackendClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void BackendExit(int code) {
  std::fflush(stdout);
  DisplayPresentIfDue(true);
  PageEnd(code);
  __builtin_unreachable();
}
