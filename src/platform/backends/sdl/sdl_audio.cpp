// The PC speaker: a square wave from SDL's audio thread, tone changes placed by their time on
// the game's clock.
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/backends/sdl/sdl_backend.h"

namespace {
struct ToneChange {
  double atMs;
  uint16_t hz;
};

constexpr int WantedRate = 48000;
constexpr int BufferFrames = 512;  // about 11 ms: low latency, few wakeups
constexpr float Volume = 0.2f;
constexpr double RampMs = 0.3;  // level ramp at on and off, against pops
constexpr uint32_t QueueSize = 1024;
// Without a tone or input for this long the device (and its thread) is let go.
constexpr double IdleReleaseMs = 3000;
// A tone is placed this much later on the stream at most: the longest recent present, so that
// a slow frame in the middle of a tone does not hold the tone longer.
constexpr double MaxLeadMs = 100;

SDL_AudioDeviceID Device = 0;
int Rate = WantedRate;
bool AudioStarted = false;
bool AudioWanted = false;  // a device opened once: it is opened again after idling
double LastActiveMs = 0;   // the last tone change or input

// One producer (the main thread), one consumer (the audio thread).
std::array<ToneChange, QueueSize> Queue;
std::atomic<uint32_t> QueueHead{0}, QueueTail{0};
std::atomic<bool> QueueOverflowed{false};
std::atomic<uint16_t> LatestHz{0};
uint16_t LastSetHz = 0;
double LeadMs = 0;  // chosen when a tone starts from silence, kept until it ends

// Audio thread state.
double Phase = 0;        // in cycles, 0 <= Phase < 1
float Level = 0;         // 0 silent .. 1 full
uint16_t ToneHz = 0;     // the tone switched on (0 = off)
uint16_t PlayingHz = 0;  // the frequency sounding, kept while the level ramps down
double AudioMs = -1e9;   // the main thread's time of the next sample
// Added to the changes' times: a change that came too late for its place sounds at once and
// moves the rest of its run of tones by as much, so that each keeps its length; back to 0 in
// silence.
double LateMs = 0;

// Smooths a step of the square wave at phase 0 (t in cycles, dt cycles per sample).
double StepCorrection(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

float SquareSample(double dt) {
  double value = Phase < 0.5 ? 1.0 : -1.0;
  value += StepCorrection(Phase, dt);
  value -= StepCorrection(std::fmod(Phase + 0.5, 1.0), dt);
  return static_cast<float>(value);
}

// The buffers follow the main thread's clock one buffer late, so that every tone change
// lands at its own sample and each tone keeps its length, however short.
void FillAudio(void*, Uint8* stream, int length) {
  float* out = reinterpret_cast<float*>(stream);
  const int frames = length / static_cast<int>(sizeof(float));
  const double now = ClockNowMs();
  const double frameMs = 1000.0 / Rate;
  const double bufferMs = frames * frameMs;
  // The audio timeline runs on the device's own pace; it is put back one buffer behind
  // the clock only when it left the window a device's jitter explains.
  if (AudioMs > now || AudioMs < now - 3 * bufferMs) AudioMs = now - bufferMs;
  const float rampStep = static_cast<float>(frameMs / RampMs);
  uint32_t tail = QueueTail.load(std::memory_order_relaxed);
  const uint32_t head = QueueHead.load(std::memory_order_acquire);
  for (int i = 0; i < frames; ++i) {
    const double at = AudioMs + i * frameMs;
    while (tail != head && Queue[tail % QueueSize].atMs + LateMs <= at) {
      const ToneChange& change = Queue[tail % QueueSize];
      if (change.atMs + LateMs < at - frameMs) LateMs = at - change.atMs;
      ToneHz = change.hz;
      ++tail;
    }
    if (tail == head && ToneHz == 0 && Level <= 0.0f) LateMs = 0;
    if (ToneHz) PlayingHz = ToneHz;
    const float target = ToneHz ? 1.0f : 0.0f;
    Level =
        Level < target ? std::min(target, Level + rampStep) : std::max(target, Level - rampStep);
    const double dt = static_cast<double>(PlayingHz) / Rate;
    if (Level <= 0.0f || dt >= 0.5) {
      out[i] = 0.0f;
      continue;
    }
    out[i] = Volume * Level * SquareSample(dt);
    Phase += dt;
    if (Phase >= 1.0) Phase -= 1.0;
  }
  AudioMs += bufferMs;
  QueueTail.store(tail, std::memory_order_release);
  if (tail == head && QueueOverflowed.exchange(false)) ToneHz = LatestHz.load();
}

// The audio thread is stopped: its state starts again from silence.
void ResetTimeline() {
  QueueTail.store(QueueHead.load());
  QueueOverflowed.store(false);
  Phase = 0;
  Level = 0;
  ToneHz = PlayingHz = 0;
  AudioMs = -1e9;
  LateMs = 0;
}

// The sound library's own complaints (ALSA writes a page of them to standard error when the
// machine has no sound card) stay off the terminal: its error handler is replaced, in the
// library SDL itself loads, when the library is there at all.
extern "C" void QuietSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibrary() {
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  // The library stays loaded: SDL uses the same one.
  auto setHandler =
      reinterpret_cast<int (*)(ErrorHandler)>(dlsym(library, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(QuietSoundLibraryError);
}

void SayNoSoundDevice() {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "zarvok: no sound device found, the game plays without sound\n");
}

bool OpenDevice() {
  ResetTimeline();
  SDL_AudioSpec want = {}, have = {};
  want.freq = WantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = BufferFrames;
  want.callback = FillAudio;
  const double start = ClockNowMs();
  Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!Device) return false;
  Rate = have.freq > 0 ? have.freq : WantedRate;
  SDL_PauseAudioDevice(Device, 0);
  LastActiveMs = ClockNowMs();
  TRACE("audio open %.3f", LastActiveMs - start);
  return true;
}

void CloseDevice() {
  SDL_CloseAudioDevice(Device);
  Device = 0;
  TRACE("audio close");
}
}  // namespace

void ToneOpen() {
  if (Device) return;
  if (!AudioStarted) {
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {  // no sound: the game keeps its pace
      SayNoSoundDevice();
      return;
    }
    AudioStarted = true;
  }
  AudioWanted = OpenDevice();
  if (!AudioWanted) SayNoSoundDevice();
}

void ToneClose() {
  if (Device) CloseDevice();
  AudioWanted = false;
}

void ToneIdle() {
  if (Device && LastSetHz == 0 && ClockNowMs() - LastActiveMs > IdleReleaseMs) CloseDevice();
}

void ToneWake() {
  LastActiveMs = ClockNowMs();
  // A device that does not open again leaves the game silent, at its pace.
  if (!Device && AudioWanted) AudioWanted = OpenDevice();
}

void ToneSet(uint16_t hz, double atMs) {
  if (hz == LastSetHz) return;
  if (!Device) ToneWake();
  if (!Device) return;
  LastActiveMs = ClockNowMs();
  if (LastSetHz == 0) LeadMs = std::clamp(DisplayPresentCostPeak(), 0.0, MaxLeadMs);
  LastSetHz = hz;
  LatestHz.store(hz);
  const uint32_t head = QueueHead.load(std::memory_order_relaxed);
  if (head - QueueTail.load(std::memory_order_acquire) >= QueueSize) {
    QueueOverflowed.store(true);
    return;
  }
  Queue[head % QueueSize] = ToneChange{atMs + LeadMs, hz};
  QueueHead.store(head + 1, std::memory_order_release);
  TRACE("placed %u %.3f", hz, atMs + LeadMs);
}
