// The timing trace (ZARVOK_TRACE=FILE) and the fixed random seed (ZARVOK_SEED=N) for measurements.
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/random.h"
#include "platform/recording.h"

std::FILE* TraceFile = nullptr;

void TraceOpen() {
  const char* path = std::getenv("ZARVOK_TRACE");
  if (!path || !*path) return;
  TraceFile = std::fopen(path, "w");
  if (!TraceFile) {
    std::fprintf(stderr, "zarvok: cannot write the trace %s\n", path);
    return;
  }
  // A line at a time, so that a measuring script can follow the run.
  std::setvbuf(TraceFile, nullptr, _IOLBF, 0);
  // The wall clock at the monotonic clock's zero, to line the trace up with outside clocks.
  const double epochMs =
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::fprintf(TraceFile, "start %.3f %.3f\n", ClockNowMs(), epochMs - ClockNowMs());
}

void TraceWrite(const char* format, ...) {
  std::fprintf(TraceFile, "%.3f ", ClockNowMs());
  va_list args;
  va_start(args, format);
  std::vfprintf(TraceFile, format, args);
  va_end(args);
  std::fputc('\n', TraceFile);
}

void SeedFromEnvironment() {
  const char* text = std::getenv("ZARVOK_SEED");
  if (!text || !*text) return;
  if (!FixSeed(text))
    std::fprintf(stderr, "zarvok: ZARVOK_SEED needs a number from 0 to 4294967295\n");
}

void RecordFromEnvironment() {
  const char* path = std::getenv("ZARVOK_RECORD");
  if (!path || !*path) return;
  if (!FixedSeed) {
    RandSeed = BackendClockSeed();
    FixedSeed = true;  // the recording names the seed the game runs with
  }
  if (!RecordingOpen(path, RandSeed))
    std::fprintf(stderr, "zarvok: cannot write the recording %s\n", path);
}
