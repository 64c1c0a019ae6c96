// IconImage records from text art (at compile time) and back to a colour grid.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/icons.h"

// Text art is one string per pixel row, all of one width, row 1 first. Legend:
//   '.'          transparent: nothing is written there
//   '0'          the colour passed to DrawIcon (colour byte 0); every call passes 0, black
//   '1'..'9'     blue, green, cyan, red, magenta, brown, light grey, dark grey, light blue
//   'A'..'F'     light green, light cyan, light red, light magenta, yellow, white
// A picture is at most 127 x 127 pixels (x and y have 7 bits).
//
// Record layout: byte A (bit 7 run flag, bits 0-6 x from 1), byte B (bit 7 colour flag,
// bits 0-6 y from 1), colour byte C if flagged, run end x E if a run. The encoder writes the
// pixels colour by colour, passed colour first, so that a colour byte appears once per colour;
// on each row a span of one colour becomes a run, a single pixel a point.

constexpr int IconTransparent = -1;
constexpr int IconMaxSide = 127;

// One record: a horizontal run from x to xEnd on row y (x = xEnd for a point), all counted from
// 1, in the colour it is drawn with.
struct IconRecord {
  int x = 0;
  int y = 0;
  int xEnd = 0;
  int colour = 0;
  bool run = false;  // written as a run (with its end byte), not as a point
};

// The one reader of the record format: calls visit(record, recoloured) for each record of the
// picture in drawing order, `recoloured` when the record carries a colour byte. Colour byte 0 and
// the start colour are `colour`. A record cut short by the length ends the walk.
template <class Visit>
constexpr void VisitIconRecords(const uint8_t* icon, int colour, Visit&& visit) {
  const unsigned length = static_cast<unsigned>(icon[0] | (icon[1] << 8));
  const uint8_t* p = icon + 2;
  const uint8_t* end = p + length;
  IconRecord record;
  record.colour = colour;
  while (end - p >= 2) {
    const uint8_t a = *p++;
    const uint8_t b = *p++;
    const bool recolour = (b & 0x80) != 0;
    record.run = (a & 0x80) != 0;
    if (end - p < (recolour ? 1 : 0) + (record.run ? 1 : 0)) return;
    if (recolour) {
      const uint8_t c = *p++;
      record.colour = c == 0 ? colour : c;
    }
    record.x = a & 0x7F;
    record.y = b & 0x7F;
    record.xEnd = record.run ? *p++ : record.x;
    visit(static_cast<const IconRecord&>(record), recolour);
  }
}

// The one writer of the record format: the bytes of one record to sink(byte), the colour byte
// only when `recolour`, the run end only for a run. The caller keeps x and y in 0..127 and the
// run end in 0..255.
template <class Sink>
constexpr void WriteIconRecord(Sink&& sink, const IconRecord& record, bool recolour) {
  sink(static_cast<uint8_t>((record.run ? 0x80 : 0) | record.x));
  sink(static_cast<uint8_t>((recolour ? 0x80 : 0) | record.y));
  if (recolour) sink(static_cast<uint8_t>(record.colour));
  if (record.run) sink(static_cast<uint8_t>(record.xEnd));
}

// Writes the length header (the first two bytes) of a picture whose records follow it; false
// when they are too many for it.
template <class Bytes>
constexpr bool WriteIconLength(Bytes& picture) {
  const std::size_t length = picture.size() - 2;
  picture[0] = static_cast<uint8_t>(length & 0xFF);
  picture[1] = static_cast<uint8_t>((length >> 8) & 0xFF);
  return length <= 0xFFFF;
}

// The colour of an art character, IconTransparent for '.', or -2 for anything else.
constexpr int IconArtColour(char c) {
  if (c == '.') return IconTransparent;
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -2;
}

struct IconSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const IconSize&) const = default;
};

namespace icon_art {

constexpr std::size_t Length(const char* s) {
  std::size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// Checks the art and returns its width; throws (a compile error in constant evaluation).
constexpr int CheckArt(const char* const* rows, std::size_t rowCount) {
  if (rowCount == 0 || rowCount > IconMaxSide)
    throw std::invalid_argument("icon art: bad row count");
  const std::size_t width = Length(rows[0]);
  if (width == 0 || width > IconMaxSide) throw std::invalid_argument("icon art: bad width");
  for (std::size_t y = 0; y < rowCount; ++y) {
    if (Length(rows[y]) != width) throw std::invalid_argument("icon art: rows differ in width");
    for (std::size_t x = 0; x < width; ++x)
      if (IconArtColour(rows[y][x]) == -2) throw std::invalid_argument("icon art: bad character");
  }
  return static_cast<int>(width);
}

// Feeds the record bytes of the art to sink(byte), in drawing order.
template <class Sink>
constexpr void WriteRecords(const char* const* rows, std::size_t rowCount, Sink& sink) {
  const int width = CheckArt(rows, rowCount);
  int current = 0;  // the passed colour
  for (int colour = 0; colour < 16; ++colour) {
    for (std::size_t y = 0; y < rowCount; ++y) {
      int x = 0;
      while (x < width) {
        if (IconArtColour(rows[y][x]) != colour) {
          ++x;
          continue;
        }
        int end = x;
        while (end + 1 < width && IconArtColour(rows[y][end + 1]) == colour) ++end;
        IconRecord record;
        record.x = x + 1;
        record.y = static_cast<int>(y) + 1;
        record.xEnd = end + 1;
        record.colour = colour;
        record.run = end > x;
        WriteIconRecord(sink, record, colour != current);
        current = colour;
        x = end + 1;
      }
    }
  }
}

struct CountSink {
  std::size_t count = 0;
  constexpr void operator()(uint8_t) { ++count; }
};

template <std::size_t N>
struct ArraySink {
  std::array<uint8_t, N>* out;
  std::size_t at;
  constexpr void operator()(uint8_t b) { (*out)[at++] = b; }
};

}  // namespace icon_art

// Bytes of the encoded picture, the 2-byte length included.
template <std::size_t R>
constexpr std::size_t IconArtBytes(const char* const (&rows)[R]) {
  icon_art::CountSink count;
  icon_art::WriteRecords(rows, R, count);
  if (count.count > 0xFFFF) throw std::invalid_argument("icon art: too many records");
  return 2 + count.count;
}

// The picture's IconImage bytes; N must be IconArtBytes(rows).
template <std::size_t N, std::size_t R>
constexpr std::array<uint8_t, N> EncodeIconArt(const char* const (&rows)[R]) {
  std::array<uint8_t, N> out{};
  WriteIconLength(out);
  icon_art::ArraySink<N> sink{&out, 2};
  icon_art::WriteRecords(rows, R, sink);
  if (sink.at != N) throw std::invalid_argument("icon art: size mismatch");
  return out;
}

// The bounding box of the art's written pixels (what the decoded picture measures).
template <std::size_t R>
constexpr IconSize IconArtBox(const char* const (&rows)[R]) {
  const int width = icon_art::CheckArt(rows, R);
  IconSize box;
  for (std::size_t y = 0; y < R; ++y)
    for (int x = 0; x < width; ++x)
      if (IconArtColour(rows[y][x]) != IconTransparent) {
        if (x + 1 > box.width) box.width = x + 1;
        if (static_cast<int>(y) + 1 > box.height) box.height = static_cast<int>(y) + 1;
      }
  return box;
}

// Run-time encoder of the same rules (throws std::invalid_argument on bad art).
std::vector<uint8_t> EncodeIconArt(const std::vector<std::string>& rows);

// The records of a picture, with colour byte 0 and the start colour replaced by `colour`.
// A record cut short by the length L ends the walk.
std::vector<IconRecord> ReadIconRecords(IconImage icon, uint8_t colour);

// A decoded picture: width and height are the largest x and y written; pixels row by row,
// IconTransparent where nothing is written.
struct IconPixels {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;
  int At(int x, int y) const { return pixels[static_cast<std::size_t>((y - 1) * width + (x - 1))]; }
};

IconPixels DecodeIcon(IconImage icon, uint8_t colour);
