// The pictures' sizes and record layout, the art encoder and decoder, and the pointer shape.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/icon_format.h"
#include "assets/icons.h"

namespace {

struct PictureCase {
  const char* name;
  IconImage icon;
  int width;
  int height;
};

std::vector<PictureCase> AllPictures() {
  return {
      {"RaceCarIcon[1]", RaceCarIcon[1], 25, 12},
      {"RaceCarIcon[2]", RaceCarIcon[2], 25, 12},
      {"RaceCarIcon[3]", RaceCarIcon[3], 25, 12},
      {"RaceCarIcon[4]", RaceCarIcon[4], 25, 12},
      {"SmallDieIcons[1]", SmallDieIcons[1], 10, 10},
      {"SmallDieIcons[2]", SmallDieIcons[2], 10, 10},
      {"SmallDieIcons[3]", SmallDieIcons[3], 10, 10},
      {"SmallDieIcons[4]", SmallDieIcons[4], 10, 10},
      {"SmallDieIcons[5]", SmallDieIcons[5], 10, 10},
      {"SmallDieIcons[6]", SmallDieIcons[6], 10, 10},
      {"SmallDieIcons[0]", SmallDieIcons[0], 10, 10},
      {"DieBodyLeftIcon", DieBodyLeftIcon, 38, 38},
      {"DieBodyRightIcon", DieBodyRightIcon, 38, 38},
      {"PipIcon", PipIcon, 7, 8},
      {"HumanIcon", HumanIcon, 31, 32},
      {"ComputerIcon", ComputerIcon, 31, 28},
      {"EmptySeatIcon", EmptySeatIcon, 26, 27},
      {"LargeOkIcon", LargeOkIcon, 27, 26},
      {"LargeCancelIcon", LargeCancelIcon, 27, 26},
      {"SoundOnIcon", SoundOnIcon, 26, 27},
      {"SoundOffIcon", SoundOffIcon, 17, 26},
      {"PillarIcon", PillarIcon, 12, 36},
      {"MouseIcon", MouseIcon, 15, 28},
      {"MusicIcon", MusicIcon, 28, 21},
      {"InfoIcon", InfoIcon, 28, 16},
      {"ChartIcon", ChartIcon, 25, 25},
      {"ClockIcon", ClockIcon, 20, 29},
      {"QuestionIcon", QuestionIcon, 24, 31},
      {"DoorIcon", DoorIcon, 30, 30},
      {"CornerArrowIcon[up-left]", CornerArrowIcon[ArrowUpLeft], 18, 18},
      {"CornerArrowIcon[up-right]", CornerArrowIcon[ArrowUpRight], 18, 18},
      {"CornerArrowIcon[down-left]", CornerArrowIcon[ArrowDownLeft], 18, 18},
      {"CornerArrowIcon[down-right]", CornerArrowIcon[ArrowDownRight], 18, 18},
      {"TrackArrowIcon[left]", TrackArrowIcon[ArrowLeft], 25, 14},
      {"TrackArrowIcon[right]", TrackArrowIcon[ArrowRight], 23, 15},
      {"TrackArrowIcon[up]", TrackArrowIcon[ArrowUp], 18, 19},
      {"TrackArrowIcon[down]", TrackArrowIcon[ArrowDown], 18, 18},
      {"OkIcon", OkIcon, 14, 13},
      {"PageDownIcon", PageDownIcon, 21, 11},
      {"PageUpIcon", PageUpIcon, 21, 11},
  };
}

// Every picture measures what its screen expects: the largest x and y its records write.
TEST(Icons, EveryPictureHasItsSize) {
  for (const PictureCase& c : AllPictures()) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.icon, nullptr);
    const IconPixels picture = DecodeIcon(c.icon, 0);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
  }
}

// The records of every picture are well formed: they fill exactly L bytes, stay inside the
// picture, use the 16 colours and never set the colour that is already current.
TEST(Icons, EveryPictureHasWellFormedRecords) {
  for (const PictureCase& c : AllPictures()) {
    SCOPED_TRACE(c.name);
    const std::size_t length = static_cast<std::size_t>(c.icon[0] | (c.icon[1] << 8));
    const uint8_t* bytes = c.icon + 2;
    std::size_t at = 0;
    int current = 0;
    int records = 0;
    while (at < length) {
      const bool run = (bytes[at] & 0x80) != 0;
      const int x = bytes[at] & 0x7F;
      const bool recolour = (bytes[at + 1] & 0x80) != 0;
      const int y = bytes[at + 1] & 0x7F;
      at += 2;
      EXPECT_GE(x, 1);
      EXPECT_LE(x, c.width);
      EXPECT_GE(y, 1);
      EXPECT_LE(y, c.height);
      if (recolour) {
        EXPECT_LT(bytes[at], 16);
        EXPECT_NE(bytes[at], current) << "colour byte without a change at record " << records;
        current = bytes[at++];
      }
      if (run) {
        EXPECT_GT(bytes[at], x);
        EXPECT_LE(bytes[at], c.width);
        ++at;
      }
      ++records;
    }
    EXPECT_EQ(at, length);
    EXPECT_EQ(ReadIconRecords(c.icon, 0).size(), static_cast<std::size_t>(records));
  }
}

// The pictures are constants: no code can point one of them at other bytes.
static_assert(std::is_const_v<std::remove_reference_t<decltype(DoorIcon)>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(RaceCarIcon[1])>>);
static_assert(std::is_const_v<std::remove_reference_t<decltype(TrackArrowIcon[1])>>);

// The unused entry 0 of the indexed arrays is a picture that draws nothing.
TEST(Icons, UnusedArrayEntriesDrawNothing) {
  for (IconImage icon : {RaceCarIcon[0], CornerArrowIcon[0], TrackArrowIcon[0]}) {
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(ReadIconRecords(icon, 0).empty());
  }
}

TEST(IconFormat, EncodesRunsPointsAndColourChangesInTheRecordLayout) {
  // The passed colour (black) first and without a colour byte, then yellow with one.
  const std::vector<uint8_t> bytes = EncodeIconArt({"000.", "..E.", "EE.0"});
  const std::vector<uint8_t> layout = {
      11,   0,         // L
      0x81, 0x01, 3,   // run x 1..3 on row 1
      0x04, 0x03,      // point (4, 3)
      0x03, 0x82, 14,  // point (3, 2), colour 14 from now on
      0x81, 0x03, 2,   // run x 1..2 on row 3
  };
  EXPECT_EQ(bytes, layout);
}

TEST(IconFormat, ArtSurvivesEncodingAndDecoding) {
  const std::vector<std::string> art = {
      "..0000..", ".0FFFF70", "0F9..970", "0F9..970", ".077770.", "...C4...",
  };
  const std::vector<uint8_t> bytes = EncodeIconArt(art);
  const IconPixels picture = DecodeIcon(bytes.data(), 0);
  ASSERT_EQ(picture.width, 8);
  ASSERT_EQ(picture.height, 6);
  for (int y = 1; y <= 6; ++y)
    for (int x = 1; x <= 8; ++x)
      EXPECT_EQ(picture.At(x, y), IconArtColour(art[y - 1][x - 1])) << x << "," << y;
}

TEST(IconFormat, TransparentBorderDoesNotCountInTheSize) {
  const std::vector<uint8_t> bytes = EncodeIconArt({"....", ".3..", "....", ".66."});
  const IconPixels picture = DecodeIcon(bytes.data(), 0);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 4);
}

TEST(IconFormat, EmptyPictureDecodesToNothing) {
  const uint8_t empty[2] = {0, 0};
  EXPECT_TRUE(ReadIconRecords(empty, 0).empty());
  const IconPixels picture = DecodeIcon(empty, 0);
  EXPECT_EQ(picture.width, 0);
  EXPECT_EQ(picture.height, 0);
  EXPECT_TRUE(picture.pixels.empty());
  // All-transparent art encodes to the same empty picture.
  EXPECT_EQ(EncodeIconArt({"...", "..."}), std::vector<uint8_t>({0, 0}));
}

TEST(IconFormat, ColourZeroAndTheStartColourAreThePassedColour) {
  const uint8_t icon[] = {
      10,   0,    0x01, 0x01,  // point (1, 1) in the start colour
      0x02, 0x81, 5,           // point (2, 1) in colour 5
      0x83, 0x82, 0,    4,     // run (3..4, 2) in colour byte 0
  };
  const IconPixels picture = DecodeIcon(icon, 9);
  EXPECT_EQ(picture.At(1, 1), 9);
  EXPECT_EQ(picture.At(2, 1), 5);
  EXPECT_EQ(picture.At(3, 2), 9);
  EXPECT_EQ(picture.At(4, 2), 9);
  EXPECT_EQ(picture.At(1, 2), IconTransparent);
}

TEST(IconFormat, RecordCutShortByTheLengthEndsTheWalk) {
  // L counts the first record and half of a run record whose end byte lies beyond L.
  const uint8_t icon[] = {4, 0, 0x01, 0x01, 0x82, 0x02, 7};
  const std::vector<IconRecord> records = ReadIconRecords(icon, 0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].x, 1);
  EXPECT_EQ(records[0].xEnd, 1);
}

// What the record writer writes, the record reader gives back: each record's place, run end,
// colour and whether it carries a colour byte; also when the picture is made at compile time.
struct WrittenRecord {
  IconRecord record;
  bool recolour;
};
constexpr WrittenRecord WrittenRecords[] = {
    {{1, 1, 1, 7, false}, false},      // a point in the passed colour
    {{127, 2, 127, 12, false}, true},  // a point at the largest x, with a colour byte
    {{3, 127, 255, 12, true}, false},  // a run to the largest end, on the largest y
    {{0, 0, 9, 4, true}, true},        // a run from 0 on row 0
};
template <std::size_t N>
struct WrittenPicture {
  std::array<uint8_t, N> bytes{};
  std::size_t size = 2;
  constexpr void operator()(uint8_t b) { bytes[size++] = b; }
};
constexpr auto WritePicture() {
  WrittenPicture<64> picture;
  for (const WrittenRecord& w : WrittenRecords) WriteIconRecord(picture, w.record, w.recolour);
  picture.bytes[0] = static_cast<uint8_t>(picture.size - 2);
  return picture;
}
constexpr bool ReadsBackWhatWasWritten() {
  const auto picture = WritePicture();
  std::size_t at = 0;
  bool same = true;
  VisitIconRecords(picture.bytes.data(), 7, [&](const IconRecord& r, bool recoloured) {
    const WrittenRecord& w = WrittenRecords[at++];
    same = same && r.x == w.record.x && r.y == w.record.y && r.xEnd == w.record.xEnd &&
           r.colour == w.record.colour && r.run == w.record.run && recoloured == w.recolour;
  });
  return same && at == std::size(WrittenRecords);
}
static_assert(ReadsBackWhatWasWritten());

TEST(IconFormat, TheRecordReaderGivesBackWhatTheWriterWrote) {
  std::vector<uint8_t> picture = {0, 0};
  for (const WrittenRecord& w : WrittenRecords)
    WriteIconRecord([&picture](uint8_t b) { picture.push_back(b); }, w.record, w.recolour);
  ASSERT_TRUE(WriteIconLength(picture));
  EXPECT_EQ(picture[0] | picture[1] << 8, 2 + 3 + 3 + 4);
  const std::vector<IconRecord> records = ReadIconRecords(picture.data(), 7);
  ASSERT_EQ(records.size(), std::size(WrittenRecords));
  for (std::size_t n = 0; n < records.size(); ++n) {
    const IconRecord& w = WrittenRecords[n].record;
    EXPECT_EQ(records[n].x, w.x) << n;
    EXPECT_EQ(records[n].y, w.y) << n;
    EXPECT_EQ(records[n].xEnd, w.xEnd) << n;
    EXPECT_EQ(records[n].colour, w.colour) << n;
    EXPECT_EQ(records[n].run, w.run) << n;
  }
  // A length that ends after a record gives the records up to it; one that ends inside a record
  // (its colour byte or its run end missing), the records before it.
  const std::size_t ends[] = {2, 5, 8, 12};
  for (std::size_t cut = 0; cut <= 12; ++cut) {
    std::vector<uint8_t> shorter = picture;
    shorter[0] = static_cast<uint8_t>(cut);
    shorter[1] = 0;
    std::size_t whole = 0;
    while (whole < std::size(ends) && ends[whole] <= cut) ++whole;
    EXPECT_EQ(ReadIconRecords(shorter.data(), 7).size(), whole) << "length " << cut;
  }
}

TEST(IconFormat, TooManyRecordsForTheLengthHeaderAreReported) {
  std::vector<uint8_t> picture(2 + 0xFFFF, 0);
  EXPECT_TRUE(WriteIconLength(picture));
  EXPECT_EQ(picture[0], 0xFF);
  EXPECT_EQ(picture[1], 0xFF);
  picture.push_back(0);
  EXPECT_FALSE(WriteIconLength(picture));
}

TEST(IconFormat, BadArtIsRefused) {
  EXPECT_THROW(EncodeIconArt({"00", "000"}), std::invalid_argument);  // rows of two widths
  EXPECT_THROW(EncodeIconArt({"0G"}), std::invalid_argument);         // no such colour
  EXPECT_THROW(EncodeIconArt({}), std::invalid_argument);             // no rows
  EXPECT_THROW(EncodeIconArt({std::string(128, '0')}), std::invalid_argument);  // x has 7 bits
}

TEST(PointerShape, IsTheArrowOfTheMaskTable) {
  const uint16_t andMask[16] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F};
  const uint16_t xorMask[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(ArrowPointerShape[row], andMask[row]) << "AND row " << row;
    EXPECT_EQ(ArrowPointerShape[16 + row], xorMask[row]) << "XOR row " << row;
  }
}

}  // namespace
