// zarvok-draw-bench: the drawing primitives and the whole main screen, on the fast paths and
// on the general path (argument 1), with Google Benchmark.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/main_screen.h"
#include "assets/fonts.h"
#include "assets/icons.h"
#include "game/game_state.h"
#include "platform/backends/headless/headless.h"
#include "platform/graph.h"
#include "platform/plane_spans.h"
#include "ui/bitmap_text.h"
#include "ui/direct_draw.h"
#include "ui/drawing_shortcuts.h"
#include "ui/planar_image.h"
#include "ui/windows.h"

namespace {
// Graphics mode on, and the path the benchmark's argument chooses (0 fast, 1 general).
void Prepare(const benchmark::State& state) {
  // Google Benchmark may call a benchmark function several times while it settles the iteration
  // count, so the display, fonts and game state are set up only on the first call and shared by
  // all later ones.
  static bool open = false;
  if (!open) {
    Headless.displayAvailable = true;
    int driver = VGA, mode = VGAHi;
    InitGraph(driver, mode, "");
    InitFonts();
    ResetGameState();
    open = true;
  }
  // Both switches are set anew on each call because Finish clears them. The write mode is reset
  // too, so a benchmark does not depend on what ran before it.
  PixelPathOnly = state.range(0) != 0;
  DrawAsOriginal = PixelPathOnly;
  WriteFunction = WriteReplace;
}

void Finish(benchmark::State& state, int shapes) {
  // Counts shapes, not passes: 1000 iterations of 80 lines report 80000 items, which makes rates
  // comparable between benchmarks.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * shapes);
  PixelPathOnly = false;
  DrawAsOriginal = false;
}

// 80 shapes at x offsets 0..7 within a byte.
void HorizontalLines(benchmark::State& state) {
  Prepare(state);
  // For i = 9 this draws from x 101 to x 304 on row 19 in colour 9, so both line ends keep
  // changing their place within a byte.
  for (auto _ : state)
    for (uint16_t i = 0; i < 80; ++i) FastLine(100 + i % 8, 10 + i, 300 + i % 5, 10 + i, i & 15);
  Finish(state, 80);
}

void ShortLines(benchmark::State& state) {  // the five-pixel segments of the race counters
  Prepare(state);
  for (auto _ : state)
    for (uint16_t i = 0; i < 80; ++i) {
      // Both ends are drawn, so 200 to 204 is five pixels. Each pass adds a second, vertical line,
      // hence 160 shapes for 80 passes.
      FastLine(200 + i, 100, 204 + i, 100, 14);
      FastLine(200 + i, 102, 200 + i, 105, 1);
    }
  Finish(state, 160);
}

void VerticalLines(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state)
    for (uint16_t i = 0; i < 80; ++i) FastLine(100 + i, 20, 100 + i, 220, i & 15);
  Finish(state, 80);
}

void SlantedLines(benchmark::State& state) {
  Prepare(state);
  // The rise grows from 100 to 179 rows over 200 columns, so the slope varies but stays below 45
  // degrees.
  for (auto _ : state)
    for (uint16_t i = 0; i < 80; ++i) FastLine(100, 20 + i, 300, 120 + 2 * i, i & 15);
  Finish(state, 80);
}

void XorFrames(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state)
    for (uint16_t i = 0; i < 20; ++i) XorFrame(10 + i, 10 + i, 400 - i, 300 - i, 7);
  Finish(state, 20);
}

void SolidBars(benchmark::State& state) {  // the size of a race car's lane patch
  Prepare(state);
  SetFillStyle(SolidFill, 7);
  for (auto _ : state)
    for (int i = 0; i < 80; ++i) Bar(150 + i, 100 + i, 176 + i, 113 + i);
  Finish(state, 80);
}

void PatternedScreens(benchmark::State& state) {  // the desktop
  Prepare(state);
  SetFillStyle(XHatchFill, 3);
  for (auto _ : state) Bar(0, 0, 639, 479);
  Finish(state, 1);
}

void RaceCars(benchmark::State& state) {
  Prepare(state);
  // Icon and row change together: i = 6 draws icon 3 at x 156, y 140. The index starts at 1, so
  // element 0 is not used.
  for (auto _ : state)
    for (uint16_t i = 0; i < 80; ++i)
      DrawIcon(150 + i, 100 + (i % 4) * 20, RaceCarIcon[1 + i % 4], 0);
  Finish(state, 80);
}

void Texts(benchmark::State& state) {
  Prepare(state);
  CurrentFont = Font14A;
  SetColor(15);
  SetTextJustify(LeftText, TopText);
  for (auto _ : state)
    for (int i = 0; i < 20; ++i) DrawText(103 + i, 50 + 10 * i, "Racers to starting line!");
  Finish(state, 20);
}

// A window's background saved and put back, byte-aligned or not.
void WindowBackgrounds(benchmark::State& state) {
  Prepare(state);
  // 152 is a multiple of 8, while 155 starts three pixels into a byte. The buffer is sized for 437
  // by 117 pixels, corners included, and allocated before the timed loop.
  const uint16_t x = state.range(1) ? 152 : 155;
  std::vector<uint8_t> image(PlanarImageBytes(437, 117));
  for (auto _ : state) {
    SaveScreenImage(x, 182, x + 436, 298, image.data());
    RestoreScreenImage(x, 182, image.data());
  }
  Finish(state, 1);
}

void MainScreens(benchmark::State& state) {
  Prepare(state);
  for (auto _ : state) {
    // The windows are popped inside the loop, since otherwise they would pile up from one
    // iteration to the next. Their removal is therefore part of the measured time.
    DrawMainScreen();
    while (TopWindow) PopWindow();
  }
  Finish(state, 1);
}
}  // namespace

BENCHMARK(HorizontalLines)->Arg(0)->Arg(1);
BENCHMARK(ShortLines)->Arg(0)->Arg(1);
BENCHMARK(VerticalLines)->Arg(0)->Arg(1);
BENCHMARK(SlantedLines)->Arg(0)->Arg(1);
BENCHMARK(XorFrames)->Arg(0)->Arg(1);
BENCHMARK(SolidBars)->Arg(0)->Arg(1);
BENCHMARK(PatternedScreens)->Arg(0)->Arg(1);
BENCHMARK(RaceCars)->Arg(0)->Arg(1);
BENCHMARK(Texts)->Arg(0)->Arg(1);
// The first number picks the path and the second the alignment, because WindowBackgrounds also
// reads range(1).
BENCHMARK(WindowBackgrounds)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0});
BENCHMARK(MainScreens)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
