// Video memory planes, pixel access for tools and backends, and the VGA palette.
#include "platform/video.h"

#include <cstring>

// Holds the planes as one array of four-byte groups and translates between that layout and colour
// numbers. The pixel functions and VideoToIndexed find a byte at y * BytesPerRow + x / 8, so page
// 0 takes up the first 38400 offsets, while VideoClear zeroes all 65536.
alignas(64) uint8_t VideoMemory[VideoPlaneBytes][4];

const uint8_t VgaPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// For x = 10, y = 2 the offset is 2 * 80 + 1 = 161 and the bit is 80h >> 2 = 20h; if planes 0 and
// 2 have it set, the colour is 1 + 4 = 5.
int VideoPixel(int x, int y) {
  const uint16_t offset = static_cast<uint16_t>(y * BytesPerRow + x / 8);
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (VideoByte(plane, offset) & bit) colour |= 1 << plane;
  return colour;
}

void VideoSetPixel(int x, int y, int colour) {
  const uint16_t offset = static_cast<uint16_t>(y * BytesPerRow + x / 8);
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
  for (int plane = 0; plane < 4; ++plane) {
    // Clearing matters as much as setting, or bits of the old colour would mix in. Colour bits
    // above 3 play no part: 17 draws as 1.
    if (colour & (1 << plane))
      VideoByte(plane, offset) |= bit;
    else
      VideoByte(plane, offset) &= static_cast<uint8_t>(~bit);
  }
}

void VideoToIndexed(uint8_t* pixels) {
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int xb = 0; xb < BytesPerRow; ++xb) {
      const int offset = y * BytesPerRow + xb;
      const uint8_t p0 = VideoMemory[offset][0], p1 = VideoMemory[offset][1];
      const uint8_t p2 = VideoMemory[offset][2], p3 = VideoMemory[offset][3];
      uint8_t* out = pixels + y * ScreenWidth + xb * 8;
      for (int bit = 0; bit < 8; ++bit) {
        const int shift = 7 - bit;
        out[bit] = static_cast<uint8_t>(((p0 >> shift) & 1) | (((p1 >> shift) & 1) << 1) |
                                        (((p2 >> shift) & 1) << 2) | (((p3 >> shift) & 1) << 3));
      }
    }
  }
}

void VideoClear() { std::memset(VideoMemory, 0, sizeof VideoMemory); }
