// Test support: player files built byte by byte, and the scripts that start and leave the game.
#include "support/player_file_bytes.h"

namespace {
// Positions, colour and type of one seat as PlainPlayerFile writes them into the seat's record.
// The numbers are int16_t because each goes through PutInt16 into a two-byte field.
struct SeatDefaults {
  const char* name;
  int16_t nameX, nameY, iconX, iconY, colour, type;
};
constexpr SeatDefaults Seats[4] = {
    {"PCUSER", 496, 437, 585, 352, 12, 1},
    {"Tansy", 155, 437, 119, 352, 14, 2},
    {"Poppy", 155, 23, 119, 92, 9, 2},
    {"Maplet", 496, 23, 585, 92, 2, 2},
};

// Seats count from 1, as in all the helpers here, so seat 2 with offset 20 is byte 198 + 20 = 218.
// Nothing checks the range: a seat outside 1 to 4 would index outside the file.
std::size_t At(int seat, int offset) {
  return static_cast<std::size_t>((seat - 1) * RecordBytes + offset);
}
}  // namespace

using namespace PlayerFileOffset;

std::string PlainPlayerFile(const std::string& player1) {
  // Fields not written below stay zero, among them the race flags, the car rows and the current
  // player.
  std::string file(PlayerFileBytes, '\0');
  for (int seat = 1; seat <= 4; ++seat) {
    const SeatDefaults& d = Seats[seat - 1];
    PutName(file, seat, seat == 1 ? player1 : d.name);
    PutInt16(file, seat, NameBoxX, d.nameX);
    PutInt16(file, seat, NameBoxY, d.nameY);
    PutInt16(file, seat, TypeIconX, d.iconX);
    PutInt16(file, seat, TypeIconY, d.iconY);
    PutInt16(file, seat, Colour, d.colour);
    PutInt16(file, seat, Type, d.type);
    for (int n = 0; n < 6; ++n) PutInt16(file, seat, LastDice + 2 * n, static_cast<int16_t>(n + 1));
    // 21 is the sum of the dice 1 to 6 written just above, so the two fields agree.
    PutInt16(file, seat, DiceSum, 21);
  }
  // The settings are written to record 1 only; the same bytes of the other records stay zero.
  PutByte(file, 1, Sound, 1);
  PutByte(file, 1, DragRace, 1);
  PutByte(file, 1, Delay, 15);
  PutByte(file, 1, MouseH, 50);
  PutByte(file, 1, MouseV, 50);
  PutByte(file, 1, MouseThreshold, 50);
  return file;
}

void PutByte(std::string& file, int seat, int offset, uint8_t value) {
  file[At(seat, offset)] = static_cast<char>(value);
}

// Low byte first, whatever the byte order of the host. The detour over uint16_t keeps the shift
// free of sign bits: -2 becomes 0xFFFE and is stored as FE FF.
void PutInt16(std::string& file, int seat, int offset, int16_t value) {
  const uint16_t v = static_cast<uint16_t>(value);
  file[At(seat, offset)] = static_cast<char>(v & 0xFF);
  file[At(seat, offset) + 1] = static_cast<char>(v >> 8);
}

void PutName(std::string& file, int seat, const std::string& name) {
  PutByte(file, seat, Name, static_cast<uint8_t>(name.size()));
  // Nine characters fill offsets 1 to 9; a tenth would overwrite NameBoxX at offset 10. A shorter
  // name leaves the old characters behind it as they were.
  for (std::size_t i = 0; i < name.size() && i < 9; ++i) file[At(seat, Name + 1) + i] = name[i];
}

uint8_t ByteAt(const std::string& file, int seat, int offset) {
  return static_cast<uint8_t>(file[At(seat, offset)]);
}

// ByteAt returns unsigned bytes, so a low byte of 0x80 or more cannot spread its sign into the
// high one. FF FF reads back as -1.
int16_t Int16At(const std::string& file, int seat, int offset) {
  return static_cast<int16_t>(ByteAt(file, seat, offset) | (ByteAt(file, seat, offset + 1) << 8));
}

void PutCarPosition(std::string& file, int car, int seat, int16_t position) {
  // Car 2 of seat 3 lies in record 2 at offset 25 + 10 + 4 = 39, which is byte 237 of the file.
  PutInt16(file, car, CarRows + 10 * (car - 1) + 2 * (seat - 1), position);
}

void PutCarsAtTheirStarts(std::string& file) {
  for (int car = 1; car <= 4; ++car)
    for (int seat = 1; seat <= 4; ++seat)
      PutCarPosition(file, car, seat, static_cast<int16_t>(car));
}

std::string FileDifference(const std::string& actual, const std::string& expected) {
  // Only the common length is compared here, so a differing byte is reported before a differing
  // size.
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i)
    if (actual[i] != expected[i])
      return "seat " + std::to_string(i / RecordBytes + 1) + ", byte " +
             std::to_string(i % RecordBytes) + ": " +
             std::to_string(static_cast<uint8_t>(actual[i])) + ", not " +
             std::to_string(static_cast<uint8_t>(expected[i]));
  if (actual.size() != expected.size())
    return "size " + std::to_string(actual.size()) + ", not " + std::to_string(expected.size());
  return "";
}
