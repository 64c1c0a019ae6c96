// Video memory: the four bit planes of the 640 x 480 16-colour VGA mode, and the VGA palette.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "plane k is byte k of a video word");

// One 64 KiB segment per plane; every offset is a 16-bit word, so an address wraps around
// inside its plane as a real-mode offset does and no drawing can reach outside the planes.
// Page 0 starts at offset 0, 80 bytes per pixel row, bit 7 of a byte is its leftmost pixel,
// bit k of a pixel's colour lives in plane k.
constexpr int VideoPlaneBytes = 65536;
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int BytesPerRow = 80;

// The four planes are kept side by side: VideoMemory[offset][k] is the byte at `offset` of
// plane k, so that the same byte of all four planes is one 32-bit word (plane k in bits
// 8k..8k+7), which the fast drawing paths write at once.
alignas(64) extern uint8_t VideoMemory[VideoPlaneBytes][4];

inline uint8_t& VideoByte(int plane, uint16_t offset) { return VideoMemory[offset][plane & 3]; }
inline uint32_t VideoWord(uint16_t offset) {
  uint32_t word;
  std::memcpy(&word, VideoMemory[offset], 4);
  return word;
}
inline void SetVideoWord(uint16_t offset, uint32_t word) {
  std::memcpy(VideoMemory[offset], &word, 4);
}

// The colour of one pixel of page 0 (0..15); x 0..639, y 0..479.
int VideoPixel(int x, int y);
// Sets one pixel of page 0 (replace); used by tests and tools, not by the game's drawing.
void VideoSetPixel(int x, int y, int colour);
// Page 0 as 640 x 480 colour numbers, row by row.
void VideoToIndexed(uint8_t* pixels);
// All planes to 0 (black screen).
void VideoClear();

// The standard 16-colour VGA palette, red, green, blue.
extern const uint8_t VgaPalette[16][3];

// Writes 640 x 480 colour numbers as an 8-bit indexed PNG with the VGA palette; false on failure.
bool WriteIndexedPng(const char* path, const uint8_t* pixels);
// The same as a file that did not exist (nothing under that name is used: nameTaken is then
// set); a picture that cannot be written whole leaves no file.
bool WriteNewIndexedPng(const char* path, const uint8_t* pixels, bool& nameTaken);
// Reads such a PNG back into 640 x 480 colour numbers; false when it is not one.
bool ReadIndexedPng(const char* path, uint8_t* pixels);
