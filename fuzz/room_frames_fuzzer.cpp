// Fuzz target: any bytes as a frame from a room's game. Each reader takes the frame whole or
// refuses it and leaves what it would change as it was; the screen copy changes only by the
// runs of a changes frame it takes, or becomes a whole screen it takes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/room/room_wire.h"
#include "server/room_frames.h"
#include "server/room_screen.h"

#define CHECK(condition)                \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > room_wire::MaxFrameBytes) return 0;  // the link refuses such a length unread
  const std::string_view frame(reinterpret_cast<const char*>(data), size);

  uint16_t hz = 1;
  uint64_t at = 1;
  if (ReadToneFrame(frame, hz, at))
    CHECK(size == 11);
  else
    CHECK(hz == 1 && at == 1);

  int turn = 9;
  std::array<RoomFrameSeat, 4> seats;
  seats[0].name = "unchanged";
  if (ReadSeatsFrame(frame, turn, seats)) {
    CHECK(turn >= 0 && turn <= 4);
    for (const RoomFrameSeat& s : seats) {
      CHECK(s.name.size() <= 9);
      for (char c : s.name) CHECK(c >= 0x20 && c < 0x7F);
    }
  } else {
    CHECK(turn == 9 && seats[0].name == "unchanged" && seats[1].name.empty());
  }

  // The screen before: a whole screen of the game, every pixel 0x55, then the frame.
  RoomScreen screen;
  std::string whole(room_wire::FullScreenBytes, '\x55');
  whole[0] = static_cast<char>(room_wire::FullScreen);
  bool full = false;
  CHECK(screen.Take(whole, full) != nullptr && full);
  const std::string frameText(frame);
  const auto sent = screen.Take(frameText, full);
  const std::string after = *screen.FullFrame();
  if (sent == nullptr) {
    CHECK(after == whole);
  } else if (full) {
    CHECK(size == room_wire::FullScreenBytes && after == frameText && *sent == frameText);
  } else {
    // Taken changes: the frame is whole runs, each inside one row of the screen, and the screen
    // is the one before with exactly those runs written; the frame goes on as it came.
    CHECK(*sent == frameText && data[0] == room_wire::ScreenChanges);
    std::string expected = whole;
    std::size_t run = 1;
    while (run < size) {
      CHECK(size - run >= 6);
      const std::size_t y = data[run] | data[run + 1] << 8, x = data[run + 2] | data[run + 3] << 8,
                        width = data[run + 4] | data[run + 5] << 8;
      CHECK(y < 480 && width > 0 && x + width <= 640 && size - run - 6 >= width);
      std::copy_n(data + run + 6, width,
                  expected.begin() +
                      static_cast<std::ptrdiff_t>(1 + room_wire::PaletteBytes + y * 640 + x));
      run += 6 + width;
    }
    CHECK(after == expected);
  }
  return 0;
}
