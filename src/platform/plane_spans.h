// Fast writes into the video planes: whole-byte row spans, columns, patterned blocks and row
// copies, all four planes of a byte at once, as the hardware does with its latches.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/video.h"

// What the environment variable ZARVOK_PIXEL_PATH asks for, so that one build can compare the
// ways of drawing: `which` is "writes" (the general write path) or "parts" (every drawing made
// as the original made it); the value "writes" or "parts" asks for that one alone, unset, empty
// or "0" for neither, any other value for both.
bool PixelPathAsked(const char* which);

// When true every drawing routine goes the general way, a byte and a plane at a time through
// the emulated write path, instead of the fast paths below; both give the same bytes. It starts
// as PixelPathAsked("writes"); tests may change it.
extern bool PixelPathOnly;

// What writing one colour does to each plane under one of the graphics controller's write
// functions (data-rotate register: 00h replace, 08h AND, 10h OR, 18h XOR; any other value
// replaces), as video words (plane k in bits 8k..8k+7). For the pixels of a mask M repeated in
// every plane's byte: new = ((old & ~(M & clear)) | (M & set)) ^ (M & flip).
struct PlaneInk {
  uint32_t clear;
  uint32_t set;
  uint32_t flip;
};
constexpr PlaneInk MakeInk(uint16_t colour, uint16_t function) {
  PlaneInk ink{};
  for (int plane = 0; plane < 4; ++plane) {
    const uint32_t on = ((colour >> plane) & 1) ? 0xFFu << (8 * plane) : 0;
    const uint32_t all = 0xFFu << (8 * plane);
    switch (function) {
      case 0x08:
        ink.clear |= all & ~on;
        break;  // AND
      case 0x10:
        ink.set |= on;
        break;  // OR
      case 0x18:
        ink.flip |= on;
        break;  // XOR
      default:  // replace
        ink.clear |= all;
        ink.set |= on;
        break;
    }
  }
  return ink;
}
// The same from a table: colours 0..15 (higher bits play no part), the four functions.
struct InkTable {
  PlaneInk ink[4][16];  // replace, AND, OR, XOR
};
extern const InkTable Inks;
inline const PlaneInk& InkOf(uint16_t colour, uint16_t function) {
  const unsigned f = (function & 7) == 0 && function <= 0x18 ? function / 8u : 0u;  // else replace
  return Inks.ink[f][colour & 15];
}

// A byte mask repeated in all four planes' bytes of a video word.
constexpr uint32_t EveryPlane(uint8_t mask) { return mask * 0x01010101u; }
inline uint32_t InkWord(uint32_t old, uint32_t mask, const PlaneInk& ink) {
  return ((old & ~(mask & ink.clear)) | (mask & ink.set)) ^ (mask & ink.flip);
}
// The same for two neighbouring video words as one (the first in the low half).
inline uint64_t InkPair(uint64_t old, uint64_t mask, const PlaneInk& ink) {
  const auto both = [](uint32_t word) { return word * 0x100000001ull; };
  return ((old & ~(mask & both(ink.clear))) | (mask & both(ink.set))) ^ (mask & both(ink.flip));
}
// The pixels of `first` and `second` in two neighbouring video bytes from `at` (inside the
// planes), as one 64-bit read and write.
inline void InkBytePair(uint8_t* at, uint8_t first, uint8_t second, const PlaneInk& ink) {
  const uint64_t mask = EveryPlane(first) | static_cast<uint64_t>(EveryPlane(second)) << 32;
  uint64_t words;
  std::memcpy(&words, at, 8);
  words = InkPair(words, mask, ink);
  std::memcpy(at, &words, 8);
}
// The pixels of `mask` in the byte at `offset` of every plane.
inline void InkBits(uint16_t offset, uint8_t mask, const PlaneInk& ink) {
  SetVideoWord(offset, InkWord(VideoWord(offset), EveryPlane(mask), ink));
}

// True when the bytes offset .. offset + count - 1 lie in one plane without wrapping around.
constexpr bool SpanFits(uint32_t offset, uint32_t count) {
  return count > 0 && offset + count <= static_cast<uint32_t>(VideoPlaneBytes);
}

// Word k of a run of video bytes that starts at `at` (all of it inside the planes).
inline uint32_t LoadWord(const uint8_t* at, unsigned k) {
  uint32_t word;
  std::memcpy(&word, at + 4 * k, 4);
  return word;
}
inline void StoreWord(uint8_t* at, unsigned k, uint32_t word) { std::memcpy(at + 4 * k, &word, 4); }

// One row: `bytes` bytes from `offset`, the first with `firstMask`, the last with `lastMask`
// (one byte: both masks), whole bytes between. The span must fit (SpanFits).
inline void InkRowSpan(uint16_t offset, unsigned bytes, uint8_t firstMask, uint8_t lastMask,
                       const PlaneInk& ink) {
  if (bytes == 1) {
    InkBits(offset, static_cast<uint8_t>(firstMask & lastMask), ink);
    return;
  }
  const PlaneInk local = ink;
  uint8_t* row = VideoMemory[offset];
  StoreWord(row, 0, InkWord(LoadWord(row, 0), EveryPlane(firstMask), local));
  if (local.clear == 0xFFFFFFFFu && local.flip == 0) {
    for (unsigned b = 1; b + 1 < bytes; ++b) StoreWord(row, b, local.set);
  } else {
    for (unsigned b = 1; b + 1 < bytes; ++b)
      StoreWord(row, b, InkWord(LoadWord(row, b), 0xFFFFFFFFu, local));
  }
  StoreWord(row, bytes - 1, InkWord(LoadWord(row, bytes - 1), EveryPlane(lastMask), local));
}
// One pixel column: the bits of `mask` in `rows` bytes 80 apart from `offset`; they must fit.
inline void InkColumn(uint16_t offset, unsigned rows, uint8_t mask, const PlaneInk& ink) {
  const PlaneInk local = ink;
  const uint32_t planes = EveryPlane(mask);
  uint8_t* at = VideoMemory[offset];
  for (unsigned r = 0; r < rows; ++r, at += 4 * BytesPerRow)
    StoreWord(at, 0, InkWord(LoadWord(at, 0), planes, local));
}
// A bar in replace mode: `rows` rows of `bytes` bytes from `offset` (80 bytes a row), edge masks
// as in InkRowSpan; row k takes pattern[(firstPatternRow + k) mod 8] in the colour's planes and
// 0 in the others. The block must lie in the planes.
void FillPatternBlock(uint16_t offset, unsigned rows, unsigned bytes, uint8_t firstMask,
                      uint8_t lastMask, const uint8_t pattern[8], unsigned firstPatternRow,
                      uint16_t colour);

// Row copies between the screen and the four plane parts of a picture (planeRows[k]: plane
// k's rows, `bytes` bytes each, one after the other), for `rows` rows 80 bytes apart from
// `offset`, the left edge `shift` (0..7) pixels into the first byte of each screen row.
// GatherRows reads the screen (byte `bytes` of a row too, when shift is not 0) and cuts each
// row's last byte to `lastMask`. ScatterRows writes the picture's pixels (those of `lastMask` in
// its last byte) and keeps the screen pixels beside them.
void GatherRows(uint16_t offset, unsigned rows, unsigned shift, unsigned bytes, uint8_t lastMask,
                uint8_t* const planeRows[4]);
void ScatterRows(uint16_t offset, unsigned rows, unsigned shift, unsigned bytes, uint8_t lastMask,
                 const uint8_t* const planeRows[4]);
