// PlanarImage: off-screen copies of screen rectangles, saved, restored and cut into parts.
#include "ui/planar_image.h"

#include "platform/plane_spans.h"
#include "platform/video.h"
#include "ui/direct_draw.h"

namespace {

// Moves rectangles of pixels between the video planes and packed four-plane buffers, and from one
// such buffer to another. A rectangle may start at any pixel column, so the byte loops read
// through Gather and write through Scatter, which deal with eight pixels lying across two bytes.
// Saving and copying write the destination's header first and then read its rows, row length and
// last mask back; restoring and pasting need headers that are already there. The two screen
// routines hand whole rows to block helpers when the rectangle does not wrap in video memory.
void WriteHeader(uint8_t* image, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  const uint16_t rows = static_cast<uint16_t>(y2 - y1 + 1);
  const uint16_t bytes = static_cast<uint16_t>((x2 - x1) / 8 + 1);
  image[0] = static_cast<uint8_t>(rows & 0xFF);
  image[1] = static_cast<uint8_t>(rows >> 8);
  image[2] = static_cast<uint8_t>(bytes & 0xFF);
  image[3] = static_cast<uint8_t>(bytes >> 8);
  // The cast drops the bits shifted above the byte. Ten pixels give x2 - x1 = 9 and 9 % 8 = 1, so
  // 0xFF is shifted by 6 and 0xC0 remains: two valid pixels in the second byte.
  image[4] = static_cast<uint8_t>(0xFF << (7 - (x2 - x1) % 8));
}

// The eight pixels of a row that start at pixel column x; byteAt(b) gives the row's byte b.
template <class ByteAt>
uint8_t Gather(const ByteAt& byteAt, unsigned x) {
  const unsigned b = x >> 3;
  const unsigned shift = x & 7;
  if (shift == 0) return byteAt(b);
  // At x = 3 the top five bits come from byte 0 moved left by 3, the low three from byte 1 moved
  // right by 5. An aligned x has returned already, so byte b + 1 is read only when it is needed.
  return static_cast<uint8_t>((byteAt(b) << shift) | (byteAt(b + 1) >> (8 - shift)));
}

// Puts the eight pixels `value` (those of `mask` only) into a row at pixel column x;
// put(b, bits, mask) replaces the masked pixels of the row's byte b.
template <class Put>
void Scatter(const Put& put, unsigned x, uint8_t value, uint8_t mask) {
  const unsigned b = x >> 3;
  const unsigned shift = x & 7;
  put(b, static_cast<uint8_t>(value >> shift), static_cast<uint8_t>(mask >> shift));
  // An aligned value fits in byte b alone, and byte b + 1 may lie beyond the row, so it is left
  // untouched.
  if (shift != 0)
    put(b + 1, static_cast<uint8_t>(value << (8 - shift)),
        static_cast<uint8_t>(mask << (8 - shift)));
}

inline uint8_t Merge(uint8_t old, uint8_t bits, uint8_t mask) {
  return static_cast<uint8_t>((old & ~mask) | (bits & mask));
}

// True when the rows of a rectangle at (x, y), `bytes` bytes each from its first byte, lie in
// the planes without wrapping around their end; they are then copied as blocks.
bool RowsFit(uint16_t x, uint16_t y, unsigned rows, unsigned bytes) {
  // The span runs from the first row's first byte to the last row's last one: three rows of 2
  // bytes take two full screen rows plus 2. Testing for zero rows first keeps rows - 1 from going
  // below zero.
  return rows == 0 || SpanFits(PixelOffset(x, y), (rows - 1) * BytesPerRow + bytes);
}

}  // namespace

int PlanarImageWidth(const uint8_t* image) {
  const uint16_t bytes = PlanarImageBytesPerRow(image);
  int width = (bytes - 1) * 8;
  // The mask's set bits run down from bit 7, so the number of left shifts until the byte is empty
  // is the number of valid pixels. With 2 bytes per row and mask 0xC0, 8 + 2 gives 10.
  for (uint8_t m = PlanarImageLastMask(image); m != 0; m = static_cast<uint8_t>(m << 1)) ++width;
  return width;
}

int PlanarImagePixel(const uint8_t* image, int x, int y) {
  const unsigned bytes = PlanarImageBytesPerRow(image);
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane) {
    // Nothing is checked here: x and y must lie inside the picture.
    const uint8_t byte = PlanarImagePlane(image, plane)[y * bytes + (x >> 3)];
    if (byte & (0x80 >> (x & 7))) colour |= 1 << plane;
  }
  return colour;
}

void SaveScreenImage(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, PlanarImage image) {
  WriteHeader(image, x1, y1, x2, y2);
  const uint16_t rows = PlanarImageRows(image);
  const uint16_t bytes = PlanarImageBytesPerRow(image);
  const uint8_t lastMask = PlanarImageLastMask(image);
  const unsigned shift = x1 & 7u;
  // An unaligned left edge makes each row touch one more screen byte than the picture stores,
  // hence the extra byte in the test.
  if (!PixelPathOnly && RowsFit(x1, y1, rows, bytes + (shift != 0))) {
    uint8_t* const planes[4] = {PlanarImagePlane(image, 0), PlanarImagePlane(image, 1),
                                PlanarImagePlane(image, 2), PlanarImagePlane(image, 3)};
    GatherRows(PixelOffset(x1, y1), rows, shift, bytes, lastMask, planes);
    return;
  }
  for (int plane = 3; plane >= 0; --plane) {
    uint8_t* out = PlanarImagePlane(image, plane);
    for (unsigned r = 0; r < rows; ++r) {
      const uint16_t rowStart = PixelOffset(x1, static_cast<uint16_t>(y1 + r));
      const auto byteAt = [&](unsigned b) {
        return VideoByte(plane, static_cast<uint16_t>(rowStart + b));
      };
      for (unsigned i = 0; i < bytes; ++i) {
        // The last byte may gather screen pixels to the right of x2; lastMask clears them so that
        // the picture's margin stays 0.
        const uint8_t value = Gather(byteAt, (x1 & 7u) + 8 * i);
        *out++ = i + 1 == bytes ? static_cast<uint8_t>(value & lastMask) : value;
      }
    }
  }
}

void RestoreScreenImage(uint16_t x, uint16_t y, const uint8_t* image) {
  const uint16_t rows = PlanarImageRows(image);
  const uint16_t bytes = PlanarImageBytesPerRow(image);
  const uint8_t lastMask = PlanarImageLastMask(image);
  const unsigned shift = x & 7u;
  // A header with zero bytes per row stays off the block path, and the loops below then draw
  // nothing.
  if (!PixelPathOnly && bytes > 0 && RowsFit(x, y, rows, bytes + (shift != 0))) {
    const uint8_t* const planes[4] = {PlanarImagePlane(image, 0), PlanarImagePlane(image, 1),
                                      PlanarImagePlane(image, 2), PlanarImagePlane(image, 3)};
    ScatterRows(PixelOffset(x, y), rows, shift, bytes, lastMask, planes);
    return;
  }
  for (int plane = 3; plane >= 0; --plane) {
    const uint8_t* in = PlanarImagePlane(image, plane);
    for (unsigned r = 0; r < rows; ++r) {
      const uint16_t rowStart = PixelOffset(x, static_cast<uint16_t>(y + r));
      const auto put = [&](unsigned b, uint8_t bits, uint8_t mask) {
        uint8_t& screen = VideoByte(plane, static_cast<uint16_t>(rowStart + b));
        // The masked merge is what preserves screen pixels beside the picture when an edge byte is
        // shared.
        screen = Merge(screen, bits, mask);
      };
      for (unsigned i = 0; i < bytes; ++i)
        Scatter(put, (x & 7u) + 8 * i, *in++, i + 1 == bytes ? lastMask : 0xFF);
    }
  }
}

void CopyImagePart(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, PlanarImage destination,
                   const uint8_t* source) {
  WriteHeader(destination, x1, y1, x2, y2);
  const uint16_t rows = PlanarImageRows(destination);
  const uint16_t bytes = PlanarImageBytesPerRow(destination);
  const uint8_t lastMask = PlanarImageLastMask(destination);
  const uint16_t sourceRows = PlanarImageRows(source);
  const uint16_t sourceBytes = PlanarImageBytesPerRow(source);
  for (int plane = 3; plane >= 0; --plane) {
    uint8_t* out = PlanarImagePlane(destination, plane);
    const uint8_t* in = PlanarImagePlane(source, plane);
    for (unsigned r = 0; r < rows; ++r) {
      // The sum is wider than 16 bits, so a row number past 65535 does not wrap back to a valid
      // source row.
      const unsigned sourceRow = y1 + r;
      // Pixels outside the source read as 0, so nothing past its buffer is read.
      const auto byteAt = [&](unsigned b) -> uint8_t {
        if (sourceRow >= sourceRows || b >= sourceBytes) return 0;
        return in[sourceRow * sourceBytes + b];
      };
      for (unsigned i = 0; i < bytes; ++i) {
        const uint8_t value = Gather(byteAt, x1 + 8 * i);
        *out++ = i + 1 == bytes ? static_cast<uint8_t>(value & lastMask) : value;
      }
    }
  }
}

void PasteImagePart(uint16_t x, uint16_t y, const uint8_t* source, PlanarImage destination) {
  const uint16_t rows = PlanarImageRows(source);
  const uint16_t bytes = PlanarImageBytesPerRow(source);
  const uint8_t lastMask = PlanarImageLastMask(source);
  const uint16_t destRows = PlanarImageRows(destination);
  const uint16_t destBytes = PlanarImageBytesPerRow(destination);
  const uint8_t destLastMask = PlanarImageLastMask(destination);
  for (int plane = 3; plane >= 0; --plane) {
    const uint8_t* in = PlanarImagePlane(source, plane);
    uint8_t* out = PlanarImagePlane(destination, plane);
    for (unsigned r = 0; r < rows; ++r) {
      const unsigned destRow = y + r;
      // What falls outside the destination is left out; its right margin stays 0.
      const auto put = [&](unsigned b, uint8_t bits, uint8_t mask) {
        if (destRow >= destRows || b >= destBytes) return;
        // Pixels pasted over the right edge can still land in the last byte: in a destination ten
        // pixels wide, mask 0xC0 lets only columns 8 and 9 through.
        if (b + 1 == destBytes) mask &= destLastMask;
        uint8_t& byte = out[destRow * destBytes + b];
        byte = Merge(byte, bits, mask);
      };
      for (unsigned i = 0; i < bytes; ++i)
        Scatter(put, x + 8 * i, *in++, i + 1 == bytes ? lastMask : 0xFF);
    }
  }
}
