// Test support: a person's turn set up in the player file, and what the screen shows of it.
#include "support/human_turn.h"

#include <cstring>

#include "game/board.h"
#include "support/player_file_bytes.h"

namespace Field = PlayerFileOffset;

namespace {
// Seat `seat`'s number for the hole that is position `position` of seat 1.
int16_t SamePosition(int position, int seat) {
  for (int16_t p = FirstTrackPosition; p <= LastTrackPosition; ++p)
    if (std::strcmp(BoardEntry(p, seat), BoardEntry(position, 1)) == 0) return p;
  return 0;
}
}  // namespace

int16_t CarPositionIn(const std::string& file, int car, int seat) {
  return Int16At(file, car, Field::CarRows + 10 * (car - 1) + 2 * (seat - 1));
}

std::string HumanToRoll(bool landing) {
  std::string file = PlainPlayerFile("Ann");
  PutInt16(file, 3, Field::Type, landing ? 2 : 3);
  PutInt16(file, 4, Field::Type, 3);
  PutByte(file, 1, Field::CurrentPlayer, 1);
  PutCarsAtTheirStarts(file);
  PutCarPosition(file, 1, 1, MovingCarStart);
  PutCarPosition(file, 2, 1, 69);
  PutCarPosition(file, 3, 1, 70);
  PutCarPosition(file, 4, 1, 71);
  if (landing)
    for (int roll = 1; roll <= 6; ++roll) {
      const int seat = roll <= 4 ? 2 : 3, car = roll <= 4 ? roll : roll - 4;
      PutCarPosition(file, car, seat, SamePosition(MovingCarStart + roll, seat));
    }
  return file;
}

std::string ComputerToPlay() {
  std::string file = HumanToRoll(false);
  PutInt16(file, 1, Field::Type, 2);
  PutInt16(file, 2, Field::Type, 1);
  return file;
}

bool PickOffered(const Screen& s) { return s.Count(8, 226, 91, 252, 14) > 20; }
