// PlanarImage: off-screen copies of screen rectangles, saved, restored and cut into parts.
#pragma once
#include <cstdint>

// A PlanarImage is a byte buffer:
//   0  uint16 LE  rows (the rectangle's height)
//   2  uint16 LE  bytes per row: (x2 - x1) div 8 + 1
//   4  byte       last-byte mask: the valid pixels of each row's last byte
//   5  rows x bytes per row for plane 3, then the same for planes 2, 1 and 0
// Bit 7 of a row's first byte is the rectangle's left column; pixels past the right edge are 0.
// Callers allocate the buffer; ImageSize of the rectangle (graph.h) always suffices.
using PlanarImage = uint8_t*;

constexpr unsigned PlanarImageHeader = 5;

inline uint16_t PlanarImageRows(const uint8_t* image) {
  return static_cast<uint16_t>(image[0] | (image[1] << 8));
}
inline uint16_t PlanarImageBytesPerRow(const uint8_t* image) {
  return static_cast<uint16_t>(image[2] | (image[3] << 8));
}
inline uint8_t PlanarImageLastMask(const uint8_t* image) { return image[4]; }
// Plane 0..3 of the picture, its rows one after the other.
inline const uint8_t* PlanarImagePlane(const uint8_t* image, int plane) {
  return image + PlanarImageHeader +
         static_cast<unsigned>(3 - plane) * PlanarImageRows(image) * PlanarImageBytesPerRow(image);
}
inline uint8_t* PlanarImagePlane(uint8_t* image, int plane) {
  return const_cast<uint8_t*>(PlanarImagePlane(static_cast<const uint8_t*>(image), plane));
}
// Width of the picture in pixels, from its header.
int PlanarImageWidth(const uint8_t* image);
// The colour of pixel (x, y) of the picture, relative to its top-left corner.
int PlanarImagePixel(const uint8_t* image, int x, int y);
// Bytes that a picture of a width x height rectangle takes, header included.
constexpr uint32_t PlanarImageBytes(uint32_t width, uint32_t height) {
  return PlanarImageHeader + 4 * height * ((width + 7) / 8);
}

// The screen rectangle (corners included) of the drawing page into `image`.
void SaveScreenImage(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, PlanarImage image);
// The picture onto the drawing page with its top-left at (x, y), replacing the pixels it
// covers; the pixels beside it in its edge bytes keep their colour.
void RestoreScreenImage(uint16_t x, uint16_t y, const uint8_t* image);
// The rectangle (x1, y1)-(x2, y2) of `source`, relative to its top-left, into the new
// picture `destination`.
void CopyImagePart(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, PlanarImage destination,
                   const uint8_t* source);
// `source` into `destination` with its top-left at (x, y) relative to the destination's
// top-left; the destination's pixels around it are kept.
void PasteImagePart(uint16_t x, uint16_t y, const uint8_t* source, PlanarImage destination);
