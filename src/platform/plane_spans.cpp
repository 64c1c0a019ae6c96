// Fast writes into the video planes: row spans, columns, patterned blocks and row copies.
#include "platform/plane_spans.h"

#include <cstdlib>
#include <cstring>

namespace {
bool PixelPathFromEnvironment() {
  const char* value = std::getenv("ZARVOK_PIXEL_PATH");
  return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

inline uint32_t Merge(uint32_t old, uint32_t bits, uint32_t mask) { return (old & ~mask) | (bits & mask); }
inline uint8_t* RowAt(unsigned offset) { return VideoMemory[offset]; }
// Words from..to-1 of a run of video bytes all set to `value`, four at a time.
inline void FillWords(uint8_t* row, unsigned from, unsigned to, uint32_t value) {
  const uint32_t four[4] = {value, value, value, value};
  unsigned k = from;
  for (; k + 4 <= to; k += 4) std::memcpy(row + 4 * k, four, 16);
  for (; k < to; ++k) StoreWord(row, k, value);
}
}  // namespace

bool PixelPathOnly = PixelPathFromEnvironment();

constexpr InkTable MakeInkTable() {
  InkTable t{};
  for (uint16_t f = 0; f < 4; ++f)
    for (uint16_t c = 0; c < 16; ++c) t.ink[f][c] = MakeInk(c, static_cast<uint16_t>(f * 8));
  return t;
}
constinit const InkTable Inks = MakeInkTable();

void FillPatternBlock(uint16_t offset, unsigned rows, unsigned bytes, uint8_t firstMask,
                      uint8_t lastMask, const uint8_t pattern[8], unsigned firstPatternRow,
                      uint16_t colour) {
  if (bytes == 1) firstMask = lastMask = static_cast<uint8_t>(firstMask & lastMask);
  const uint32_t first = EveryPlane(firstMask), last = EveryPlane(lastMask);
  const uint32_t planes = InkOf(colour, 0).set;  // FFh in the colour's planes
  uint8_t* row = RowAt(offset);
  for (unsigned r = 0; r < rows; ++r, row += 4 * BytesPerRow) {
    const uint32_t value = EveryPlane(pattern[(firstPatternRow + r) & 7]) & planes;
    StoreWord(row, 0, Merge(LoadWord(row, 0), value, first));
    if (bytes == 1) continue;
    FillWords(row, 1, bytes - 1, value);
    StoreWord(row, bytes - 1, Merge(LoadWord(row, bytes - 1), value, last));
  }
}

void GatherRows(uint16_t offset, unsigned rows, unsigned shift, unsigned bytes, uint8_t lastMask,
                uint8_t* const planeRows[4]) {
  // Per byte lane: the pixels from `shift` on of word i, then the first ones of word i + 1.
  const uint32_t high = EveryPlane(static_cast<uint8_t>(0xFF << shift));
  const uint32_t lastPlanes = EveryPlane(lastMask);
  uint8_t* p0 = planeRows[0];
  uint8_t* p1 = planeRows[1];
  uint8_t* p2 = planeRows[2];
  uint8_t* p3 = planeRows[3];
  const uint8_t* row = RowAt(offset);
  for (unsigned r = 0; r < rows; ++r, row += 4 * BytesPerRow) {
    for (unsigned i = 0; i < bytes; ++i) {
      uint32_t out = LoadWord(row, i);
      if (shift != 0) out = ((out << shift) & high) | ((LoadWord(row, i + 1) >> (8 - shift)) & ~high);
      if (i + 1 == bytes) out &= lastPlanes;
      p0[i] = static_cast<uint8_t>(out);
      p1[i] = static_cast<uint8_t>(out >> 8);
      p2[i] = static_cast<uint8_t>(out >> 16);
      p3[i] = static_cast<uint8_t>(out >> 24);
    }
    p0 += bytes, p1 += bytes, p2 += bytes, p3 += bytes;
  }
}

void ScatterRows(uint16_t offset, unsigned rows, unsigned shift, unsigned bytes, uint8_t lastMask,
                 const uint8_t* const planeRows[4]) {
  const uint32_t lastPlanes = EveryPlane(lastMask);
  const unsigned back = 8 - shift;
  // Per byte lane: a picture byte's first pixels go `shift` to the right, its last ones into
  // the next screen byte.
  const uint32_t high = EveryPlane(static_cast<uint8_t>(0xFF >> shift));
  const uint8_t* p0 = planeRows[0];
  const uint8_t* p1 = planeRows[1];
  const uint8_t* p2 = planeRows[2];
  const uint8_t* p3 = planeRows[3];
  uint8_t* row = RowAt(offset);
  const auto put = [&](unsigned b, uint32_t value, uint32_t mask) {
    StoreWord(row, b, Merge(LoadWord(row, b), value, mask));
  };
  for (unsigned r = 0; r < rows; ++r, row += 4 * BytesPerRow) {
    const auto pictureWord = [&](unsigned i) {
      return static_cast<uint32_t>(p0[i]) | static_cast<uint32_t>(p1[i]) << 8 |
             static_cast<uint32_t>(p2[i]) << 16 | static_cast<uint32_t>(p3[i]) << 24;
    };
    if (shift == 0) {
      for (unsigned i = 0; i + 1 < bytes; ++i) StoreWord(row, i, pictureWord(i));
      put(bytes - 1, pictureWord(bytes - 1), lastPlanes);
    } else {
      // Byte 0 keeps its first `shift` pixels; the middle bytes are wholly the picture's.
      const uint32_t firstWord = pictureWord(0);
      const uint32_t firstMask = bytes == 1 ? lastPlanes : 0xFFFFFFFFu;
      put(0, (firstWord >> shift) & high, (firstMask >> shift) & high);
      uint32_t carry = (firstWord << back) & ~high;
      for (unsigned i = 1; i + 1 < bytes; ++i) {
        const uint32_t word = pictureWord(i);
        StoreWord(row, i, carry | ((word >> shift) & high));
        carry = (word << back) & ~high;
      }
      if (bytes > 1) {
        const uint32_t word = pictureWord(bytes - 1);
        put(bytes - 1, carry | ((word >> shift) & high), ~high | ((lastPlanes >> shift) & high));
        carry = (word << back) & ~high;
      }
      put(bytes, carry, (lastPlanes << back) & ~high);
    }
    p0 += bytes, p1 += bytes, p2 += bytes, p3 += bytes;
  }
}
