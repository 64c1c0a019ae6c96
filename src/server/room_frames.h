// The frames a room's game sends the server besides its screens (room_screen.h), each read
// and checked whole before anything changes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct RoomFrameSeat {
  int kind = 3;      // 1 Human, 2 Computer, 3 Empty (other values are passed on as they came)
  std::string name;  // printable ASCII, at most 9 characters
};

// A tone frame: hz (0: silence) and the room's clock in ms; false when it is not one.
bool ReadToneFrame(std::string_view frame, uint16_t& hz, uint64_t& at);
// A seats frame: the seat to play (0 when it is none of 1..4) and the four seats; false (and
// nothing changed) when it is cut short or a name is longer than 9 bytes.
bool ReadSeatsFrame(std::string_view frame, int& turn, std::array<RoomFrameSeat, 4>& seats);
