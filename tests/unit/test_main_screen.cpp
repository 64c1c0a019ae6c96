// The main screen as the program shows it after start-up: the left column, the board with its
// corners, lanes, track and holes, the cars of a fresh or a saved game, and the button bar.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "game/board.h"
#include "platform/graph.h"
#include "support/panel_check.h"
#include "support/player_file_bytes.h"
#include "support/script_run.h"
#include "support/settings_support.h"
#include "ui/bitmap_text.h"

namespace Offset = PlayerFileOffset;

namespace {
// The pointer is parked in the left column between the dice history and the turn label.
constexpr PixelRect PointerPlace{58, 198, 85, 228};
const std::string ShowMain = StartUpScript() + "move 60 200\nwait 50\nshot main.png\n";

ScreenCopy MainScreenOf(const std::string& file, long long seed = 1) {
  const ScriptRun run = RunScript(ShowMain, {.seed = seed, .files = {{"zarvok.usr", file}}});
  const Screen shot = run.Shot("main.png");
  EXPECT_TRUE(shot.Valid()) << run.err;
  return shot.Valid() ? shot.pixels : ScreenCopy(640 * 480, 255);
}

std::string WithDragRace(std::string file, bool on) {
  PutByte(file, 1, Offset::DragRace, on ? 1 : 0);
  return file;
}

// The seats' boxes around the board (the built-in places): type box and name box.
struct SeatPlace {
  PixelRect typeBox, nameBox;
};
const SeatPlace SeatPlaces[5] = {{},
                                 {{585, 352, 621, 388}, {496, 437, 585, 457}},
                                 {{119, 352, 155, 388}, {155, 437, 244, 457}},
                                 {{119, 92, 155, 128}, {155, 23, 244, 43}},
                                 {{585, 92, 621, 128}, {496, 23, 585, 43}}};
constexpr uint8_t SeatColour[5] = {0, 12, 14, 9, 2};

HolePoint HoleOf(int position, int seat) { return ParseHole(BoardEntry(position, seat)); }
PixelRect BoxAt(HolePoint h) { return {h.X - 14, h.Y - 14, h.X + 14, h.Y + 10}; }
PixelRect InsideOf(HolePoint h) { return {h.X - 13, h.Y - 13, h.X + 13, h.Y + 9}; }

// Every hole of the board once: start, track, home and middle positions of all four seats.
std::vector<HolePoint> AllHoles() {
  std::set<std::pair<int, int>> seen;
  std::vector<HolePoint> holes;
  for (int seat = 1; seat <= 4; ++seat)
    for (int p = 1; p <= MiddlePosition; ++p) {
      const HolePoint h = HoleOf(p, seat);
      if (seen.insert({h.X, h.Y}).second) holes.push_back(h);
    }
  return holes;
}
std::vector<PixelRect> HoleBoxes() {
  std::vector<PixelRect> boxes;
  for (HolePoint h : AllHoles()) boxes.push_back(BoxAt(h));
  return boxes;
}

int CountNot(const ScreenCopy& s, PixelRect r, int colour) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) n += CopyPixel(s, x, y) != colour;
  return n;
}
int CountOf(const ScreenCopy& s, PixelRect r, int colour) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) n += CopyPixel(s, x, y) == colour;
  return n;
}
bool HasCar(const ScreenCopy& s, HolePoint h) { return CountNot(s, InsideOf(h), 7) > 20; }
// Black pixels right of and below the car, where the race wins stand.
bool HasNumber(const ScreenCopy& s, HolePoint h) {
  return CountOf(s, {h.X + 5, h.Y + 5, h.X + 13, h.Y + 9}, 0) > 0;
}

struct Frame {
  const char* name;
  PixelRect r;
  uint8_t light, dark;
  int width;
  bool raised;
};
}  // namespace

TEST(MainScreen, PanelsStandWhereTheyBelongWithTheirEdges) {
  const ScreenCopy s = MainScreenOf(PlainPlayerFile());
  std::vector<Frame> frames = {
      {"left column", {1, 1, 98, 479}, 15, 8, 3, true},
      {"title frame", {8, 17, 91, 79}, 15, 0, 1, false},
      {"dice row 1", {8, 116, 91, 129}, 15, 0, 1, false},
      {"dice row 2", {8, 135, 91, 148}, 15, 0, 1, false},
      {"dice row 3", {8, 154, 91, 167}, 15, 0, 1, false},
      {"dice row 4", {8, 173, 91, 186}, 15, 0, 1, false},
      {"turn label", {8, 257, 91, 277}, 15, 0, 1, false},
      {"board", {100, 1, 639, 479}, 15, 8, 3, true},
      {"seat 1 corner", {490, 346, 627, 463}, 15, 0, 1, false},
      {"seat 2 corner", {113, 346, 250, 463}, 15, 0, 1, false},
      {"seat 3 corner", {113, 17, 250, 134}, 15, 0, 1, false},
      {"seat 4 corner", {490, 17, 627, 134}, 15, 0, 1, false},
      {"seat 1 lane", {343, 293, 397, 421}, 15, 0, 1, true},
      {"seat 2 lane", {163, 215, 307, 265}, 15, 0, 1, true},
      {"seat 3 lane", {343, 59, 397, 187}, 15, 0, 1, true},
      {"seat 4 lane", {433, 215, 577, 265}, 15, 0, 1, true},
      {"button frame", {8, 282, 91, 471}, 15, 0, 1, false},
      {"die button", {13, 287, 86, 336}, 15, 0, 3, true},
      {"mouse control", {13, 341, 47, 377}, 15, 0, 1, true},
      {"sound", {13, 382, 47, 407}, 15, 0, 1, true},
      {"credits", {13, 412, 47, 431}, 15, 0, 1, true},
      {"Hall of Fame", {13, 436, 47, 466}, 15, 0, 1, true},
      {"computer delay", {52, 341, 86, 377}, 15, 0, 1, true},
      {"help", {52, 382, 86, 422}, 15, 0, 1, true},
      {"quit", {52, 427, 86, 466}, 15, 0, 1, true},
  };
  for (int seat = 1; seat <= 4; ++seat) {
    frames.push_back({"type box", SeatPlaces[seat].typeBox, 15, 0, 1, true});
    frames.push_back({"name box", SeatPlaces[seat].nameBox, 15, 0, 1, true});
  }
  for (const Frame& f : frames)
    EXPECT_TRUE(ShowsFrame(s, f.r, f.light, f.dark, f.width, f.raised)) << f.name;
}

TEST(MainScreen, FillsOfTheLeftColumnAndTheBoard) {
  const ScreenCopy s = MainScreenOf(PlainPlayerFile());
  struct Fill {
    const char* name;
    PixelRect r;
    uint8_t colour;
  };
  const Fill fills[] = {
      // The light grey left column around its panels.
      {"above the title", {4, 4, 95, 16}, 7},
      {"left of the panels", {4, 4, 7, 476}, 7},
      {"right of the panels", {92, 4, 95, 476}, 7},
      {"under the history", {4, 187, 95, PointerPlace.y1 - 1}, 7},
      {"over the turn label", {4, PointerPlace.y2 + 1, 95, 256}, 7},
      {"over the buttons", {4, 278, 95, 281}, 7},
      {"under the buttons", {4, 472, 95, 476}, 7},
      {"between the buttons", {48, 341, 51, 466}, 7},
      // The empty turn label in dark grey.
      {"turn label", {9, 258, 90, 276}, 8},
      // The die button beside the die.
      {"left of the die", {16, 290, 41, 333}, 7},
      {"right of the die", {80, 290, 83, 333}, 7},
      // The board around the corners and the track.
      {"board top", {103, 4, 636, 16}, 7},
      {"board left", {103, 4, 112, 476}, 7},
      {"board right", {628, 4, 636, 476}, 7},
      {"board bottom", {103, 464, 636, 476}, 7},
  };
  for (const Fill& f : fills) EXPECT_TRUE(ShowsFill(s, f.r, f.colour)) << f.name;

  // The seat corners in the seats' colours around their holes and boxes, the middle of the
  // cross in grey around the middle hole.
  const std::vector<PixelRect> holes = HoleBoxes();
  const PixelRect corners[5] = {
      {}, {491, 347, 626, 462}, {114, 347, 249, 462}, {114, 18, 249, 133}, {491, 18, 626, 133}};
  for (int seat = 1; seat <= 4; ++seat) {
    std::vector<PixelRect> skip = holes;
    skip.push_back(SeatPlaces[seat].typeBox);
    skip.push_back(SeatPlaces[seat].nameBox);
    EXPECT_TRUE(ShowsFill(s, corners[seat], SeatColour[seat], skip)) << "corner of seat " << seat;
  }
  EXPECT_TRUE(ShowsFill(s, {308, 188, 432, 292}, 7, holes)) << "middle of the cross";
}

TEST(MainScreen, HomeLanesAreCrossHatchedInTheSeatsColours) {
  const ScreenCopy s = MainScreenOf(PlainPlayerFile());
  const PixelRect insides[5] = {
      {}, {344, 294, 396, 420}, {164, 216, 306, 264}, {344, 60, 396, 186}, {434, 216, 576, 264}};
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_TRUE(ShowsPattern(s, insides[seat], XHatchFill, SeatColour[seat], HoleBoxes()))
        << "lane of seat " << seat;
}

TEST(MainScreen, TrackIsTwoNestedCrossOutlinesSunkIn) {
  const ScreenCopy s = MainScreenOf(PlainPlayerFile());
  struct Line {
    int x1, y1, x2, y2, colour;
  };
  const Line lines[24] = {
      {263, 17, 477, 17, 0},    {297, 47, 443, 47, 15},   {263, 463, 477, 463, 15},
      {297, 433, 443, 433, 0},  {297, 47, 297, 177, 15},  {263, 17, 263, 147, 0},
      {477, 17, 477, 147, 15},  {443, 47, 443, 177, 0},   {113, 147, 263, 147, 0},
      {147, 177, 297, 177, 15}, {477, 147, 627, 147, 0},  {443, 177, 593, 177, 15},
      {113, 147, 113, 333, 0},  {147, 177, 147, 303, 15}, {627, 147, 627, 333, 15},
      {593, 177, 593, 303, 0},  {147, 303, 297, 303, 0},  {113, 333, 263, 333, 15},
      {443, 303, 593, 303, 0},  {477, 333, 627, 333, 15}, {263, 333, 263, 463, 0},
      {297, 303, 297, 433, 15}, {477, 333, 477, 463, 15}, {443, 303, 443, 433, 0},
  };
  // Where lines cross, the later one is seen; the holes are drawn over the lines. Every pixel
  // of a line outside the holes has the colour of the last line drawn through it.
  std::vector<int> expected(640 * 480, -1);
  for (const Line& l : lines)
    for (int y = l.y1; y <= l.y2; ++y)
      for (int x = l.x1; x <= l.x2; ++x) expected[static_cast<std::size_t>(y) * 640 + x] = l.colour;
  const std::vector<PixelRect> holes = HoleBoxes();
  for (int n = 0; n < 24; ++n) {
    const Line& l = lines[n];
    SCOPED_TRACE("line " + std::to_string(n + 1));
    int seen = 0;
    for (int y = l.y1; y <= l.y2; ++y)
      for (int x = l.x1; x <= l.x2; ++x) {
        bool covered = false;
        for (const PixelRect& h : holes) covered = covered || h.Contains(x, y);
        if (covered) continue;
        ++seen;
        ASSERT_EQ(CopyPixel(s, x, y), expected[static_cast<std::size_t>(y) * 640 + x])
            << "at " << x << "," << y;
      }
    EXPECT_GT(seen, 10);
  }
}

TEST(MainScreen, EveryHoleIsARaisedGreyBoxAndBeforeAGameTheCarsWaitAtTheStart) {
  std::string file = PlainPlayerFile();
  PutInt16(file, 2, Offset::Type, 3);  // seat 2 Empty
  const ScreenCopy s = MainScreenOf(file);
  // Start holes of the present seats hold their cars; every other hole is empty.
  std::set<std::pair<int, int>> withCar;
  for (int seat : {1, 3, 4})
    for (int p = 1; p <= 4; ++p) withCar.insert({HoleOf(p, seat).X, HoleOf(p, seat).Y});
  for (HolePoint h : AllHoles()) {
    SCOPED_TRACE("hole " + std::to_string(h.X) + "," + std::to_string(h.Y));
    EXPECT_TRUE(ShowsFrame(s, BoxAt(h), 15, 0, 1, true));
    if (withCar.count({h.X, h.Y}))
      EXPECT_TRUE(HasCar(s, h));
    else
      EXPECT_TRUE(ShowsFill(s, InsideOf(h), 7));
  }
  // Among them the ring hole that seat 1's way never passes.
  EXPECT_TRUE(ShowsFrame(s, {326, 436, 354, 460}, 15, 0, 1, true));
  EXPECT_TRUE(ShowsFill(s, {327, 437, 353, 459}, 7));
}

TEST(MainScreen, SavedGameShowsTheCarsOfThePresentSeatsWhereTheyStood) {
  std::string file = PlainPlayerFile();
  PutInt16(file, 3, Offset::Type, 3);  // seat 3 Empty
  PutByte(file, 1, Offset::CurrentPlayer, 1);
  // Cars on their start holes, the track, the home holes and the middle; seat 3's on the track.
  const int positions[5][5] = {
      {}, {0, 1, 10, 68, 72}, {0, 30, 2, 70, 71}, {0, 12, 20, 33, 45}, {0, 5, 40, 3, 69}};
  for (int seat = 1; seat <= 4; ++seat)
    for (int car = 1; car <= 4; ++car)
      PutCarPosition(file, car, seat, static_cast<int16_t>(positions[seat][car]));
  const ScreenCopy s = MainScreenOf(file);

  std::set<std::pair<int, int>> withCar;
  for (int seat : {1, 2, 4})
    for (int car = 1; car <= 4; ++car) {
      const HolePoint h = HoleOf(positions[seat][car], seat);
      withCar.insert({h.X, h.Y});
    }
  ASSERT_EQ(withCar.size(), 12u) << "the cars stand on twelve different holes";
  for (HolePoint h : AllHoles()) {
    SCOPED_TRACE("hole " + std::to_string(h.X) + "," + std::to_string(h.Y));
    EXPECT_TRUE(ShowsFrame(s, BoxAt(h), 15, 0, 1, true));
    EXPECT_EQ(HasCar(s, h), withCar.count({h.X, h.Y}) == 1);
  }
}

TEST(MainScreen, RaceWinsStandUnderTheCarsOnlyWithTheDragRaceOption) {
  std::string file = PlainPlayerFile();
  PutInt16(file, 1, Offset::RaceWins + 2 * 1, 2);   // seat 1, car 2
  PutInt16(file, 4, Offset::RaceWins + 2 * 3, 12);  // seat 4, car 4
  const ScreenCopy on = MainScreenOf(WithDragRace(file, true));
  const ScreenCopy off = MainScreenOf(WithDragRace(file, false));
  for (int seat = 1; seat <= 4; ++seat)
    for (int car = 1; car <= 4; ++car) {
      SCOPED_TRACE("seat " + std::to_string(seat) + ", car " + std::to_string(car));
      const HolePoint h = HoleOf(car, seat);
      EXPECT_TRUE(HasCar(on, h));
      EXPECT_TRUE(HasCar(off, h));
      EXPECT_TRUE(HasNumber(on, h));
      EXPECT_FALSE(HasNumber(off, h));
      // The car sits 3 pixels lower without the number: its top rows stay grey.
      EXPECT_TRUE(ShowsFill(off, {h.X - 13, h.Y - 13, h.X + 13, h.Y - 8}, 7));
      EXPECT_FALSE(ShowsFill(on, {h.X - 13, h.Y - 13, h.X + 13, h.Y - 8}, 7));
    }
  // The numbers are the cars' race wins, black, centred at (x + 10, y + 5).
  struct Wins {
    int seat, car;
    const char* text;
  };
  for (const Wins& w : {Wins{1, 2, "2"}, Wins{4, 4, "12"}, Wins{2, 1, "0"}}) {
    const HolePoint h = HoleOf(w.car, w.seat);
    EXPECT_TRUE(ShowsDrawing(on, 7,
                             [&] {
                               SetColor(0);
                               CurrentFont = Font9A;
                               SetTextJustify(CenterText, CenterText);
                               DrawText(h.X + 10, h.Y + 5, w.text);
                             }))
        << "seat " << w.seat << ", car " << w.car;
  }
}

TEST(MainScreen, DiceHistoryRowsShowTheSeatsColoursAndSums) {
  std::string file = PlainPlayerFile();
  PutInt16(file, 3, Offset::DiceSum, 7);
  const ScreenCopy s = MainScreenOf(file);
  const char* sums[5] = {"", "21", "21", " 7", "21"};
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    const int y = 116 + 19 * (seat - 1);
    // The gaps between the six small dice show the row's colour.
    for (int gap = 20; gap <= 64; gap += 11)
      EXPECT_TRUE(ShowsFill(s, {gap, y + 1, gap, y + 12}, SeatColour[seat]));
    EXPECT_TRUE(ShowsFill(s, {9, y + 1, 90, y + 1}, SeatColour[seat]));
    EXPECT_TRUE(ShowsDrawing(s, SeatColour[seat], [&] {
      SetColor(0);
      CurrentFont = Font9A;
      SetTextJustify(CenterText, CenterText);
      DrawText(84, y + 7, sums[seat]);
    }));
  }
}

TEST(MainScreen, TitleFrameHoldsTheNameAndTheVersion) {
  const ScreenCopy s = MainScreenOf(PlainPlayerFile());
  EXPECT_TRUE(ShowsDrawing(s, 7, [] {
    SetColor(0);
    CurrentFont = Font9A;
    SetTextJustify(CenterText, CenterText);
    DrawText(50, 44, "Version 2.0");
  }));
  // "ZARVOK" in magenta over the grey inside the frame, above the version line.
  EXPECT_GT(CountOf(s, {9, 18, 90, 38}, 5), 30);
  EXPECT_EQ(CountOf(s, {9, 50, 90, 78}, 5), 0);
}

namespace {
// The front value read from the button bar's die (side right at (42, 293)), or 0 when the pips
// are not a die's.
int DieButtonValue(const ScreenCopy& s) {
  std::string grid;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      grid += CountOf(s, {45 + 9 * c, 303 + 9 * r, 51 + 9 * c, 310 + 9 * r}, 4) > 0 ? 'o' : '.';
  const char* faces[7] = {"",          "....o....", "..o...o..", "..o.o.o..",
                          "o.o...o.o", "o.o.o.o.o", "o.oo.oo.o"};
  for (int v = 1; v <= 6; ++v)
    if (grid == faces[v]) return v;
  return 0;
}
int Dashes(const ScreenCopy& s, const std::vector<std::pair<int, int>>& points, bool top) {
  int n = 0;
  for (auto [dx, dy] : points) {
    bool full = true;
    for (int i = 0; i <= 5; ++i)
      full = full && (top ? CopyPixel(s, 42 + dx + i, 293 + dy) == 8
                          : CopyPixel(s, 42 + dx, 293 + dy + i) == 0);
    n += full;
  }
  return n;
}
}  // namespace

TEST(MainScreen, DieButtonShowsARandomFaceOfARealDie) {
  const int topOf[7] = {0, 4, 6, 1, 2, 3, 5}, sideOf[7] = {0, 5, 3, 5, 6, 1, 4};
  std::set<int> values;
  for (long long seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const ScreenCopy s = MainScreenOf(PlainPlayerFile(), seed);
    const int v = DieButtonValue(s);
    ASSERT_GE(v, 1) << "the pips form a face";
    EXPECT_EQ(Dashes(s, {{9, 2}, {23, 6}, {5, 6}, {27, 2}, {18, 2}, {14, 6}, {16, 4}}, true),
              topOf[v]);
    EXPECT_EQ(
        Dashes(s, {{31, 10}, {35, 24}, {35, 6}, {31, 28}, {31, 19}, {35, 15}, {33, 17}}, false),
        sideOf[v]);
    values.insert(v);
  }
  EXPECT_GT(values.size(), 1u) << "each start draws its own face";
}
