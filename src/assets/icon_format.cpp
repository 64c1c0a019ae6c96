// Run-time IconImage encoding of text art and decoding of records into a colour grid.
#include "assets/icon_format.h"

#include <algorithm>

// The pointers borrow the strings' own buffers, so rows must stay unchanged until WriteRecords
// returns. Each row is measured to its first NUL, and bad art throws before any byte reaches the
// sink.
std::vector<uint8_t> EncodeIconArt(const std::vector<std::string>& rows) {
  std::vector<const char*> pointers;
  pointers.reserve(rows.size());
  for (const std::string& row : rows) pointers.push_back(row.c_str());
  std::vector<uint8_t> out = {0, 0};
  auto sink = [&out](uint8_t b) { out.push_back(b); };
  icon_art::WriteRecords(pointers.data(), pointers.size(), sink);
  const std::size_t length = out.size() - 2;
  if (length > 0xFFFF) throw std::invalid_argument("icon art: too many records");
  out[0] = static_cast<uint8_t>(length & 0xFF);
  out[1] = static_cast<uint8_t>(length >> 8);
  return out;
}

std::vector<IconRecord> ReadIconRecords(IconImage icon, uint8_t colour) {
  std::vector<IconRecord> records;
  const std::size_t length = static_cast<std::size_t>(icon[0] | (icon[1] << 8));
  const uint8_t* bytes = icon + 2;
  int current = colour;
  std::size_t at = 0;
  while (at + 2 <= length) {
    const uint8_t a = bytes[at];
    const uint8_t b = bytes[at + 1];
    const bool run = (a & 0x80) != 0;
    const bool recolour = (b & 0x80) != 0;
    // A record takes 2 to 4 bytes. For example, 85 81 0C 07 (hex) is a run on row 1 from x 5 to 7
    // in colour 12.
    const std::size_t size = 2 + (recolour ? 1 : 0) + (run ? 1 : 0);
    if (at + size > length) break;
    std::size_t next = at + 2;
    if (recolour) {
      // The colour carries over to later records until another colour byte comes; 0 goes back to
      // the passed colour.
      current = bytes[next] == 0 ? colour : bytes[next];
      ++next;
    }
    IconRecord record;
    record.x = a & 0x7F;
    record.y = b & 0x7F;
    record.xEnd = run ? bytes[next] : record.x;
    record.colour = current;
    records.push_back(record);
    at += size;
  }
  return records;
}

// The first pass measures, the second paints, so a later record overwrites an earlier one. An icon
// without records gives a 0 x 0 picture.
IconPixels DecodeIcon(IconImage icon, uint8_t colour) {
  const std::vector<IconRecord> records = ReadIconRecords(icon, colour);
  IconPixels picture;
  for (const IconRecord& r : records) {
    picture.width = std::max({picture.width, r.x, r.xEnd});
    picture.height = std::max(picture.height, r.y);
  }
  picture.pixels.assign(static_cast<std::size_t>(picture.width * picture.height), IconTransparent);
  for (const IconRecord& r : records) {
    if (r.y < 1) continue;
    // Column 0 has no pixel and is clipped off; min and max let a run be stored in either
    // direction.
    const int from = std::max(1, std::min(r.x, r.xEnd));
    const int to = std::max(r.x, r.xEnd);
    for (int x = from; x <= to; ++x)
      picture.pixels[static_cast<std::size_t>((r.y - 1) * picture.width + (x - 1))] = r.colour;
  }
  return picture;
}
