// The window: page 0 of video memory through the VGA palette, scaled sharp or by whole numbers,
// presented when it changed.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/video.h"

namespace {
constexpr int PageBytes = BytesPerRow * ScreenHeight;  // one plane of page 0
constexpr int DecorationHeight = 40;                   // room left for a title bar

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Texture = nullptr;  // the screen, 640 x 480
// The screen enlarged by a whole number with nearest sampling, then scaled smoothly to the
// picture's size: every game pixel stays square and none is dropped.
SDL_Texture* Enlarged = nullptr;
int EnlargedScale = 0;
// ZARVOK_SLOW_PRESENT_MS=N, for measurements: every other present takes N ms longer, as with
// a software renderer whose cost varies.
double SlowPresentMs = 0;
bool SlowThisPresent = false;
uint8_t Shown[PageBytes][4];  // page 0 of the four planes as last presented
uint8_t Indexed[ScreenWidth * ScreenHeight];
uint32_t Argb[16];
bool Redraw = true;    // the window needs a present even without a change
bool Pending = false;  // a change waits for the next display refresh
double LastPresentMs = -1e9;
double RefreshMs = 1000.0 / 60.0;
double PresentCostMs = 0;  // how long the last present took
double PresentPeakMs = 0;  // the longest recent one
int StartScale = 1;
bool FullScreen = false;
SDL_Rect Picture = {0, 0, ScreenWidth, ScreenHeight};  // the screen in the output, in its pixels
SDL_Rect WindowedPlace;  // the window before full screen, when it is put back by hand
bool PlacedByHand = false;

constexpr Uint32 NoticeMs = 4000;  // how long the title tells of a failed screenshot
SDL_TimerID NoticeTimer = 0;
Uint32 NoticeOverEvent = 0;  // the display's own event type, registered at the first notice

Uint32 NoticeOver(Uint32, void*) {
  SDL_Event event{};
  event.type = NoticeOverEvent;
  SDL_PushEvent(&event);  // the title goes back on the main thread
  return 0;
}

void ShowNotice(const char* text) {
  if (!Window) return;
  SDL_SetWindowTitle(Window, text);
  if (NoticeOverEvent == 0) NoticeOverEvent = SDL_RegisterEvents(1);
  if (NoticeOverEvent == static_cast<Uint32>(-1)) return;  // no event to end it: it stays
  if (NoticeTimer) SDL_RemoveTimer(NoticeTimer);
  NoticeTimer = SDL_AddTimer(NoticeMs, NoticeOver, nullptr);
}

bool VideoChanged() { return std::memcmp(Shown, VideoMemory, sizeof Shown) != 0; }

void ReadRefreshRate() {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(Window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    RefreshMs = 1000.0 / mode.refresh_rate;
  else
    RefreshMs = 1000.0 / 60.0;
}

int LargestScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1;
    usable.w = mode.w;
    usable.h = mode.h;
  }
  return std::max(1,
                  std::min(usable.w / ScreenWidth, (usable.h - DecorationHeight) / ScreenHeight));
}

// The picture in the renderer's real output, centred: by default the largest 4:3 picture that
// fits, else the largest whole-number scale. Asked at every present, so that a size that
// changed behind the window system's events is right.
void PlacePicture() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(Renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    width = ScreenWidth;
    height = ScreenHeight;
  }
  int pictureW = 0, pictureH = 0;
  const int whole = std::min(width / ScreenWidth, height / ScreenHeight);
  if (SettingsWholeScale() && whole >= 1) {
    pictureW = ScreenWidth * whole;
    pictureH = ScreenHeight * whole;
  } else if (width * ScreenHeight <= height * ScreenWidth) {
    pictureW = width;
    pictureH = (width * ScreenHeight + ScreenWidth / 2) / ScreenWidth;
  } else {
    pictureH = height;
    pictureW = (height * ScreenWidth + ScreenHeight / 2) / ScreenHeight;
  }
  Picture = {(width - pictureW) / 2, (height - pictureH) / 2, pictureW, pictureH};
}

// The whole number the screen is enlarged by before the smooth scaling (0: the picture is a
// whole-number scale and is drawn with nearest sampling straight away).
int EnlargeScaleFor(const SDL_Rect& picture) {
  if (picture.w % ScreenWidth == 0 && picture.w / ScreenWidth * ScreenHeight == picture.h) return 0;
  return std::max(1, (picture.w + ScreenWidth - 1) / ScreenWidth);
}

// The texture the screen is enlarged into; false when the renderer has none.
bool MakeEnlarged(int scale) {
  if (Enlarged && EnlargedScale == scale) return true;
  if (Enlarged) SDL_DestroyTexture(Enlarged);
  Enlarged = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               ScreenWidth * scale, ScreenHeight * scale);
  EnlargedScale = Enlarged ? scale : 0;
  if (Enlarged) SDL_SetTextureScaleMode(Enlarged, SDL_ScaleModeLinear);
  return Enlarged != nullptr;
}

void DrawPicture() {
  const int scale = EnlargeScaleFor(Picture);
  if (scale > 0 && MakeEnlarged(scale) && SDL_SetRenderTarget(Renderer, Enlarged) == 0) {
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_SetRenderTarget(Renderer, nullptr);
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Enlarged, nullptr, &Picture);
    return;
  }
  SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
  SDL_RenderClear(Renderer);
  SDL_RenderCopy(Renderer, Texture, nullptr, &Picture);
}

// Never smaller than one whole screen. SDL may make a new window for a renderer, which loses
// the hint; it is set once the renderer exists. (Setting it again while full screen ends would
// resize the window to the full-screen size SDL still knows.)
void KeepMinimumSize() { SDL_SetWindowMinimumSize(Window, ScreenWidth, ScreenHeight); }

void Present() {
  const double start = ClockNowMs();
  std::memcpy(Shown, VideoMemory, sizeof Shown);
  VideoToIndexed(Indexed);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(Texture, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < ScreenHeight; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
      const uint8_t* in = Indexed + y * ScreenWidth;
      for (int x = 0; x < ScreenWidth; ++x) row[x] = Argb[in[x] & 15];
    }
    SDL_UnlockTexture(Texture);
  }
  PlacePicture();
  DrawPicture();
  SlowThisPresent = !SlowThisPresent;
  if (SlowPresentMs > 0 && SlowThisPresent) SDL_Delay(static_cast<Uint32>(SlowPresentMs));
  SDL_RenderPresent(Renderer);
  LastPresentMs = ClockNowMs();
  PresentCostMs = LastPresentMs - start;
  PresentPeakMs = std::max(PresentCostMs, PresentPeakMs * 0.95);
  Redraw = false;
  Pending = false;
  TRACE("present %.3f", PresentCostMs);
}
}  // namespace

bool DisplayOpen() {
  if (Window) return true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  StartScale = LargestScale();
  Window =
      SDL_CreateWindow("Zarvok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       ScreenWidth * StartScale, ScreenHeight * StartScale, SDL_WINDOW_RESIZABLE);
  if (!Window) return false;
  Renderer = SDL_CreateRenderer(Window, -1, 0);
  if (!Renderer) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
  if (Renderer)
    Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                ScreenWidth, ScreenHeight);
  if (!Texture) {
    DisplayClose();
    return false;
  }
  SDL_SetTextureScaleMode(Texture, SDL_ScaleModeNearest);
  if (const char* slow = SDL_getenv("ZARVOK_SLOW_PRESENT_MS")) SlowPresentMs = std::atof(slow);
  // Creating the renderer may have made a new window for its visual: the hint goes on now.
  KeepMinimumSize();
  for (int i = 0; i < 16; ++i)
    Argb[i] = 0xFF000000u | VgaPalette[i][0] << 16 | VgaPalette[i][1] << 8 | VgaPalette[i][2];
  ReadRefreshRate();
  Present();
  return true;
}

void DisplayClose() {
  if (Enlarged) SDL_DestroyTexture(Enlarged);
  Enlarged = nullptr;
  EnlargedScale = 0;
  if (Texture) SDL_DestroyTexture(Texture);
  if (Renderer) SDL_DestroyRenderer(Renderer);
  if (Window) SDL_DestroyWindow(Window);
  Texture = nullptr;
  Renderer = nullptr;
  Window = nullptr;
  FullScreen = false;
  PlacedByHand = false;
}

bool DisplayIsOpen() { return Window != nullptr; }

void DisplayEvent(const SDL_Event& event) {
  if (NoticeOverEvent == 0 || event.type != NoticeOverEvent) return;
  NoticeTimer = 0;
  if (Window) SDL_SetWindowTitle(Window, "Zarvok");
}
SDL_Window* DisplayWindow() { return Window; }
int DisplayStartScale() { return StartScale; }

bool DisplayPresentIfDue(double budgetMs) {
  if (!Window) return false;
  if (!Redraw && !VideoChanged()) {
    Pending = false;
    return false;
  }
  if (ClockNowMs() - LastPresentMs < RefreshMs || PresentCostMs + 0.5 > budgetMs) {
    Pending = true;
    return false;
  }
  Present();
  return true;
}

int DisplayMsUntilPresent() {
  if (!Window || !Pending) return -1;
  return std::max(0, static_cast<int>(std::ceil(LastPresentMs + RefreshMs - ClockNowMs())));
}

double DisplayPresentCostPeak() { return PresentPeakMs; }

void DisplayRedrawNeeded() {
  if (!Window) return;
  Redraw = true;
  ReadRefreshRate();
}

// Without a window manager that does full screen, the window is moved over the whole
// display (and back) by hand; SDL's own switch keeps its state in step.
void DisplayToggleFullScreen() {
  if (!Window) return;
  if (!FullScreen) {
    SDL_Rect display;
    const int index = std::max(0, SDL_GetWindowDisplayIndex(Window));
    const bool byHand =
        !WindowManagerDoesFullScreen(Window) && SDL_GetDisplayBounds(index, &display) == 0;
    SDL_GetWindowPosition(Window, &WindowedPlace.x, &WindowedPlace.y);
    SDL_GetWindowSize(Window, &WindowedPlace.w, &WindowedPlace.h);
    if (SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
      FullScreen = true;
      PlacedByHand = byHand;
      if (byHand) PlaceWindowByHand(Window, display);
    }
  } else if (SDL_SetWindowFullscreen(Window, 0) == 0) {
    FullScreen = false;
    if (PlacedByHand) {
      SDL_SetWindowSize(Window, WindowedPlace.w, WindowedPlace.h);
      SDL_SetWindowPosition(Window, WindowedPlace.x, WindowedPlace.y);
    }
    PlacedByHand = false;
  }
  Redraw = true;
}

void DisplayToggleWholeScale() {
  SettingsSetWholeScale(!SettingsWholeScale());
  Redraw = true;
}

void DisplayWindowPoint(int x, int y, int& windowX, int& windowY) {
  int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
  SDL_GetWindowSize(Window, &windowW, &windowH);
  if (!Renderer || SDL_GetRendererOutputSize(Renderer, &outputW, &outputH) != 0 || outputW <= 0 ||
      outputH <= 0) {
    outputW = windowW;
    outputH = windowH;
  }
  const double scale = static_cast<double>(Picture.w) / ScreenWidth;
  windowX = static_cast<int>((Picture.x + (x + 0.5) * scale) * windowW / std::max(1, outputW));
  windowY = static_cast<int>((Picture.y + (y + 0.5) * scale) * windowH / std::max(1, outputH));
}

bool DisplayIsFullScreen() { return FullScreen; }

void DisplayScreenshot() {
  char name[32];
  for (int number = 0; number < 1000; ++number) {
    std::snprintf(name, sizeof name, "zarvok%03d.png", number);
    if (access(name, F_OK) == 0) continue;
    VideoToIndexed(Indexed);
    bool taken = false;
    if (WriteNewIndexedPng(name, Indexed, taken)) return;
    if (taken) continue;  // made by someone else a moment ago
    break;
  }
  // Said where the player looks, for a moment, and where a terminal keeps it.
  std::fprintf(stderr, "zarvok: the screenshot could not be saved\n");
  ShowNotice("Zarvok - the screenshot could not be saved");
}
