// The server's readers of a room's frames and its screen copy: a frame is taken whole or not
// at all.
#include "server/room_frames.h"

#include <gtest/gtest.h>

#include "platform/backends/room/room_wire.h"
#include "server/room_screen.h"

namespace {
std::string PixelRun(uint16_t y, uint16_t x, const std::string& pixels, int width = -1) {
  const auto w = static_cast<uint16_t>(width < 0 ? pixels.size() : static_cast<std::size_t>(width));
  std::string run = {static_cast<char>(y), static_cast<char>(y >> 8),
                     static_cast<char>(x), static_cast<char>(x >> 8),
                     static_cast<char>(w), static_cast<char>(w >> 8)};
  return run + pixels;
}
std::string Seats(int turn, const std::vector<std::pair<int, std::string>>& seats) {
  std::string frame = {static_cast<char>(room_wire::Seats), static_cast<char>(turn)};
  for (const auto& [kind, name] : seats)
    frame += std::string{static_cast<char>(kind), static_cast<char>(name.size())} + name;
  return frame;
}
}  // namespace

TEST(RoomFrames, ScreenChangesAreTakenWholeOrNotAtAll) {
  const std::string changes(1, static_cast<char>(room_wire::ScreenChanges));
  struct Case {
    const char* what;
    std::string frame;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"two runs, the last row's end",
       changes + PixelRun(0, 0, "\x0f\x0f") + PixelRun(479, 638, "\x01\x02"), true},
      {"no runs", changes, true},
      {"a run past the row's end", changes + PixelRun(10, 639, "\x01\x02"), false},
      {"a run past the last row", changes + PixelRun(480, 0, "\x01"), false},
      {"an empty run", changes + PixelRun(5, 5, ""), false},
      {"a run cut short", changes + PixelRun(5, 5, "\x01\x02", 3), false},
      {"a good run, then half a header", changes + PixelRun(1, 1, "\x03") + "\x01\x00\x02", false},
      {"a whole screen a byte short", std::string(room_wire::FullScreenBytes - 1, '\x01'), false},
      {"not a screen frame",
       std::string(1, static_cast<char>(room_wire::Tone)) + PixelRun(0, 0, "\x01"), false},
  };
  std::string whole(room_wire::FullScreenBytes, '\x07');
  whole[0] = static_cast<char>(room_wire::FullScreen);
  for (const Case& c : cases) {
    RoomScreen screen;
    bool full = true;
    EXPECT_EQ(screen.Take(changes + PixelRun(0, 0, "\x01"), full), nullptr)
        << "changes before a screen";
    ASSERT_NE(screen.Take(whole, full), nullptr);
    EXPECT_TRUE(full);
    const auto sent = screen.Take(c.frame, full);
    EXPECT_EQ(sent != nullptr, c.taken) << c.what;
    if (!c.taken) {
      EXPECT_EQ(*screen.FullFrame(), whole) << c.what << " changed the screen";
    } else {
      EXPECT_FALSE(full) << c.what;
      EXPECT_EQ(*sent, c.frame) << c.what << ": not sent on as it came";
    }
  }
  RoomScreen screen;
  bool full = false;
  ASSERT_NE(screen.Take(whole, full), nullptr);
  ASSERT_NE(screen.Take(cases[0].frame, full), nullptr);
  const std::string after = *screen.FullFrame();
  const std::size_t p = 1 + room_wire::PaletteBytes;
  EXPECT_EQ(after[p + 0], 15);
  EXPECT_EQ(after[p + 1], 15);
  EXPECT_EQ(after[p + 2], 7);
  EXPECT_EQ(after[p + 479 * 640 + 638], 1);
  EXPECT_EQ(after[p + 479 * 640 + 639], 2);
  EXPECT_EQ(after[p - 1], 7) << "the palette is no pixel";
}

TEST(RoomFrames, SeatsAndTonesAreReadOrRefused) {
  int turn = -1;
  std::array<RoomFrameSeat, 4> seats;
  ASSERT_TRUE(ReadSeatsFrame(Seats(2, {{1, "Ann"}, {2, "123456789"}, {3, ""}, {1, "B\x01\xff"}}),
                             turn, seats));
  EXPECT_EQ(turn, 2);
  EXPECT_EQ(seats[0].kind, 1);
  EXPECT_EQ(seats[0].name, "Ann");
  EXPECT_EQ(seats[1].name, "123456789");
  EXPECT_EQ(seats[2].kind, 3);
  EXPECT_EQ(seats[3].name, "B??") << "a name is printable ASCII for the pages";
  ASSERT_TRUE(ReadSeatsFrame(Seats(7, {{1, "A"}, {1, "B"}, {1, "C"}, {1, "D"}}), turn, seats));
  EXPECT_EQ(turn, 0) << "no seat 7 is to play";

  turn = -1;
  for (const std::string& bad :
       {Seats(1, {{1, "Ann"}, {2, "Bob"}, {2, "Cy"}}),
        Seats(1, {{1, "0123456789"}, {2, "B"}, {2, "C"}, {2, "D"}}),
        Seats(1, {{1, "Ann"}, {2, "Bob"}, {2, "Cy"}, {2, "Dora"}}).substr(0, 20),
        std::string(1, static_cast<char>(room_wire::Seats))}) {
    EXPECT_FALSE(ReadSeatsFrame(bad, turn, seats)) << bad.size() << " bytes";
    EXPECT_EQ(turn, -1);
  }

  uint16_t hz = 0;
  uint64_t at = 0;
  const std::string tone = {
      static_cast<char>(room_wire::Tone), '\xb8', '\x01', '\x39', '\x30', 0, 0, 0, 0, 0, 1};
  ASSERT_TRUE(ReadToneFrame(tone, hz, at));
  EXPECT_EQ(hz, 440);
  EXPECT_EQ(at, 12345u + (uint64_t{1} << 56));
  EXPECT_FALSE(ReadToneFrame(tone.substr(0, 10), hz, at));
  EXPECT_FALSE(ReadToneFrame(tone + '\0', hz, at));
}
