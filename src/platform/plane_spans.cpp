// Fast writes into the video planes: row spans, columns, patterned blocks and row copies.
#include "platform/plane_spans.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool PixelPathAsked(const char* which) {
  const char* value = std::getenv("ZARVOK_PIXEL_PATH");
  if (value == nullptr || value[0] == '\0' || std::strcmp(value, "0") == 0) return false;
  if (std::strcmp(value, "writes") == 0 || std::strcmp(value, "parts") == 0)
    return std::strcmp(value, which) == 0;
  return true;
}

namespace {
inline uint32_t Merge(uint32_t old, uint32_t bits, uint32_t mask) {
  return (old & ~mask) | (bits & mask);
}
inline uint8_t* RowAt(unsigned offset) { return VideoMemory[offset]; }
// Words from..to-1 of a run of video bytes all set to `value`, four at a time (the last four
// may overlap the ones before).
inline void FillWords(uint8_t* row, unsigned from, unsigned to, uint32_t value) {
  unsigned k = from;
  if (to - from >= 4) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
    for (; k + 4 <= to; k += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * k), four);
    if (k < to) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * (to - 4)), four);
    return;
#else
    const uint32_t four[4] = {value, value, value, value};
    for (; k + 4 <= to; k += 4) std::memcpy(row + 4 * k, four, 16);
#endif
  }
  for (; k < to; ++k) StoreWord(row, k, value);
}
#if defined(__SSE2__)
// Sixteen video words at once (the fast paths' block copies): split into the four planes'
// bytes, and joined again from them.
constexpr unsigned Block = 16;
inline __m128i Load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }
inline void Store(void* at, __m128i value) { _mm_storeu_si128(static_cast<__m128i*>(at), value); }
// The even and the odd bytes of a and b, each pair as one register of 16.
inline void SplitBytes(__m128i a, __m128i b, __m128i& even, __m128i& odd) {
  const __m128i low = _mm_set1_epi16(0x00FF);
  even = _mm_packus_epi16(_mm_and_si128(a, low), _mm_and_si128(b, low));
  odd = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
}
inline void SplitPlanes(const __m128i words[4], uint8_t* p0, uint8_t* p1, uint8_t* p2,
                        uint8_t* p3) {
  __m128i even0, odd0, even1, odd1, plane0, plane1, plane2, plane3;
  SplitBytes(words[0], words[1], even0, odd0);  // planes 0, 2 and 1, 3 of words 0..7
  SplitBytes(words[2], words[3], even1, odd1);  // of words 8..15
  SplitBytes(even0, even1, plane0, plane2);
  SplitBytes(odd0, odd1, plane1, plane3);
  Store(p0, plane0), Store(p1, plane1), Store(p2, plane2), Store(p3, plane3);
}
inline void JoinPlanes(const uint8_t* p0, const uint8_t* p1, const uint8_t* p2, const uint8_t* p3,
                       uint32_t* words) {
  const __m128i a = Load(p0), b = Load(p1), c = Load(p2), d = Load(p3);
  const __m128i ab0 = _mm_unpacklo_epi8(a, b), ab1 = _mm_unpackhi_epi8(a, b);
  const __m128i cd0 = _mm_unpacklo_epi8(c, d), cd1 = _mm_unpackhi_epi8(c, d);
  Store(words, _mm_unpacklo_epi16(ab0, cd0));
  Store(words + 4, _mm_unpackhi_epi16(ab0, cd0));
  Store(words + 8, _mm_unpacklo_epi16(ab1, cd1));
  Store(words + 12, _mm_unpackhi_epi16(ab1, cd1));
}

// `rows` rows of a block `bytes` (at most 4 * Chunks) words wide from `row`, as FillPatternBlock
// fills them, in Chunks registers a row; the words after the block's keep their value.
template <unsigned Chunks>
void NarrowBlock(uint8_t* row, unsigned rows, unsigned bytes, uint32_t first, uint32_t last,
                 const uint32_t values[8]) {
  __m128i keep[Chunks];
  for (unsigned c = 0; c < Chunks; ++c) {
    uint32_t masks[4];
    for (unsigned k = 0; k < 4; ++k) {
      const unsigned w = 4 * c + k;
      masks[k] = w >= bytes ? 0 : w == 0 ? first : w + 1 == bytes ? last : 0xFFFFFFFFu;
    }
    keep[c] = Load(masks);
  }
  for (unsigned r = 0; r < rows; ++r, row += 4 * BytesPerRow) {
    const __m128i value = _mm_set1_epi32(static_cast<int>(values[r & 7]));
    for (unsigned c = 0; c < Chunks; ++c)
      Store(row + 16 * c, _mm_or_si128(_mm_andnot_si128(keep[c], Load(row + 16 * c)),
                                       _mm_and_si128(value, keep[c])));
  }
}
#endif

// One row's picture words, gathered from its plane bytes.
std::vector<uint32_t> RowWords;
}  // namespace

bool PixelPathOnly = PixelPathAsked("writes");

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
  uint32_t values[8];                            // of rows 0..7 of the block
  for (unsigned k = 0; k < 8; ++k)
    values[k] = EveryPlane(pattern[(firstPatternRow + k) & 7]) & planes;
  uint8_t* row = RowAt(offset);
#if defined(__SSE2__)
  // A narrow block (a die's panel, a race car's place) goes in whole registers of four video
  // words, the words past its right edge written back as they are; the last row's must still
  // lie in the planes.
  const unsigned chunks = (bytes + 3) / 4;
  if (chunks <= 4 &&
      offset + (rows - 1) * BytesPerRow + 4 * chunks <= static_cast<unsigned>(VideoPlaneBytes)) {
    switch (chunks) {
      case 1:
        NarrowBlock<1>(row, rows, bytes, first, last, values);
        break;
      case 2:
        NarrowBlock<2>(row, rows, bytes, first, last, values);
        break;
      case 3:
        NarrowBlock<3>(row, rows, bytes, first, last, values);
        break;
      default:
        NarrowBlock<4>(row, rows, bytes, first, last, values);
        break;
    }
    return;
  }
#endif
  for (unsigned r = 0; r < rows; ++r, row += 4 * BytesPerRow) {
    const uint32_t value = values[r & 7];
    const uint32_t head = Merge(LoadWord(row, 0), value, first);
    if (bytes == 1) {
      StoreWord(row, 0, head);
      continue;
    }
    // The whole row, then its two edges again with the pixels beside the bar.
    const uint32_t tail = Merge(LoadWord(row, bytes - 1), value, last);
    FillWords(row, 0, bytes, value);
    StoreWord(row, 0, head);
    StoreWord(row, bytes - 1, tail);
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
    unsigned i = 0;
#if defined(__SSE2__)
    // Blocks of whole words before the row's last one (cut to lastMask below).
    const __m128i count = _mm_cvtsi32_si128(static_cast<int>(shift));
    const __m128i rest = _mm_cvtsi32_si128(static_cast<int>(8 - shift));
    const __m128i highs = _mm_set1_epi32(static_cast<int>(high));
    const auto block = [&](unsigned at) {
      __m128i words[4];
      for (unsigned k = 0; k < 4; ++k) {
        words[k] = Load(row + 4 * (at + 4 * k));
        if (shift != 0)
          words[k] = _mm_or_si128(
              _mm_and_si128(_mm_sll_epi32(words[k], count), highs),
              _mm_andnot_si128(highs, _mm_srl_epi32(Load(row + 4 * (at + 4 * k + 1)), rest)));
      }
      SplitPlanes(words, p0 + at, p1 + at, p2 + at, p3 + at);
    };
    for (; i + Block < bytes; i += Block) block(i);
    // Many words left before the last one go in one more block, over some of the last block's
    // again.
    if (i != 0 && i + 6 < bytes) {
      i = bytes - 1;
      block(i - Block);
    }
#endif
    for (; i < bytes; ++i) {
      uint32_t out = LoadWord(row, i);
      if (shift != 0)
        out = ((out << shift) & high) | ((LoadWord(row, i + 1) >> (8 - shift)) & ~high);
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
  RowWords.resize(bytes);
  uint32_t* const words = RowWords.data();
  for (unsigned r = 0; r < rows; ++r, row += 4 * BytesPerRow) {
    unsigned from = 0;
#if defined(__SSE2__)
    for (; from + Block <= bytes; from += Block)
      JoinPlanes(p0 + from, p1 + from, p2 + from, p3 + from, words + from);
    // Many words left go in one more block, over some of the last block's again.
    if (from != 0 && from + 5 < bytes) {
      from = bytes;
      JoinPlanes(p0 + bytes - Block, p1 + bytes - Block, p2 + bytes - Block, p3 + bytes - Block,
                 words + bytes - Block);
    }
#endif
    for (unsigned i = from; i < bytes; ++i)
      words[i] = static_cast<uint32_t>(p0[i]) | static_cast<uint32_t>(p1[i]) << 8 |
                 static_cast<uint32_t>(p2[i]) << 16 | static_cast<uint32_t>(p3[i]) << 24;
    const auto pictureWord = [&](unsigned i) { return words[i]; };
    if (shift == 0) {
      std::memcpy(row, words, 4 * (bytes - 1));
      put(bytes - 1, pictureWord(bytes - 1), lastPlanes);
    } else {
      // Byte 0 keeps its first `shift` pixels; the middle bytes are wholly the picture's.
      const uint32_t firstWord = pictureWord(0);
      const uint32_t firstMask = bytes == 1 ? lastPlanes : 0xFFFFFFFFu;
      put(0, (firstWord >> shift) & high, (firstMask >> shift) & high);
      unsigned i = 1;
#if defined(__SSE2__)
      const __m128i count = _mm_cvtsi32_si128(static_cast<int>(shift));
      const __m128i rest = _mm_cvtsi32_si128(static_cast<int>(back));
      const __m128i highs = _mm_set1_epi32(static_cast<int>(high));
      for (; i + 4 < bytes; i += 4)
        Store(row + 4 * i,
              _mm_or_si128(_mm_and_si128(_mm_srl_epi32(Load(words + i), count), highs),
                           _mm_andnot_si128(highs, _mm_sll_epi32(Load(words + i - 1), rest))));
#endif
      uint32_t carry = (pictureWord(i - 1) << back) & ~high;
      for (; i + 1 < bytes; ++i) {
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
