// The canvas: page 0 of video memory through the VGA palette, put there when it changed.
#include <emscripten.h>

#include <cstring>

#include "platform/backends/web/web_backend.h"
#include "platform/video.h"

namespace {
constexpr int PageBytes = BytesPerRow * ScreenHeight;  // page 0 of one plane
constexpr double RefreshMs = 1000.0 / 60.0;

bool Open = false;
uint8_t Shown[PageBytes][4];  // page 0 of the four planes as last put on the canvas
uint8_t Indexed[ScreenWidth * ScreenHeight];
double LastPresentMs = -1e9;
bool Pending = false;

bool VideoChanged() { return std::memcmp(Shown, VideoMemory, sizeof Shown) != 0; }

// clang-format off
EM_JS(void, PutOnCanvas, (const uint8_t* pixels, const uint8_t* palette), {
  Module.zarvokShow(HEAPU8.subarray(pixels, pixels + 640 * 480),
                    HEAPU8.subarray(palette, palette + 48));
});
// clang-format on

void Present() {
  std::memcpy(Shown, VideoMemory, sizeof Shown);
  VideoToIndexed(Indexed);
  PutOnCanvas(Indexed, &VgaPalette[0][0]);
  LastPresentMs = ClockNowMs();
  Pending = false;
}
}  // namespace

void DisplayOpen() {
  if (Open) return;
  Open = true;
  Present();
}

bool DisplayIsOpen() { return Open; }

bool DisplayPresentIfDue(bool now) {
  if (!Open) return false;
  if (!VideoChanged()) {
    Pending = false;
    return false;
  }
  if (!now && ClockNowMs() - LastPresentMs < RefreshMs) {
    Pending = true;
    return false;
  }
  Present();
  return true;
}

double DisplayMsUntilPresent() {
  if (!Open || !Pending) return -1;
  const double wait = LastPresentMs + RefreshMs - ClockNowMs();
  return wait > 0 ? wait : 0;
}
