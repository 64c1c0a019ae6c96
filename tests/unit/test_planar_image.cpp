// Saved screen pictures: their byte layout, saving and restoring rectangles, parts of pictures.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graph.h"
#include "platform/video.h"
#include "support/screen_picture.h"
#include "ui/direct_draw.h"
#include "ui/planar_image.h"

namespace {

struct Rect {
  int x1, y1, x2, y2;
};

void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}

// A buffer of the size the graphics library reports for the rectangle (which reports 0 above
// 65,535 bytes; the picture's own size then).
std::vector<uint8_t> Buffer(const Rect& r) {
  const unsigned size = ImageSize(r.x1, r.y1, r.x2, r.y2);
  const uint32_t needed = PlanarImageBytes(r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
  if (size == 0) return std::vector<uint8_t>(needed);
  EXPECT_GE(size, needed);
  return std::vector<uint8_t>(size);
}

std::vector<uint8_t> Save(const Rect& r) {
  std::vector<uint8_t> image = Buffer(r);
  SaveScreenImage(r.x1, r.y1, r.x2, r.y2, image.data());
  return image;
}

class PlanarImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VideoClear();
    DrawPageBase = 0;
  }
  std::mt19937 random{4321};
};

TEST_F(PlanarImageTest, LayoutIsHeaderThenPlanesThreeToZero) {
  const Rect r{10, 3, 20, 4};  // 11 x 2 pixels: two bytes a row, three pixels in the last
  VideoSetPixel(10, 3, 8);     // plane 3, row 0, byte 0, bit 7
  VideoSetPixel(20, 3, 1);     // plane 0, row 0, byte 1, bit 5: the rectangle's last column
  VideoSetPixel(11, 4, 2);     // plane 1, row 1, byte 0, bit 6
  VideoSetPixel(18, 4, 4);     // plane 2, row 1, byte 1, bit 7
  VideoSetPixel(21, 3, 15);    // past the right edge
  VideoSetPixel(9, 4, 15);     // left of the rectangle
  VideoSetPixel(15, 5, 15);    // below it
  const std::vector<uint8_t> image = Save(r);
  const std::vector<uint8_t> expected = {
      2,    0,    2,    0,    0xE0,  // rows, bytes per row, last-byte mask
      0x80, 0x00, 0x00, 0x00,        // plane 3
      0x00, 0x00, 0x00, 0x80,        // plane 2
      0x00, 0x00, 0x40, 0x00,        // plane 1
      0x00, 0x20, 0x00, 0x00,        // plane 0
  };
  ASSERT_GE(image.size(), expected.size());
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + expected.size()), expected);
  EXPECT_EQ(PlanarImageWidth(image.data()), 11);
  EXPECT_EQ(PlanarImagePixel(image.data(), 0, 0), 8);
  EXPECT_EQ(PlanarImagePixel(image.data(), 8, 1), 4);
}

TEST_F(PlanarImageTest, ByteAlignedRectangleIsCopiedByteForByte) {
  PaintNoiseScreen(random);
  const Rect r{16, 2, 31, 3};
  const std::vector<uint8_t> image = Save(r);
  EXPECT_EQ(PlanarImageLastMask(image.data()), 0xFF);
  for (int plane = 0; plane < 4; ++plane)
    for (int row = 0; row < 2; ++row)
      for (int b = 0; b < 2; ++b)
        EXPECT_EQ(PlanarImagePlane(image.data(), plane)[row * 2 + b],
                  VideoByte(plane, (2 + row) * 80 + 2 + b));
}

const Rect Rectangles[] = {
    {0, 0, 7, 7},      // one byte, aligned
    {3, 5, 12, 9},     // unaligned both sides, two bytes
    {9, 1, 9, 1},      // a single pixel
    {13, 20, 14, 40},  // two pixels inside one byte
    {5, 30, 300, 31},  // long and unaligned
    {8, 8, 639, 479},  // to the screen's corner
    {0, 0, 639, 479},  // the whole screen
    {601, 400, 639, 479},
};

class SaveRestore : public PlanarImageTest, public testing::WithParamInterface<Rect> {};

TEST_P(SaveRestore, SaveThenRestoreAtTheSamePlaceLeavesTheScreenUnchanged) {
  const Rect r = GetParam();
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  const std::vector<uint8_t> image = Save(r);
  RestoreScreenImage(r.x1, r.y1, image.data());
  EXPECT_SCREEN_EQ(before, CopyScreen());
}

TEST_P(SaveRestore, RestoreReplacesTheRectangleOnlyAndKeepsItsNeighbours) {
  const Rect r = GetParam();
  const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
  PaintNoiseScreen(random);
  const ScreenCopy saved = CopyScreen();
  const std::vector<uint8_t> image = Save(r);
  // Pixels past the right edge are 0 in the picture.
  const unsigned bytes = PlanarImageBytesPerRow(image.data());
  for (int x = w; x < static_cast<int>(bytes) * 8; ++x)
    for (int y = 0; y < h; ++y) ASSERT_EQ(PlanarImagePixel(image.data(), x, y), 0);
  // Onto another background, at the same place and at places with other byte phases.
  const int places[][2] = {{r.x1, r.y1}, {0, 0}, {639 - w + 1, 479 - h + 1}, {(640 - w) / 2, 0}};
  for (const auto& p : places) {
    PaintNoiseScreen(random);
    ScreenCopy expected = CopyScreen();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        expected[(p[1] + y) * ScreenWidth + p[0] + x] = CopyPixel(saved, r.x1 + x, r.y1 + y);
    RestoreScreenImage(p[0], p[1], image.data());
    SCOPED_TRACE(testing::Message() << "restored at " << p[0] << "," << p[1]);
    EXPECT_SCREEN_EQ(expected, CopyScreen());
  }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, SaveRestore, testing::ValuesIn(Rectangles));

TEST_F(PlanarImageTest, CopiedPartEqualsThePictureOfThatPartOfTheScreen) {
  PaintNoiseScreen(random);
  const Rect whole{5, 10, 90, 50};
  const std::vector<uint8_t> picture = Save(whole);
  const Rect parts[] = {
      {0, 0, 85, 40}, {3, 4, 3, 4}, {7, 1, 20, 9}, {8, 0, 15, 40}, {60, 30, 85, 40}};
  for (const Rect& p : parts) {
    std::vector<uint8_t> part = Buffer(p);
    CopyImagePart(p.x1, p.y1, p.x2, p.y2, part.data(), picture.data());
    const std::vector<uint8_t> direct =
        Save(Rect{whole.x1 + p.x1, whole.y1 + p.y1, whole.x1 + p.x2, whole.y1 + p.y2});
    EXPECT_EQ(part, direct) << testing::PrintToString(p);
  }
}

TEST_F(PlanarImageTest, PastedPartReplacesItsRectangleAndKeepsThePixelsAround) {
  const Rect whole{3, 3, 70, 30};
  const int w = whole.x2 - whole.x1 + 1, h = whole.y2 - whole.y1 + 1;
  const int places[][2] = {{0, 0}, {5, 2}, {9, 7}, {60, 20}, {16, 0}};
  for (const auto& at : places) {
    PaintNoiseScreen(random);
    std::vector<uint8_t> picture = Save(whole);
    const Rect source{200, 100, 207, 107};
    std::vector<uint8_t> part = Save(source);
    // The part, cut to the picture, then the picture shown at the same place.
    std::vector<uint8_t> expected(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = x >= at[0] && x < at[0] + 8 && y >= at[1] && y < at[1] + 8;
        expected[y * w + x] =
            static_cast<uint8_t>(inside ? VideoPixel(source.x1 + x - at[0], source.y1 + y - at[1])
                                        : VideoPixel(whole.x1 + x, whole.y1 + y));
      }
    PasteImagePart(at[0], at[1], part.data(), picture.data());
    SCOPED_TRACE(testing::Message() << "pasted at " << at[0] << "," << at[1]);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(PlanarImagePixel(picture.data(), x, y), expected[y * w + x]) << x << "," << y;
    // The picture's margin past its right edge stays 0.
    const unsigned bytes = PlanarImageBytesPerRow(picture.data());
    for (int x = w; x < static_cast<int>(bytes) * 8; ++x)
      for (int y = 0; y < h; ++y) ASSERT_EQ(PlanarImagePixel(picture.data(), x, y), 0);
  }
}

TEST_F(PlanarImageTest, DrawPageOneIsSavedAndRestoredFromItsOwnMemory) {
  PaintNoiseScreen(random);
  const ScreenCopy before = CopyScreen();
  DrawPageBase = 0x8000;  // page row 0 starts at page-0 pixel (384, 409)
  const std::vector<uint8_t> image = Save(Rect{0, 0, 15, 0});
  DrawPageBase = 0;
  for (int x = 0; x < 16; ++x)
    EXPECT_EQ(PlanarImagePixel(image.data(), x, 0), CopyPixel(before, 384 + x, 409));
  RestoreScreenImage(0, 0, image.data());
  for (int x = 0; x < 16; ++x) EXPECT_EQ(VideoPixel(x, 0), CopyPixel(before, 384 + x, 409));
}

}  // namespace
