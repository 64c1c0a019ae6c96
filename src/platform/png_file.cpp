// Screenshots: 640 x 480 colour numbers as 8-bit indexed PNG files with the VGA palette.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/video.h"

namespace {
// Writes the picture into the open file and closes it; false when any of it failed.
bool WritePngInto(std::FILE* file, const uint8_t* pixels) {
  // With no error callbacks given, libpng's default handler jumps back to the setjmp point below
  // on an error.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  // Must come before the first libpng call that can fail on the file. The jump skips destructors,
  // so keep objects that need one out of the code below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Sixteen entries, so pixel values must be 0..15 to have a colour.
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = VgaPalette[i][0];
    palette[i].green = VgaPalette[i][1];
    palette[i].blue = VgaPalette[i][2];
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < ScreenHeight; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels + y * ScreenWidth));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Flushing shows write errors still held in the buffer, such as a full disk. The fclose stands
  // first in the next condition so that it runs even when the flush failed.
  const bool flushed = std::fflush(file) == 0;
  return std::fclose(file) == 0 && flushed;
}
}  // namespace

bool WriteIndexedPng(const char* path, const uint8_t* pixels) {
  // Mode "wb" empties a file already at this path.
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  return WritePngInto(file, pixels);
}

bool WriteNewIndexedPng(const char* path, const uint8_t* pixels, bool& nameTaken) {
  nameTaken = false;
  const int fd = CreateNewFile(path, 0666);
  if (fd < 0) {
    // Tells a name in use from other failures, so the caller can choose another name; errno must
    // be read before any other call changes it.
    nameTaken = errno == EEXIST;
    return false;
  }
  // On success the stream owns fd and fclose closes it; on failure fd is still ours to close.
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    ::close(fd);
    std::remove(path);
    return false;
  }
  // WritePngInto has closed the file on every path, so only the name is left to remove.
  if (WritePngInto(file, pixels)) return true;
  std::remove(path);  // a picture cut short is no picture
  return false;
}

bool ReadIndexedPng(const char* path, uint8_t* pixels) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  // An error partway through the rows lands here, with the earlier rows already in pixels.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // Accepts only the layout the writers produce; anything else returns false with pixels
  // untouched.
  bool ok = png_get_image_width(png, info) == ScreenWidth &&
            png_get_image_height(png, info) == ScreenHeight &&
            png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
            png_get_bit_depth(png, info) == 8;
  // The caller's buffer must hold ScreenWidth * ScreenHeight bytes, one colour number each; the
  // file's palette is not compared with VgaPalette.
  if (ok)
    for (int y = 0; y < ScreenHeight; ++y) png_read_row(png, pixels + y * ScreenWidth, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return ok;
}
