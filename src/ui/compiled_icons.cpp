// Pictures turned once into plane bytes: the final colour of every pixel a picture's records
// write, packed per row into bytes at each of the eight pixel offsets a picture can start at.
#include "ui/compiled_icons.h"

#include <cstring>
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/plane_spans.h"
#include "platform/video.h"
#include "ui/direct_draw.h"

namespace {
constexpr int CanvasWidth = 256;   // record x 0..127, run ends 0..255
constexpr int CanvasHeight = 128;  // record y 0..127

struct ByteWrite {
  uint32_t mask;    // the pixels written, in every plane's byte of the video word
  uint32_t planes;  // their colours' bits, plane k in byte k
};
struct RowWrites {
  uint8_t dy;     // rows below the picture's top
  uint8_t first;  // its first byte, counted from the picture's left byte
  uint8_t bytes;  // consecutive bytes from there
  uint32_t at;    // index of its first ByteWrite
};
// The picture's bytes when its leftmost pixel lies `shift` pixels into a byte.
struct Variant {
  bool made = false;
  std::vector<RowWrites> rows;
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
  Compiled c;
  const unsigned length = icon[0] | (icon[1] << 8);
  c.source.assign(icon, icon + 2 + length);
  std::vector<int8_t> canvas(CanvasWidth * CanvasHeight, -1);
  const uint8_t* p = icon + 2;
  const uint8_t* end = p + length;
  int current = colour & 15;
  const auto plot = [&](int x, int y) { canvas[static_cast<std::size_t>(y * CanvasWidth + x)] = static_cast<int8_t>(current); };
  while (end - p >= 2) {
    const uint8_t a = *p++;
    const uint8_t b = *p++;
    if (b & 0x80) {
      if (p == end) break;
      const uint8_t k = *p++;
      current = (k == 0 ? colour : k) & 15;
    }
    const int x = a & 0x7F, y = b & 0x7F;
    if (a & 0x80) {
      if (p == end) break;
      const int e = *p++;
      for (int run = std::min(x, e); run <= std::max(x, e); ++run) plot(run, y);
    } else {
      plot(x, y);
    }
  }
  for (int y = 0; y < CanvasHeight; ++y)
    for (int x = 0; x < CanvasWidth; ++x) {
      const int8_t here = canvas[static_cast<std::size_t>(y * CanvasWidth + x)];
      if (here < 0) continue;
      if (c.pixels.empty()) c.minX = c.maxX = x, c.minY = y;
      c.minX = std::min(c.minX, x), c.maxX = std::max(c.maxX, x), c.maxY = y;
      c.pixels.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(here)});
    }
  return c;
}

void MakeVariant(Compiled& c, unsigned shift) {
  Variant& v = c.variants[shift];
  v.made = true;
  std::size_t i = 0;
  while (i < c.pixels.size()) {
    const int y = c.pixels[i].y;
    // The bytes of this row from its first written one to its last.
    const unsigned first = (shift + c.pixels[i].x - c.minX) / 8;
    std::size_t j = i;
    while (j < c.pixels.size() && c.pixels[j].y == y) ++j;
    const unsigned last = (shift + c.pixels[j - 1].x - c.minX) / 8;
    RowWrites row{static_cast<uint8_t>(y - c.minY), static_cast<uint8_t>(first),
                  static_cast<uint8_t>(last - first + 1), static_cast<uint32_t>(v.writes.size())};
    v.writes.resize(v.writes.size() + row.bytes);
    for (; i < j; ++i) {
      const unsigned column = shift + c.pixels[i].x - c.minX;
      ByteWrite& w = v.writes[row.at + column / 8 - first];
      const uint8_t m = static_cast<uint8_t>(0x80 >> (column & 7));
      w.mask |= EveryPlane(m);
      w.planes |= EveryPlane(m) & MakeInk(c.pixels[i].colour, WriteReplace).set;
    }
    v.rows.push_back(row);
  }
}

Compiled& Lookup(IconImage icon, uint16_t colour) {
  const unsigned length = icon[0] | (icon[1] << 8);
  const Key key{icon, static_cast<uint16_t>(colour & 15)};
  auto found = Cache.find(key);
  // The same address may hold another picture by now (a caller's own buffer).
  if (found == Cache.end() || found->second.source.size() != 2 + length ||
      std::memcmp(found->second.source.data(), icon, 2 + length) != 0)
    found = Cache.insert_or_assign(key, Paint(icon, colour)).first;
  return found->second;
}
}  // namespace

bool DrawCompiledIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour) {
  if (WriteFunction == WriteAnd || WriteFunction == WriteOr || WriteFunction == WriteXor) return false;
  Compiled& c = Lookup(icon, colour);
  if (c.pixels.empty()) return true;
  const int left = x - 1 + c.minX, right = x - 1 + c.maxX;
  const int top = y - 1 + c.minY, bottom = y - 1 + c.maxY;
  // Pixels right of the screen would share bytes with the next rows; those, and anything that
  // would wrap around the planes, go record by record.
  if (left < 0 || right >= ScreenWidth || top < 0 ||
      DrawPageBase + bottom * BytesPerRow + right / 8 >= VideoPlaneBytes)
    return false;
  const unsigned shift = static_cast<unsigned>(left) & 7u;
  if (!c.variants[shift].made) MakeVariant(c, shift);
  const Variant& v = c.variants[shift];
  const unsigned origin = DrawPageBase + static_cast<unsigned>(top * BytesPerRow + left / 8);
  const ByteWrite* writes = v.writes.data();
  for (const RowWrites& row : v.rows) {
    const unsigned start = origin + row.dy * BytesPerRow + row.first;
    const ByteWrite* w = writes + row.at;
    for (unsigned b = 0; b < row.bytes; ++b) {
      const uint16_t at = static_cast<uint16_t>(start + b);
      SetVideoWord(at, (VideoWord(at) & ~w[b].mask) | w[b].planes);
    }
  }
  return true;
}
