// The headless backend: virtual time, one scripted input event per poll, tone log, shots.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"

HeadlessSettings Headless;

namespace {
uint64_t Clock = 0;
uint64_t LastTaken = 0;  // when the previous event was taken
std::vector<ScriptEvent> Events;
std::size_t NextEvent = 0;
std::vector<ToneRecord> Tones;
bool ToneOn = false;
uint64_t LastPoll = 0;    // when the program last asked for input
uint64_t LongestGap = 0;  // the longest time between two polls, for the watchdog
unsigned FramesWritten = 0;

void EndTone() {
  if (!ToneOn) return;
  Tones.back().endMs = Clock;
  ToneOn = false;
}

void DefaultScriptEnd() { BackendExit(0); }

void TakeShot(const std::string& file) {
  static uint8_t pixels[ScreenWidth * ScreenHeight];
  VideoToIndexed(pixels);
  if (!WriteIndexedPng(file.c_str(), pixels))
    std::fprintf(stderr, "zarvok-script: cannot write %s\n", file.c_str());
}

// The screen as the pause about to begin shows it, as the next numbered frame.
void TakeFrame() {
  char name[16];
  std::snprintf(name, sizeof name, "/%05u.png", FramesWritten++);
  TakeShot(Headless.framesDir + name);
}
}  // namespace

ScriptEndProc OnScriptEnd = DefaultScriptEnd;

void HeadlessStart(std::vector<ScriptEvent> events) {
  Clock = 0;
  LastTaken = 0;
  Events = std::move(events);
  if (Events.empty() || Events.back().kind != ScriptEventKind::End) Events.push_back(ScriptEvent{});
  NextEvent = 0;
  Tones.clear();
  ToneOn = false;
  LastPoll = 0;
  LongestGap = 0;
  FramesWritten = 0;
}

uint64_t HeadlessClock() { return Clock; }

uint64_t HeadlessTakeLongestPollGap() {
  const uint64_t gap = LongestGap;
  LongestGap = 0;
  return gap;
}

void HeadlessAppendEvents(const std::vector<ScriptEvent>& events) {
  Events.insert(Events.end(), events.begin(), events.end());
}
const std::vector<ToneRecord>& HeadlessTones() { return Tones; }

void HeadlessWriteTones() {
  EndTone();
  if (Headless.tonesFile.empty()) return;
  std::FILE* file = std::fopen(Headless.tonesFile.c_str(), "w");
  if (!file) return;
  for (const ToneRecord& tone : Tones)
    std::fprintf(file, "%llu %u %llu\n", static_cast<unsigned long long>(tone.startMs), tone.hz,
                 static_cast<unsigned long long>(tone.endMs));
  std::fclose(file);
}

bool BackendOpenDisplay() { return Headless.displayAvailable; }
void BackendCloseDisplay() {}

void BackendPollInput() {
  if (Clock - LastPoll > LongestGap) LongestGap = Clock - LastPoll;
  LastPoll = Clock;
  for (;;) {
    if (NextEvent >= Events.size()) {
      OnScriptEnd();
      return;
    }
    const ScriptEvent& event = Events[NextEvent];
    if (Clock < LastTaken + event.delayMs) {
      ++Clock;  // nothing due: a millisecond passes
      return;
    }
    ++NextEvent;
    LastTaken = Clock;
    switch (event.kind) {
      case ScriptEventKind::Shot:
        TakeShot(event.file);
        continue;  // a shot is not an input event: the poll goes on
      case ScriptEventKind::End:
        OnScriptEnd();
        return;
      case ScriptEventKind::Move:
        MouseDriverMoveTo(event.x, event.y);
        return;
      case ScriptEventKind::Buttons:
        MouseDriverSetButtons(event.buttons);
        return;
      case ScriptEventKind::ScanCode:
        DeliverScanCode(event.code, static_cast<char>(event.typed));
        return;
      case ScriptEventKind::Close:
        OnCloseRequest();
        return;
    }
  }
}

void BackendDelay(uint32_t ms) {
  if (!Headless.framesDir.empty()) TakeFrame();
  const uint64_t end = Clock + ms;
  // A close request is answered also in the middle of a pause, as the game's window answers
  // one (during a move, a race round); other input waits for the next poll.
  if (NextEvent < Events.size() && Events[NextEvent].kind == ScriptEventKind::Close) {
    const uint64_t due = LastTaken + Events[NextEvent].delayMs;
    if (due <= end) {
      if (due > Clock) Clock = due;
      ++NextEvent;
      LastTaken = Clock;
      OnCloseRequest();
    }
  }
  Clock = end;
}

void BackendSound(uint16_t hz) {
  if (ToneOn && Tones.back().hz == hz) return;
  EndTone();
  if (!Headless.keepTones) Tones.clear();
  Tones.push_back(ToneRecord{Clock, hz, Clock});
  ToneOn = true;
}

void BackendNoSound() { EndTone(); }

uint64_t BackendClockMs() { return Clock; }

uint32_t BackendClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void BackendExit(int code) {
  HeadlessWriteTones();
  std::fflush(stdout);
  std::exit(code);
}
