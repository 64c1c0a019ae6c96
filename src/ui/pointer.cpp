// The software pointer: its 16 x 16 picture painted straight into the video planes over a
// saved band of 16 rows x 3 bytes x 4 planes.
#include <cstdint>

#include "platform/plane_spans.h"
#include "platform/video.h"
#include "ui/input.h"

namespace {
constexpr int PointerRows = 16;
constexpr int BandBytes = 3;  // 16 pixels shifted by up to 7 span three bytes

// What lies under the drawn pointer.
struct PointerState {
  uint8_t PointerSave[4][PointerRows][BandBytes] = {};
  uint16_t PointerSaveAt = 0;  // the video offset of the band's first byte
  uint32_t PointerSaveWords[PointerRows][BandBytes] = {};  // the same, all four planes at once
  bool PointerSavedAsWords = false;
};
PointerState Pointer;

// Offsets are 16-bit words: a band that starts near the right edge simply continues in
// the bytes that follow, which are the left end of the next pixel rows.
uint16_t BandOffset(uint16_t start, int row, int column) {
  return static_cast<uint16_t>(start + row * BytesPerRow + column);
}

// The pointer's black and white pixels in byte `column` of band row `row`, its left edge
// `shift` pixels into the band (24-bit rows, bit 23 the band's leftmost pixel).
struct BandBits {
  uint8_t black, white;
};
BandBits PointerBits(int row, int column, int shift) {
  const uint32_t black =
      static_cast<uint32_t>(static_cast<uint16_t>(~PointerShape[row])) << 8 >> shift;
  const uint32_t white = static_cast<uint32_t>(PointerShape[PointerRows + row]) << 8 >> shift;
  const int bitsFrom = 16 - 8 * column;
  return {static_cast<uint8_t>(black >> bitsFrom), static_cast<uint8_t>(white >> bitsFrom)};
}

// The fast path: the band saved and painted a byte of all four planes at a time.
void DrawPointerWords(uint16_t start, int shift) {
  for (int row = 0; row < PointerRows; ++row)
    for (int column = 0; column < BandBytes; ++column)
      Pointer.PointerSaveWords[row][column] = VideoWord(BandOffset(start, row, column));
  const uint32_t colour = MakeInk(PointerColour, 0).set;
  for (int row = 0; row < PointerRows; ++row) {
    for (int column = 0; column < BandBytes; ++column) {
      const BandBits bits = PointerBits(row, column, shift);
      if (!bits.black && !bits.white) continue;
      const uint32_t blackBits = EveryPlane(bits.black), whiteBits = EveryPlane(bits.white);
      const uint16_t offset = BandOffset(start, row, column);
      SetVideoWord(offset, (VideoWord(offset) & ~blackBits & ~whiteBits) | (whiteBits & colour));
    }
  }
}
}  // namespace

void DrawPointerImage(uint16_t x, uint16_t y) {
  // Drawing over a picture already on the screen would save the picture itself.
  if (PointerDrawn) ErasePointerImage();
  // Page 0 is the page the program shows, so its offset is 0.
  const uint16_t start = static_cast<uint16_t>(y * BytesPerRow + x / 8);
  Pointer.PointerSaveAt = start;
  Pointer.PointerSavedAsWords = !PixelPathOnly;
  if (Pointer.PointerSavedAsWords) {
    PointerDrawn = 1;
    DrawPointerWords(start, x % 8);
    return;
  }
  for (int plane = 0; plane < 4; ++plane)
    for (int row = 0; row < PointerRows; ++row)
      for (int column = 0; column < BandBytes; ++column)
        Pointer.PointerSave[plane][row][column] = VideoByte(plane, BandOffset(start, row, column));
  PointerDrawn = 1;

  const int shift = x % 8;
  for (int row = 0; row < PointerRows; ++row) {
    for (int column = 0; column < BandBytes; ++column) {
      const auto [blackBits, whiteBits] = PointerBits(row, column, shift);
      if (!blackBits && !whiteBits) continue;
      const uint16_t offset = BandOffset(start, row, column);
      for (int plane = 0; plane < 4; ++plane) {
        uint8_t& byte = VideoByte(plane, offset);
        byte = static_cast<uint8_t>(byte & ~blackBits);
        if ((PointerColour >> plane) & 1)
          byte = static_cast<uint8_t>(byte | whiteBits);
        else
          byte = static_cast<uint8_t>(byte & ~whiteBits);
      }
    }
  }
}

void ErasePointerImage() {
  if (!PointerDrawn) return;
  PointerDrawn = 0;
  if (Pointer.PointerSavedAsWords) {
    for (int row = 0; row < PointerRows; ++row)
      for (int column = 0; column < BandBytes; ++column)
        SetVideoWord(BandOffset(Pointer.PointerSaveAt, row, column),
                     Pointer.PointerSaveWords[row][column]);
    return;
  }
  for (int plane = 0; plane < 4; ++plane)
    for (int row = 0; row < PointerRows; ++row)
      for (int column = 0; column < BandBytes; ++column)
        VideoByte(plane, BandOffset(Pointer.PointerSaveAt, row, column)) =
            Pointer.PointerSave[plane][row][column];
}

void MovePointerImage(uint16_t x, uint16_t y) {
  if (!PointerDrawn) return;
  ErasePointerImage();
  DrawPointerImage(x, y);
}

void ResetPointerModule() { Pointer = PointerState{}; }
