// Stroked texts kept as the byte masks of their pixels, for each of the eight pixel offsets.
#include "platform/stroked_cache.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/plane_spans.h"
#include "platform/video.h"

namespace {
// A byte of the text: where it lies from the byte of the text's top-left pixel, its pixels.
struct MaskByte {
  uint16_t offset;
  uint8_t mask;
};
struct Strokes {
  std::vector<std::pair<int, int>> pixels;  // (y, x) from the origin, in order, each once
  int minX = 0, maxX = -1, minY = 0, maxY = -1;
  bool made[8] = {};
  std::vector<MaskByte> bytes[8];  // by the pixel offset of minX in its byte
};
// Texts are few (titles, labels, names, numbers); should a run show very many, start afresh.
constexpr std::size_t MostTexts = 4096;
std::unordered_map<std::string, Strokes> Cache;

Strokes Trace(const StrokeTrace& trace) {
  Strokes s;
  std::vector<std::pair<int, int>> plotted;  // (x, y) as plotted, some more than once
  trace([&](int x, int y) { plotted.emplace_back(x, y); });
  if (plotted.empty()) return s;
  s.minX = s.maxX = plotted.front().first;
  s.minY = s.maxY = plotted.front().second;
  for (const auto& [x, y] : plotted) {
    s.minX = std::min(s.minX, x), s.maxX = std::max(s.maxX, x);
    s.minY = std::min(s.minY, y), s.maxY = std::max(s.maxY, y);
  }
  // Row by row from the left, each pixel once, through a grid of the text's box.
  const int width = s.maxX - s.minX + 1;
  std::vector<uint8_t> grid(static_cast<std::size_t>(width) * (s.maxY - s.minY + 1));
  for (const auto& [x, y] : plotted)
    grid[static_cast<std::size_t>(y - s.minY) * width + (x - s.minX)] = 1;
  for (std::size_t i = 0; i < grid.size(); ++i)
    if (grid[i])
      s.pixels.emplace_back(s.minY + static_cast<int>(i / width),
                            s.minX + static_cast<int>(i % width));
  return s;
}

void MakeBytes(Strokes& s, unsigned shift) {
  std::vector<MaskByte>& bytes = s.bytes[shift];
  s.made[shift] = true;
  for (const auto& [y, x] : s.pixels) {
    const unsigned column = shift + static_cast<unsigned>(x - s.minX);
    const auto offset = static_cast<uint16_t>((y - s.minY) * BytesPerRow + column / 8);
    if (bytes.empty() || bytes.back().offset != offset) bytes.push_back({offset, 0});
    bytes.back().mask = static_cast<uint8_t>(bytes.back().mask | (0x80 >> (column & 7)));
  }
}
}  // namespace

bool DrawCachedStrokes(const std::string& key, int x, int y, int colour, const StrokeTrace& trace) {
  auto found = Cache.find(key);
  if (found == Cache.end()) {
    if (Cache.size() >= MostTexts) Cache.clear();
    found = Cache.emplace(key, Trace(trace)).first;
  }
  Strokes& s = found->second;
  if (s.pixels.empty()) return true;
  const int left = x + s.minX, right = x + s.maxX, top = y + s.minY, bottom = y + s.maxY;
  if (left < 0 || right >= ScreenWidth || top < 0 || bottom >= ScreenHeight) return false;
  const unsigned shift = static_cast<unsigned>(left) & 7u;
  if (!s.made[shift]) MakeBytes(s, shift);
  const PlaneInk& ink = InkOf(static_cast<uint16_t>(colour), 0);
  const unsigned origin = static_cast<unsigned>(top * BytesPerRow + left / 8);
  for (const MaskByte& b : s.bytes[shift])
    InkBits(static_cast<uint16_t>(origin + b.offset), b.mask, ink);
  return true;
}
