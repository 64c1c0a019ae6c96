// make_icon: draws the application icon from the game's own pictures, a die showing six above
// the red race car, scaled up with whole pixels, as an RGBA PNG of SIZE x SIZE.
// Usage: make_icon OUT.png SIZE   (SIZE a multiple of 32)
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/icon_format.h"
#include "assets/icons.h"
#include "platform/video.h"

namespace {
constexpr int BaseSide = 32;  // the layout below, in picture pixels

struct Placed {
  IconImage icon;
  int x, y;  // top-left corner on the 32 x 32 layout
};

struct Canvas {
  int side = 0;
  std::vector<uint8_t> rgba;  // side * side * 4, all transparent at first
};

void Paint(Canvas& canvas, const Placed& placed, int scale) {
  const IconPixels pixels = DecodeIcon(placed.icon, 0);
  for (int y = 1; y <= pixels.height; ++y)
    for (int x = 1; x <= pixels.width; ++x) {
      const int colour = pixels.At(x, y);
      if (colour == IconTransparent) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) {
          const int cx = (placed.x + x - 1) * scale + dx, cy = (placed.y + y - 1) * scale + dy;
          if (cx < 0 || cy < 0 || cx >= canvas.side || cy >= canvas.side) continue;
          uint8_t* p = &canvas.rgba[(static_cast<std::size_t>(cy) * canvas.side + cx) * 4];
          p[0] = VgaPalette[colour][0];
          p[1] = VgaPalette[colour][1];
          p[2] = VgaPalette[colour][2];
          p[3] = 255;
        }
    }
}

bool WriteRgbaPng(const char* path, const Canvas& canvas) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, canvas.side, canvas.side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.side; ++y)
    png_write_row(
        png, const_cast<png_bytep>(&canvas.rgba[static_cast<std::size_t>(y) * canvas.side * 4]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  const int side = argc == 3 ? std::atoi(argv[2]) : 0;
  if (side < BaseSide || side % BaseSide != 0) {
    std::fprintf(stderr, "usage: make_icon OUT.png SIZE (SIZE a multiple of %d)\n", BaseSide);
    return 2;
  }
  const int scale = side / BaseSide;
  Canvas canvas;
  canvas.side = side;
  canvas.rgba.assign(static_cast<std::size_t>(side) * side * 4, 0);
  // The 10 x 10 die centred at the top, the 25 x 12 car below it.
  Paint(canvas, {SmallDieIcons[6], 11, 3}, scale);
  Paint(canvas, {RaceCarIcon[1], 3, 16}, scale);
  if (!WriteRgbaPng(argv[1], canvas)) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
