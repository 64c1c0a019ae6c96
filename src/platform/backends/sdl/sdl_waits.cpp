// The backend's waiting points: input polls, delays and tones pump events and present, never spin.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/backend.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/mouse_driver.h"
#include "platform/recording.h"

namespace {
// An idle poll blocks at most this long, longer while nothing at all happens; every event
// wakes it at once, and the game draws only right before a poll or a delay, which present.
constexpr int IdleWaitMs = 10, LongIdleWaitMs = 250;
constexpr int MaxWaitSliceMs = 20;   // a delay looks at signals at least this often
constexpr double MaxCarriedMs = 1.0; // lateness of one delay taken off the next one
bool VideoStarted = false;
int IdleWait = IdleWaitMs;
double LastDelayEnd = -1e9;
double LastDelayLate = 0;

uint64_t RecordClock = 0;

void AnswerCloseRequest() {
  if (!TakeCloseRequest()) return;
  RecordClose(RecordClock);
  OnCloseRequest();
}

// SDL falls back to drivers that show nothing (offscreen, dummy) when no display answers;
// those count as no display unless the user asked for them.
bool RealVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver) return false;
  if (wanted && SDL_strcasecmp(wanted, driver) == 0) return true;
  return SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0 &&
         SDL_strcasecmp(driver, "evdev") != 0;
}

void SleepMs(double ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// Blocks until an event arrives (it is delivered at once) or ms pass.
void WaitForEvent(int ms) {
  if (ms <= 0) return;
  if (!DisplayIsOpen())
    SleepMs(ms);
  else if (EventsWait(ms))
    EventsPump();
}
}  // namespace

bool BackendOpenDisplay() {
  if (DisplayIsOpen()) return true;
  if (!VideoStarted) {
    // The window's scale must not change the mouse speed.
    SDL_SetHint(SDL_HINT_MOUSE_RELATIVE_SCALING, "0");
    // No joystick subsystem: with one, SDL's event wait would poll.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return false;
    if (!RealVideoDriver()) {
      SDL_Quit();
      return false;
    }
    VideoStarted = true;
  }
  if (!DisplayOpen()) return false;
  ToneOpen();
  // At the default speeds and above the double-speed threshold one mickey moves the
  // pointer about one desktop pixel, as the desktop's own pointer does.
  MouseBaseRate = 0.5 / DisplayStartScale();
  return true;
}

// The picture stays in the window until the program ends.
void BackendCloseDisplay() {}

uint64_t RecordingClockMs() { return RecordClock; }

void BackendPollInput() {
  TRACE("poll");
  const uint64_t recorded = RecordedEvents();
  struct PollEnd {  // however the poll ends: one that took nothing lets a millisecond pass
    uint64_t recorded;
    ~PollEnd() {
      if (RecordedEvents() == recorded) ++RecordClock;
    }
  } pollEnd{recorded};
  AnswerCloseRequest();
  if (!DisplayIsOpen()) return SleepMs(IdleWaitMs);
  if (EventsStartPoll()) {
    // Input that waited for this poll: the game answers it before anything else happens.
    DisplayPresentIfDue();
    EventsPump();
    IdleWait = IdleWaitMs;
  } else if (DisplayPresentIfDue()) {
    EventsPump();
    IdleWait = IdleWaitMs;
  } else {
    // Nothing to show: sleep until an event, a due present or a little time passes.
    const int untilPresent = DisplayMsUntilPresent();
    if (EventsWait(untilPresent >= 0 ? std::min(untilPresent, IdleWait) : IdleWait)) {
      EventsPump();  // what queued up behind the first event, in order
      IdleWait = IdleWaitMs;
    } else {
      IdleWait = std::min(IdleWait * 2, LongIdleWaitMs);
      ToneIdle();
    }
  }
  AnswerCloseRequest();
}

void BackendDelay(uint32_t ms) {
  RecordClock += ms;
  const double start = ClockNowMs();
  // Successive pauses keep their sum: what one overslept is taken off the next.
  const double carried = start - LastDelayEnd < 2.0 ? std::min(LastDelayLate, MaxCarriedMs) : 0.0;
  const double target = start + ms - carried;
  for (;;) {
    if (DisplayIsOpen()) EventsPump();
    AnswerCloseRequest();
    DisplayPresentIfDue(target - ClockNowMs());
    const double remaining = target - ClockNowMs();
    if (remaining <= 0) break;
    if (remaining < 2.0) {
      SleepMs(remaining);
      continue;
    }
    int slice = std::min(static_cast<int>(remaining) - 1, MaxWaitSliceMs);
    const int untilPresent = DisplayMsUntilPresent();
    if (untilPresent >= 0) slice = std::clamp(untilPresent, 1, slice);
    WaitForEvent(slice);
  }
  LastDelayEnd = ClockNowMs();
  LastDelayLate = LastDelayEnd - target;
  IdleWait = IdleWaitMs;
}

// A tone is followed by the game's pause, which presents; here only a quick present fits.
constexpr double TonePresentBudgetMs = 1.0;

void BackendSound(uint16_t hz) {
  TRACE("tone %u", hz);
  ToneSet(hz);
  DisplayPresentIfDue(TonePresentBudgetMs);
}

void BackendNoSound() {
  TRACE("tone 0");
  ToneSet(0);
  DisplayPresentIfDue(TonePresentBudgetMs);
}

uint64_t BackendClockMs() { return static_cast<uint64_t>(ClockNowMs()); }

uint32_t BackendClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void BackendExit(int code) {
  std::fflush(stdout);
  ToneClose();
  DisplayClose();
  SDL_Quit();
  std::exit(code);
}
