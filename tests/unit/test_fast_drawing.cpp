// The fast drawing paths against the general one: every shape drawn both ways over the same
// random video memory must leave the same bytes in all four planes, off-screen bytes included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/icons.h"
#include "platform/graph.h"
#include "platform/plane_spans.h"
#include "platform/video.h"
#include "support/headless_graphics.h"
#include "ui/bitmap_text.h"
#include "ui/composite_pictures.h"
#include "ui/direct_draw.h"
#include "ui/drawing_shortcuts.h"
#include "ui/planar_image.h"
#include "widgets/widgets.h"

namespace {

using Rng = std::mt19937;

// Both ends are included, and low must not exceed high, as the distribution requires.
int Between(Rng& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

// A coordinate: mostly on the screen, sometimes just beside it, now and then anywhere in 16 bits
// (where addresses wrap around the planes).
uint16_t Coordinate(Rng& rng, int size) {
  const int pick = Between(rng, 0, 9);
  if (pick == 0) return static_cast<uint16_t>(Between(rng, 0, 65535));
  // A negative value wraps in the cast: -20 becomes 65516, which 16-bit address arithmetic treats
  // as 20 to the left of or above the screen.
  if (pick == 1) return static_cast<uint16_t>(Between(rng, -20, size + 40));
  return static_cast<uint16_t>(Between(rng, 0, size - 1));
}

// WriteReplace is listed twice and so comes up in two of six picks.
uint16_t AnyWriteFunction(Rng& rng) {
  const uint16_t functions[] = {WriteReplace, WriteReplace, WriteAnd, WriteOr, WriteXor, 0x20};
  return functions[Between(rng, 0, 5)];
}

// A run-length picture of random records, with colour bytes, runs both ways and points.
std::vector<uint8_t> RandomIcon(Rng& rng) {
  // A record is x with the run flag in bit 7, y with the colour flag in bit 7, then the colour if
  // flagged, then the run's end if flagged; the order must stay. A run from 10 to 40 in row 5 with
  // colour 3 is 8Ah 85h 03h 28h. The end has no flag and uses all 8 bits, and it may lie left of
  // the start.
  std::vector<uint8_t> records;
  const int count = Between(rng, 0, 60);
  for (int i = 0; i < count; ++i) {
    const bool run = Between(rng, 0, 1) == 1, colour = Between(rng, 0, 3) == 0;
    records.push_back(static_cast<uint8_t>((run ? 0x80 : 0) | Between(rng, 0, 40)));
    records.push_back(static_cast<uint8_t>((colour ? 0x80 : 0) | Between(rng, 0, 30)));
    if (colour) records.push_back(static_cast<uint8_t>(Between(rng, 0, 17)));
    if (run)
      records.push_back(static_cast<uint8_t>(Between(rng, 0, Between(rng, 0, 1) ? 45 : 255)));
  }
  if (Between(rng, 0, 4) == 0 && !records.empty()) records.pop_back();  // a record cut short
  // The length is taken after the last byte may have been dropped, so it ends inside a record and
  // the drawing has to stop there. Sixty records of at most 4 bytes make 240, plus the 2 length
  // bytes.
  std::vector<uint8_t> icon(2 + records.size());
  icon[0] = static_cast<uint8_t>(records.size() & 0xFF);
  icon[1] = static_cast<uint8_t>(records.size() >> 8);
  std::copy(records.begin(), records.end(), icon.begin() + 2);
  return icon;
}

std::vector<uint8_t> RandomPicture(Rng& rng) {
  const uint16_t rows = static_cast<uint16_t>(Between(rng, 1, 60));
  // Three in four are at most 12 bytes wide; the rest reach 90, more than the 80 bytes of a screen
  // row.
  const uint16_t bytes = static_cast<uint16_t>(Between(rng, 1, Between(rng, 0, 3) ? 12 : 90));
  std::vector<uint8_t> image(PlanarImageHeader + 4u * rows * bytes);
  // Fills the header too, so the header fields are written after this loop.
  for (uint8_t& b : image) b = static_cast<uint8_t>(Between(rng, 0, 255));
  image[0] = static_cast<uint8_t>(rows), image[1] = static_cast<uint8_t>(rows >> 8);
  image[2] = static_cast<uint8_t>(bytes), image[3] = 0;
  // Sets 1 to 8 leading bits: a shift by 3 gives 7F8h, cut to F8h.
  image[4] = static_cast<uint8_t>(0xFF << Between(rng, 0, 7));
  return image;
}

// What one draw leaves behind: the bytes of all four planes and the buffer the shape was given to
// save into.
struct Outcome {
  std::vector<uint8_t> memory;
  std::vector<uint8_t> picture;  // what a save wrote, if the shape saves
  bool operator==(const Outcome&) const = default;
};

// Draws the shape over `start` on the path chosen; the write function, page, colours and font
// are set the same way for both.
Outcome DrawOn(const std::vector<uint8_t>& start, bool general,
               const std::function<void(std::vector<uint8_t>&)>& draw) {
  // Both paths must begin from identical memory, so what the previous draw left is overwritten in
  // full; start has to be as large as VideoMemory.
  std::memcpy(VideoMemory, start.data(), sizeof VideoMemory);
  // The two switches go together: both on for the general path, both off for the fast one. They
  // are off again after the draw, so they never reach the set-up of the next shape.
  PixelPathOnly = general;
  DrawAsOriginal = general;
  Outcome outcome;
  draw(outcome.picture);
  PixelPathOnly = false;
  DrawAsOriginal = false;
  outcome.memory.assign(&VideoMemory[0][0], &VideoMemory[0][0] + sizeof VideoMemory);
  return outcome;
}

// A shape is made in two stages. make takes all its random values once, and the function it
// returns holds copies of them, so it can be called twice with the same result wanted. Random
// numbers drawn inside the returned function would differ between the two paths and the comparison
// would mean nothing. The write function is set in make and stays in force for both draws.
struct ShapeCase {
  const char* name;
  // Sets up the settings from the generator and returns the shape to draw.
  std::function<std::function<void(std::vector<uint8_t>&)>(Rng&)> make;
};

const ShapeCase Shapes[] = {
    {"lines",
     [](Rng& rng) {
       const uint16_t x1 = Coordinate(rng, 640), y1 = Coordinate(rng, 480);
       // Half of them horizontal or vertical, the runs with fast paths.
       const int kind = Between(rng, 0, 3);
       const uint16_t x2 = kind == 0 ? x1 : Coordinate(rng, 640);
       const uint16_t y2 = kind == 1 ? y1 : Coordinate(rng, 480);
       // Colours above 15 have bits for which there is no plane; both paths must treat them alike.
       const uint16_t colour = static_cast<uint16_t>(Between(rng, 0, 31));
       WriteFunction = AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) { FastLine(x1, y1, x2, y2, colour); };
     }},
    {"bars",
     [](Rng& rng) {
       const int x1 = Between(rng, -60, 700), y1 = Between(rng, -60, 540);
       // In two of three cases the second corner is near the first, and it may lie left of or
       // above it, so corners in reverse order are drawn too.
       const int x2 = Between(rng, 0, 2) ? x1 + Between(rng, -30, 120) : Between(rng, -60, 700);
       const int y2 = y1 + Between(rng, -20, 80);
       uint8_t pattern[8];
       for (uint8_t& b : pattern) b = static_cast<uint8_t>(Between(rng, 0, 255));
       const int style = Between(rng, 0, UserFill);
       const int colour = Between(rng, 0, 15);
       return [=](std::vector<uint8_t>&) {
         // The user style needs its pattern bytes, which SetFillStyle does not take. Either call
         // is made anew in each draw, so the second does not depend on what the first left set.
         if (style == UserFill)
           SetFillPattern(pattern, colour);
         else
           SetFillStyle(style, colour);
         Bar(x1, y1, x2, y2);
       };
     }},
    {"game pictures",
     [](Rng& rng) {
       IconImage icons[] = {RaceCarIcon[1], RaceCarIcon[4], DieBodyLeftIcon, PipIcon,
                            HumanIcon,      ComputerIcon,   LargeOkIcon,     SmallDieIcons[5]};
       const IconImage icon = icons[Between(rng, 0, 7)];
       const uint16_t x = Coordinate(rng, 640), y = Coordinate(rng, 480);
       const uint16_t colour = static_cast<uint16_t>(Between(rng, 0, 15));
       // Three in four draws replace at once, and a third of the remaining ones do by
       // AnyWriteFunction, which makes five in six.
       WriteFunction = Between(rng, 0, 3) ? WriteReplace : AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) { DrawIcon(x, y, icon, colour); };
     }},
    {"random pictures",
     [](Rng& rng) {
       // Drawn from one buffer that changes between draws: nothing of an earlier picture at the
       // same address may stay in use.
       static std::vector<uint8_t> buffer(1024);
       const std::vector<uint8_t> icon = RandomIcon(rng);
       const uint16_t x = Coordinate(rng, 640), y = Coordinate(rng, 480);
       const uint16_t colour = static_cast<uint16_t>(Between(rng, 0, 15));
       WriteFunction = Between(rng, 0, 2) ? WriteReplace : AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         // Copied in each draw and not in make, so the buffer holds this picture whenever it is
         // drawn. A longer picture from before leaves its tail behind the new one, and only the
         // length in the first two bytes keeps it from being read as records.
         std::copy(icon.begin(), icon.end(), buffer.begin());
         DrawIcon(x, y, buffer.data(), colour);
       };
     }},
    {"composite pictures",
     [](Rng& rng) {
       // Pictures and lines joined into one, against the same parts drawn in turn; parts too far
       // out for records leave the composite unusable, and then the parts are drawn.
       struct Part {
         std::vector<uint8_t> icon;  // empty: a line
         int x1, y1, x2, y2;
         uint8_t colour;
       };
       std::vector<Part> parts(static_cast<std::size_t>(Between(rng, 1, 6)));
       for (Part& part : parts) {
         // One part in four may start as far out as 140, while a record has 7 bits for x and ends
         // at 127; such parts, and those at negative places, are the ones that may not fit.
         part.x1 = Between(rng, -2, Between(rng, 0, 3) ? 60 : 140), part.y1 = Between(rng, -2, 70);
         if (Between(rng, 0, 1)) {
           // RandomIcon returns at least its two length bytes, so an empty icon can only mean a
           // line.
           part.icon = RandomIcon(rng);
           continue;
         }
         // Lines are horizontal or vertical only, and their ends may be in either order.
         const bool across = Between(rng, 0, 1) == 1;
         part.x2 = across ? Between(rng, 0, 100) : part.x1;
         part.y2 = across ? part.y1 : Between(rng, 0, 70);
         part.colour = static_cast<uint8_t>(Between(rng, 0, 15));
       }
       const uint16_t x = Coordinate(rng, 640), y = Coordinate(rng, 480);
       WriteFunction = Between(rng, 0, 3) ? WriteReplace : AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         CompositePicture composite;
         for (const Part& part : parts)
           if (part.icon.empty())
             AddLine(composite, part.x1, part.y1, part.x2, part.y2, part.colour);
           else
             AddPicture(composite, part.x1, part.y1, part.icon.data());
         // Only the fast run draws the composite; the general run goes on to the separate parts. A
         // record's y reaches 127, and with y at most 65408 the sum stays within 65535, so no row
         // of the composite passes the end of 16 bits.
         if (!PixelPathOnly && composite.fits && y <= 65535 - 127)
           return DrawIcon(x, y, composite.bytes.data(), 0);
         // Places in a picture count from 1, so 1 falls on the origin itself: with origin 100,
         // place 1 is 100 and place -2 is 97. The cast wraps, as 0 at origin 0 gives 65535.
         const auto at = [](uint16_t origin, int v) {
           return static_cast<uint16_t>(origin - 1 + v);
         };
         // The same order as in the composite, since a later part draws over an earlier one.
         for (const Part& part : parts)
           if (part.icon.empty())
             FastLine(at(x, part.x1), at(y, part.y1), at(x, part.x2), at(y, part.y2), part.colour);
           else
             DrawIcon(at(x, part.x1), at(y, part.y1), part.icon.data(), 0);
       };
     }},
    {"panels",
     [](Rng& rng) {
       // Every fill style and a user pattern, one to a few bevels, frames without a fill; now
       // and then past an edge, wider than a picture can be, on page 1 or with another write
       // function (where the panel goes part by part).
       const int16_t x1 = static_cast<int16_t>(Between(rng, -20, 650)),
                     y1 = static_cast<int16_t>(Between(rng, -20, 490));
       // One panel in ten may have its right edge up to 5 pixels left of x1, and one in four may
       // be up to 300 wide; the height is chosen the same way with 200.
       const int16_t x2 = static_cast<int16_t>(
           x1 + Between(rng, Between(rng, 0, 9) ? 0 : -5, Between(rng, 0, 3) ? 90 : 300));
       const int16_t y2 = static_cast<int16_t>(
           y1 + Between(rng, Between(rng, 0, 9) ? 0 : -5, Between(rng, 0, 3) ? 60 : 200));
       const uint8_t light = static_cast<uint8_t>(Between(rng, 0, 15)),
                     dark = static_cast<uint8_t>(Between(rng, 0, 15));
       const uint8_t fill = static_cast<uint8_t>(Between(rng, 0, 3) ? Between(rng, 1, 15) : 0);
       const uint8_t style = static_cast<uint8_t>(Between(rng, 0, UserFill));
       // One in five may have up to 40 bevels, more than a small panel has room for, or none.
       const uint16_t width =
           static_cast<uint16_t>(Between(rng, 0, 4) ? Between(rng, 1, 3) : Between(rng, 0, 40));
       const bool raised = Between(rng, 0, 1) == 1;
       uint8_t pattern[8];
       for (uint8_t& b : pattern) b = static_cast<uint8_t>(Between(rng, 0, 255));
       // DrawPanel takes a style but no pattern, so the pattern for UserFill is set beforehand and
       // serves both draws.
       SetFillPattern(pattern, 0);
       WriteFunction = Between(rng, 0, 3) ? WriteReplace : AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         DrawPanel(x1, y1, x2, y2, light, dark, fill, style, width, raised);
       };
     }},
    {"dice",
     [](Rng& rng) {
       // The cast turns coordinates above 32767 negative: 40000 becomes -25536.
       const int16_t x = static_cast<int16_t>(Coordinate(rng, 640)),
                     y = static_cast<int16_t>(Coordinate(rng, 480));
       // One die in four gets any byte, so values without a face, such as 0 or 200, must also come
       // out the same on both paths.
       const uint8_t value =
           static_cast<uint8_t>(Between(rng, 0, 3) ? Between(rng, 1, 6) : Between(rng, 0, 255));
       const bool sideLeft = Between(rng, 0, 1) == 1;
       WriteFunction = Between(rng, 0, 3) ? WriteReplace : AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) { DrawDie(x, y, value, sideLeft); };
     }},
    {"text",
     [](Rng& rng) {
       const BitmapFont fonts[] = {Font14A, Font9A, Font14B, Font9B, Font19, Font19B, Font9C};
       const BitmapFont font = fonts[Between(rng, 0, 6)];
       std::string text;
       // The codes 20 to 130 go beyond printable ASCII, 32 to 126, at both ends, so characters a
       // font may lack are asked for too.
       for (int n = Between(rng, 0, 12); n > 0; --n)
         text += static_cast<char>(Between(rng, 20, 130));
       const int x = Between(rng, -40, 660), y = Between(rng, -10, 490);
       const int colour = Between(rng, 0, 15), horiz = Between(rng, 0, 2),
                 vert = Between(rng, 0, 2);
       WriteFunction = AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         // Font, colour and justification are shared settings that DrawText does not take as
         // arguments, so each draw sets them itself before the call.
         CurrentFont = font;
         SetColor(colour);
         SetTextJustify(horiz, vert);
         DrawText(x, y, text);
       };
     }},
    {"outlined text",
     [](Rng& rng) {
       const BitmapFont fonts[] = {Font14A, Font9A, Font14B, Font9B, Font19, Font19B, Font9C};
       const BitmapFont font = fonts[Between(rng, 0, 6)];
       std::string text;
       for (int n = Between(rng, 0, 12); n > 0; --n)
         text += static_cast<char>(Between(rng, 20, 130));
       // Near the screen's top and left edges too, where single outlines lose characters or rows.
       const int x = Between(rng, 0, 3) ? Between(rng, -40, 660) : Between(rng, -3, 12);
       const int y = Between(rng, 0, 3) ? Between(rng, -10, 490) : Between(rng, -3, 12);
       const int colour = Between(rng, 0, 15), horiz = Between(rng, 0, 2),
                 vert = Between(rng, 0, 2);
       // Two in three draws replace at once, and a third of the rest do too: seven in nine.
       WriteFunction = Between(rng, 0, 2) ? WriteReplace : AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         CurrentFont = font;
         SetColor(colour);
         SetTextJustify(horiz, vert);
         DrawTextOutline(x, y, text);
       };
     }},
    {"glyphs",
     [](Rng& rng) {
       // Anywhere in the planes, so that some rows wrap around their end.
       const BitmapFont fonts[] = {Font14A, Font9A, Font19B};
       const BitmapFont font = fonts[Between(rng, 0, 2)];
       const auto c = static_cast<unsigned char>(Between(rng, 20, 130));
       const uint16_t x = Coordinate(rng, 640), y = Coordinate(rng, 480);
       const uint16_t colour = static_cast<uint16_t>(Between(rng, 0, 15));
       WriteFunction = AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         CurrentFont = font;
         // The colour is passed here, so SetColor is not needed; the font still comes from
         // CurrentFont.
         DrawChar(c, x, y, colour);
       };
     }},
    {"stroked text",
     [](Rng& rng) {
       const int fonts[] = {DefaultFont, TriplexFont, SmallFont, BoldFont};
       const int font = fonts[Between(rng, 0, 3)], size = Between(rng, 1, 10);
       // Few texts, so that most draws find their text kept from an earlier one.
       const char* const texts[] = {"DRAG RACE", "Hall of Fame", "0123456789", "W", ".",
                                    "",          "Mi ~!"};
       // Seven texts in 4 fonts and 10 sizes make 280 combinations against 2000 draws, so they
       // repeat often.
       std::string text = texts[Between(rng, 0, 6)];
       // One text in four gets a random last byte, which makes it mostly new; 0 is left out.
       if (Between(rng, 0, 3) == 0) text += static_cast<char>(Between(rng, 1, 255));
       const int x = Between(rng, -60, 700), y = Between(rng, -40, 520);
       const int colour = Between(rng, 0, 15), horiz = Between(rng, 0, 2),
                 vert = Between(rng, 0, 2);
       WriteFunction = AnyWriteFunction(rng);
       return [=](std::vector<uint8_t>&) {
         SetTextStyle(font, HorizDir, size);
         SetTextJustify(horiz, vert);
         SetColor(colour);
         OutTextXY(x, y, text);
       };
     }},
    {"saved rectangles",
     [](Rng& rng) {
       // Far down the planes too, but the rectangle's corners in order.
       const uint16_t x1 = std::min<uint16_t>(Coordinate(rng, 640), 64000);
       const uint16_t y1 = std::min<uint16_t>(Coordinate(rng, 480), 65000);
       const uint16_t x2 =
           static_cast<uint16_t>(x1 + Between(rng, 0, Between(rng, 0, 3) ? 100 : 700));
       const uint16_t y2 = static_cast<uint16_t>(y1 + Between(rng, 0, 60));
       return [=](std::vector<uint8_t>& picture) {
         // The buffer starts with the same filler on both paths, so a byte that only one of them
         // writes shows up as a difference unless it happens to be A5h.
         picture.assign(PlanarImageBytes(x2 - x1 + 1u, y2 - y1 + 1u), 0xA5);
         SaveScreenImage(x1, y1, x2, y2, picture.data());
       };
     }},
    {"restored pictures",
     [](Rng& rng) {
       const std::vector<uint8_t> image = RandomPicture(rng);
       const uint16_t x = Coordinate(rng, 640), y = Coordinate(rng, 480);
       return [=](std::vector<uint8_t>&) { RestoreScreenImage(x, y, image.data()); };
     }},
};

// GoogleTest finds this by its name and argument type and prints the shape's name for the
// parameter; otherwise it would dump the object's raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

class FastDrawing : public testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override { StartHeadlessGraphics(); }
  // A failed ASSERT leaves the test in the middle of its loop with the shape's write function and
  // page still set, so they are put back here for the tests that follow.
  void TearDown() override {
    WriteFunction = WriteReplace;
    SetDrawPage(0);
    CurrentFont = Font14A;
    PixelPathOnly = false;
    DrawAsOriginal = false;
    CloseGraph();
  }
};

TEST_P(FastDrawing, LeavesTheSameBytesAsTheGeneralPath) {
  // With a fixed seed, the draw number in a failure message leads to the same shape when the test
  // is run again. Every shape begins from this seed.
  Rng rng(20261218);
  std::vector<uint8_t> start(sizeof VideoMemory);
  for (uint8_t& b : start) b = static_cast<uint8_t>(rng());
  for (int n = 0; n < 2000; ++n) {
    // Changing 64 bytes a round varies the background without refilling all four planes, which
    // hold 262144 bytes. The draws work on VideoMemory, never on start.
    for (int k = 0; k < 64; ++k) start[rng() % start.size()] = static_cast<uint8_t>(rng());
    SetDrawPage(Between(rng, 0, 9) == 0 ? 1 : 0);  // page 1 starts at 8000h: more wrapping
    // Called once for both draws; a second call would take further random numbers and give another
    // shape.
    const auto draw = GetParam().make(rng);
    const Outcome general = DrawOn(start, true, draw);
    const Outcome fast = DrawOn(start, false, draw);
    ASSERT_EQ(general.picture, fast.picture) << "draw " << n;
    ASSERT_TRUE(general.memory == fast.memory) << "draw " << n;
    WriteFunction = WriteReplace;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FastDrawing, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<ShapeCase>& shape) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so spaces are dropped: "game pictures" becomes "gamepictures".
                           // The names must still differ from each other afterwards.
                           for (const char* c = shape.param.name; *c; ++c)
                             if (*c != ' ') name += *c;
                           return name;
                         });

}  // namespace
