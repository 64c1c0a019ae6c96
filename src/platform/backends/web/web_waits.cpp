// The backend's waiting points: input polls and delays sleep in the browser, never spin; the tone.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/backend.h"
#include "platform/backends/web/web_backend.h"

namespace {
// A poll that finds nothing sleeps until the page queues input, or at most a while: 1 ms
// after the game was busy (a poll in passing costs no more), twice as long after each poll
// that found nothing again, up to a second while the game waits for input.
constexpr double MinIdleSleepMs = 1, MaxIdleSleepMs = 1000;
constexpr double WaitingSleepMs = 16;  // from here on the game counts as waiting for input
// Pauses run towards deadlines: what the browser's timers oversleep (nested timers wait at
// least 4 ms) is taken off the next pause, when that pause follows within this margin.
constexpr double MaxCarriedMs = 250;
const double ProgramStartMs = emscripten_get_now();
double DelayDeadline = -1e9;
double IdleSleep = MinIdleSleepMs;

// The game's clock: right after a pause it is still the pause's deadline, so that the tones
// placed between pauses keep exactly the pauses' lengths.
double GameTimeMs() {
  const double now = ClockNowMs();
  return now - DelayDeadline <= MaxCarriedMs ? DelayDeadline : now;
}

// clang-format off
// Sleeps until the page queues new input or ms pass; waiting: the game has been waiting for
// input for a while with nothing left to show.
EM_ASYNC_JS(void, PageSleep, (double ms, int waiting), { await Module.zarvokSleep(ms, waiting); });
EM_JS(void, PageTone, (int hz, double atMs), { Module.zarvokTone(hz, atMs); });
EM_ASYNC_JS(void, PageEnd, (int code), { Module.zarvokEnd(code); await new Promise(() => {}); });
// clang-format on
}  // namespace

double ClockNowMs() { return emscripten_get_now() - ProgramStartMs; }

bool BackendOpenDisplay() {
  DisplayOpen();
  return true;
}

// The picture stays on the canvas.
void BackendCloseDisplay() {}

void BackendPollInput() {
  if (EventsDeliver()) {  // more may be queued: the next poll takes it at once
    IdleSleep = MinIdleSleepMs;
    return;
  }
  DisplayPresentIfDue();
  const double untilPresent = DisplayMsUntilPresent();
  const bool idle = untilPresent < 0 || untilPresent >= IdleSleep;
  PageSleep(idle ? IdleSleep : untilPresent, idle && IdleSleep >= WaitingSleepMs);
  IdleSleep = EventsDeliver() ? MinIdleSleepMs : std::min(IdleSleep * 2, MaxIdleSleepMs);
}

void BackendDelay(uint32_t ms) {
  const double start = ClockNowMs();
  const double target = (start - DelayDeadline <= MaxCarriedMs ? DelayDeadline : start) + ms;
  DelayDeadline = target;
  IdleSleep = MinIdleSleepMs;
  for (;;) {
    DisplayPresentIfDue();
    const double remaining = target - ClockNowMs();
    if (remaining <= 0) break;
    const double untilPresent = DisplayMsUntilPresent();
    PageSleep(untilPresent >= 0 && untilPresent < remaining ? untilPresent : remaining, false);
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
