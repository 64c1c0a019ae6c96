// Room codes and tokens from getrandom(2), base64url without padding.
#include "server/room_codes.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace {
// Makes random codes, checks the form of a code and finds one in a request target. The maker and
// the checker must agree on alphabet and length, or new tokens would be dropped when the people
// file is loaded.
constexpr const char* Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}

std::string NewRoomCode() {
  uint8_t bytes[16];
  std::size_t have = 0;
  while (have < sizeof bytes) {
    const ssize_t got = getrandom(bytes + have, sizeof bytes - have, 0);
    // A signal can interrupt the call before any byte came, so it is tried again; after a short
    // read the loop asks for the rest.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error("no random numbers from the system");
    have += static_cast<std::size_t>(got);
  }
  // 128 bits as 22 six-bit characters (the last one holds the last 2 bits).
  std::string code;
  uint32_t buffer = 0;
  int bits = 0;
  for (uint8_t byte : bytes) {
    buffer = buffer << 8 | byte;
    bits += 8;
    while (bits >= 6) {
      // Takes the oldest six waiting bits; & 63 cuts off those already used. After the first byte
      // 8 bits wait: 6 make a character, 2 stay.
      code += Alphabet[(buffer >> (bits - 6)) & 63];
      bits -= 6;
    }
  }
  // 21 characters use 126 of the 128 bits; the last 2 are shifted left by 4 to make the 22nd.
  if (bits > 0) code += Alphabet[(buffer << (6 - bits)) & 63];
  return code;
}

bool IsRoomCode(std::string_view text) {
  if (text.size() != RoomCodeLength) return false;
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string RoomParameter(std::string_view target) {
  const std::size_t query = target.find('?');
  if (query == std::string_view::npos) return {};
  std::string_view rest = target.substr(query + 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    // Matches only at the start of a pair: x=1&room=abc gives abc, while myroom=abc is passed by.
    if (pair.rfind("room=", 0) == 0) return std::string(pair.substr(5));
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return {};
}
