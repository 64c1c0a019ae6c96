// The room's frames to the server besides its screens: tones and seats, each checked whole first.
#include "server/room_frames.h"

#include "platform/backends/room/room_wire.h"

namespace {
// Decodes the game's tone and seats frames into plain values. Numbers arrive low byte first and
// are read through unsigned bytes, so a byte of 0x80 or more does not turn negative. Both readers
// check the kind byte and the sizes, and set the caller's variables only once the checks have
// passed.
uint16_t Get16(std::string_view s, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

// A name from the player file as plain ASCII for JSON.
std::string AsciiName(std::string_view name) {
  std::string out;
  // One question mark for each byte, so a two-byte UTF-8 letter becomes two.
  for (char c : name)
    out += static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F ? '?' : c;
  return out;
}
}  // namespace

bool ReadToneFrame(std::string_view frame, uint16_t& hz, uint64_t& at) {
  // 1 byte of kind, 2 of hz and 8 of clock make 11.
  if (frame.size() != 11 || static_cast<uint8_t>(frame[0]) != room_wire::Tone) return false;
  hz = Get16(frame, 1);
  at = 0;
  for (std::size_t i = 0; i < 8; ++i)
    at |= static_cast<uint64_t>(static_cast<uint8_t>(frame[3 + i])) << (8 * i);
  return true;
}

bool ReadSeatsFrame(std::string_view frame, int& turn, std::array<RoomFrameSeat, 4>& seats) {
  if (frame.size() < 2 || static_cast<uint8_t>(frame[0]) != room_wire::Seats) return false;
  std::size_t at = 1;
  const int played = static_cast<uint8_t>(frame[at++]);
  std::array<RoomFrameSeat, 4> read;
  for (RoomFrameSeat& s : read) {
    // at never passes the frame's size, so the unsigned subtraction cannot wrap.
    if (frame.size() - at < 2) return false;
    s.kind = static_cast<uint8_t>(frame[at]);
    const std::size_t length = static_cast<uint8_t>(frame[at + 1]);
    at += 2;
    if (length > 9 || frame.size() - at < length) return false;
    s.name = AsciiName(frame.substr(at, length));
    at += length;
  }
  seats = std::move(read);
  // Bytes after the fourth seat are ignored, and a turn of 5 or more becomes 0.
  turn = played <= 4 ? played : 0;
  return true;
}
