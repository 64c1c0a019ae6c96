// Test support: records of the high-score file built byte by byte.
#pragma once
#include <cstdint>
#include <string>

// One 16-byte record as it lies in the file: the name's length byte (the name's own length
// unless `length` is given) and up to nine characters, the total wins and the seat as
// little-endian 16-bit numbers, the human flag and the recorded flag.
inline std::string ScoreRecord(const std::string& name, int16_t wins, uint16_t seat, uint8_t human,
                               uint8_t recorded = 1, uint8_t length = 0xFF) {
  std::string bytes(16, '\0');
  bytes[0] = static_cast<char>(length == 0xFF ? name.size() : length);
  for (std::size_t i = 0; i < name.size() && i < 9; ++i) bytes[1 + i] = name[i];
  bytes[10] = static_cast<char>(static_cast<uint16_t>(wins) & 0xFF);
  bytes[11] = static_cast<char>(static_cast<uint16_t>(wins) >> 8);
  bytes[12] = static_cast<char>(seat & 0xFF);
  bytes[13] = static_cast<char>(seat >> 8);
  bytes[14] = static_cast<char>(human);
  bytes[15] = static_cast<char>(recorded);
  return bytes;
}
