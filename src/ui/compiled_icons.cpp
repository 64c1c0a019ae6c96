// Pictures turned once into plane bytes: the final colour of every pixel a picture's records
// write, packed into pairs of video bytes for each of the eight pixel offsets it can start at.
#include "ui/compiled_icons.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "assets/icon_format.h"
#include "platform/plane_spans.h"
#include "platform/video.h"
#include "ui/direct_draw.h"

namespace {
constexpr int CanvasWidth = 256;   // record x 0..127, run ends 0..255
constexpr int CanvasHeight = 128;  // record y 0..127

// Four neighbouring video bytes of a picture: where the first lies from the picture's top-left
// byte, the pixels written (in every plane's byte of the four video words, two to a half) and
// their colours' bits (plane k in byte k of each word). Bytes without pixels have mask 0.
struct alignas(16) ByteWrite {
  uint64_t mask[2];
  uint64_t planes[2];
  uint32_t offset;
};
constexpr unsigned WriteBytes = 4;
// The picture's bytes when its leftmost pixel lies `shift` pixels into a byte.
struct Variant {
  bool made = false;
  std::vector<ByteWrite> writes;
};
struct Pixel {
  uint8_t x, y, colour;
};
struct Compiled {
  std::vector<uint8_t> source;  // the picture's bytes it was made from
  std::vector<Pixel> pixels;    // every pixel written, with its last colour, row by row
  int minX = 0, maxX = -1, minY = 0, maxY = -1;  // record coordinates of those pixels
  Variant variants[8];
};

// By the picture's address and the colour passed.
using Key = std::pair<const uint8_t*, uint16_t>;
struct KeyHash {
  std::size_t operator()(const Key& key) const {
    return std::hash<const void*>()(key.first) ^ (static_cast<std::size_t>(key.second) << 1);
  }
};
std::unordered_map<Key, Compiled, KeyHash> Cache;

// The pixels the records write and the colour each ends with, walking them as DrawIcon does.
Compiled Paint(IconImage icon, uint16_t colour) {
  static int8_t canvas[CanvasHeight][CanvasWidth];  // -1: not written; kept clear between uses
  static bool cleared = false;
  if (!cleared) std::memset(canvas, -1, sizeof canvas), cleared = true;
  Compiled c;
  const unsigned length = icon[0] | (icon[1] << 8);
  c.source.assign(icon, icon + 2 + length);
  int minX = CanvasWidth, maxX = -1, minY = CanvasHeight, maxY = -1;
  VisitIconRecords(icon, colour, [&](const IconRecord& r, bool) {
    const int from = std::min(r.x, r.xEnd), to = std::max(r.x, r.xEnd);
    for (int x = from; x <= to; ++x) canvas[r.y][x] = static_cast<int8_t>(r.colour & 15);
    minX = std::min(minX, from), maxX = std::max(maxX, to);
    minY = std::min(minY, r.y), maxY = std::max(maxY, r.y);
  });
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      const int8_t here = canvas[y][x];
      if (here < 0) continue;
      canvas[y][x] = -1;
      if (c.pixels.empty()) c.minX = minX, c.maxX = maxX, c.minY = y;
      c.maxY = y;
      c.pixels.push_back(
          {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(here)});
    }
  return c;
}

void MakeVariant(Compiled& c, unsigned shift) {
  Variant& v = c.variants[shift];
  v.made = true;
  for (const Pixel& p : c.pixels) {
    const unsigned column = shift + p.x - c.minX;
    const uint32_t offset = static_cast<uint32_t>((p.y - c.minY) * BytesPerRow) + column / 8;
    // Pixels come row by row from the left, and a picture is far narrower than a row.
    if (v.writes.empty() || offset >= v.writes.back().offset + WriteBytes)
      v.writes.push_back({{0, 0}, {0, 0}, offset});
    ByteWrite& w = v.writes.back();
    const unsigned word = offset - w.offset;  // 0 .. WriteBytes - 1
    const uint64_t m = static_cast<uint64_t>(EveryPlane(static_cast<uint8_t>(0x80 >> (column & 7))))
                       << (32 * (word & 1));
    w.mask[word / 2] |= m;
    w.planes[word / 2] |=
        m & (static_cast<uint64_t>(MakeInk(p.colour, WriteReplace).set) * 0x100000001ull);
  }
}

// The pictures drawn lately, by a hash of their key, in front of the cache: a few pictures
// (the race cars, the counters' cells, the dice) are drawn tens of thousands of times a game.
struct Recent {
  Key key{nullptr, 0};
  Compiled* compiled = nullptr;  // the cache's entry: its nodes stay where they are
  bool fixed = false;            // found for a caller whose picture never changes
};
Recent RecentlyDrawn[256];

bool Holds(const Compiled& c, IconImage icon, unsigned length) {
  return c.source.size() == 2 + length && std::memcmp(c.source.data(), icon, 2 + length) == 0;
}

Compiled& Lookup(IconImage icon, uint16_t colour, bool fixed) {
  const unsigned length = icon[0] | (icon[1] << 8);
  const Key key{icon, static_cast<uint16_t>(colour & 15)};
  const std::size_t hash = KeyHash()(key);
  Recent& recent = RecentlyDrawn[(hash ^ hash >> 9) % std::size(RecentlyDrawn)];
  // The same address may hold another picture by now (a caller's own buffer).
  if (recent.key == key && ((fixed && recent.fixed) || Holds(*recent.compiled, icon, length)))
    return *recent.compiled;
  auto found = Cache.find(key);
  if (found == Cache.end() || !Holds(found->second, icon, length))
    found = Cache.insert_or_assign(key, Paint(icon, colour)).first;
  recent = {key, &found->second, fixed};
  return found->second;
}
}  // namespace

bool DrawCompiledIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour, bool fixed) {
  if (WriteFunction == WriteAnd || WriteFunction == WriteOr || WriteFunction == WriteXor)
    return false;
  Compiled& c = Lookup(icon, colour, fixed);
  if (c.pixels.empty()) return true;
  const int left = x - 1 + c.minX, right = x - 1 + c.maxX;
  const int top = y - 1 + c.minY, bottom = y - 1 + c.maxY;
  // Pixels right of the screen would share bytes with the next rows; those, and anything that
  // would wrap around the planes (or whose last four bytes would), go record by record.
  if (left < 0 || right >= ScreenWidth || top < 0 ||
      DrawPageBase + bottom * BytesPerRow + right / 8 + (WriteBytes - 1) >= VideoPlaneBytes)
    return false;
  const unsigned shift = static_cast<unsigned>(left) & 7u;
  if (!c.variants[shift].made) MakeVariant(c, shift);
  const Variant& v = c.variants[shift];
  const unsigned origin = DrawPageBase + static_cast<unsigned>(top * BytesPerRow + left / 8);
  for (const ByteWrite& w : v.writes) {
    uint8_t* at = VideoMemory[origin + w.offset];
#if defined(__SSE2__)
    const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(w.mask));
    const __m128i planes = _mm_load_si128(reinterpret_cast<const __m128i*>(w.planes));
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                     _mm_or_si128(_mm_andnot_si128(mask, old), planes));
#else
    for (unsigned half = 0; half < 2; ++half) {
      uint64_t words;
      std::memcpy(&words, at + 8 * half, 8);
      words = (words & ~w.mask[half]) | w.planes[half];
      std::memcpy(at + 8 * half, &words, 8);
    }
#endif
  }
  return true;
}
