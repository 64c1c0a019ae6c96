// Run-time IconImage encoding of text art and decoding of records into a colour grid.
#include "assets/icon_format.h"

#include <algorithm>

std::vector<uint8_t> EncodeIconArt(const std::vector<std::string>& rows) {
  std::vector<const char*> pointers;
  pointers.reserve(rows.size());
  for (const std::string& row : rows) pointers.push_back(row.c_str());
  // Holds the place of the length header, which WriteIconLength can fill in only once the records
  // behind it are complete.
  std::vector<uint8_t> out = {0, 0};
  auto sink = [&out](uint8_t b) { out.push_back(b); };
  icon_art::WriteRecords(pointers.data(), pointers.size(), sink);
  if (!WriteIconLength(out)) throw std::invalid_argument("icon art: too many records");
  return out;
}

std::vector<IconRecord> ReadIconRecords(IconImage icon, uint8_t colour) {
  std::vector<IconRecord> records;
  VisitIconRecords(icon, colour,
                   [&records](const IconRecord& record, bool) { records.push_back(record); });
  return records;
}

// Goes through the records twice, first to find the size and then to paint. Where records overlap,
// the later one wins. A picture without records comes out as 0 x 0.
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
    // A record can hold x 0, but columns count from 1, so a run from 0 to 3 paints columns 1 to 3.
    // Ends in reverse order are swapped.
    const int from = std::max(1, std::min(r.x, r.xEnd));
    const int to = std::max(r.x, r.xEnd);
    for (int x = from; x <= to; ++x)
      picture.pixels[static_cast<std::size_t>((r.y - 1) * picture.width + (x - 1))] = r.colour;
  }
  return picture;
}
