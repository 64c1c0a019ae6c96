// The input recording: one script line per event, each written out at once.
#include "platform/recording.h"

#include <cstdio>

namespace {
// Null while nothing is recorded: Line then returns before it counts or writes, so the Record
// functions may be called at any time.
std::FILE* File = nullptr;
uint64_t LastEventMs = 0;
// Not set back by RecordingOpen, so the count runs on over several recordings.
uint64_t Events = 0;

void Line(uint64_t clockMs, const char* format, int a = 0, int b = 0) {
  if (File == nullptr) return;
  ++Events;
  // Events at 100, 100 and 130 ms give "wait 100", no wait, then "wait 30".
  if (clockMs > LastEventMs)
    std::fprintf(File, "wait %llu\n", static_cast<unsigned long long>(clockMs - LastEventMs));
  LastEventMs = clockMs;
  std::fprintf(File, format, a, b);
  std::fputc('\n', File);
  std::fflush(File);
}
}  // namespace

bool RecordingOpen(const char* path, uint32_t seed) {
  RecordingClose();
  File = std::fopen(path, "w");
  if (File == nullptr) return false;
  LastEventMs = 0;
  std::fprintf(File, "# seed %u\n", seed);
  std::fflush(File);
  return true;
}

bool RecordingActive() { return File != nullptr; }

void RecordMove(uint64_t clockMs, int x, int y) { Line(clockMs, "move %d %d", x, y); }

void RecordButtons(uint64_t clockMs, uint16_t before, uint16_t after) {
  // If both bits change, two lines are written, left button first, with no wait between them.
  const uint16_t changed = before ^ after;
  if (changed & 1) Line(clockMs, after & 1 ? "press" : "release");
  if (changed & 2) Line(clockMs, after & 2 ? "rpress" : "rrelease");
}

void RecordScanCode(uint64_t clockMs, uint8_t code, char typed) {
  // The cast keeps a character above 127 from being written as a negative number.
  if (typed != 0)
    Line(clockMs, "scancode %d %d", code, static_cast<unsigned char>(typed));
  else
    Line(clockMs, "scancode %d", code);
}

void RecordClose(uint64_t clockMs) { Line(clockMs, "close"); }

void RecordingClose() {
  if (File != nullptr) std::fclose(File);
  File = nullptr;
}

uint64_t RecordedEvents() { return Events; }
