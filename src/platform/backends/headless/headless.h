// The headless backend: a virtual millisecond clock, scripted input and a tone log.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/headless/script.h"

struct ToneRecord {
  uint64_t startMs;
  uint16_t hz;
  uint64_t endMs;
};

struct HeadlessSettings {
  bool displayAvailable = true;
  std::string tonesFile;  // empty: no tone log written
  bool keepTones = true;  // false: only the tone sounding now is kept (nobody reads the log)
  std::string framesDir;  // not empty: the screen is written there before every pause
};

extern HeadlessSettings Headless;

// Starts a session: the clock at 0, these events (ending with End) still to come.
void HeadlessStart(std::vector<ScriptEvent> events);
uint64_t HeadlessClock();
const std::vector<ToneRecord>& HeadlessTones();
// Called when the script is used up and the program asks for input again; the default
// ends the process with exit code 0 (nothing is saved). Tests may replace it.
using ScriptEndProc = void (*)();
extern ScriptEndProc OnScriptEnd;
// Adds events after those still to come (a test's input robot may call it from OnScriptEnd:
// the program then goes on with them at its next poll).
void HeadlessAppendEvents(const std::vector<ScriptEvent>& events);
// A watchdog for programs that stop asking for input: the longest stretch of virtual time
// between two input polls since the previous call (or since HeadlessStart), then reset.
uint64_t HeadlessTakeLongestPollGap();
// Writes the tone log (if a file was named) with the tone still sounding closed now.
void HeadlessWriteTones();
