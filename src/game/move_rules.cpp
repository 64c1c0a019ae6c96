// The move rules: what each of the current player's cars may do with the die just rolled.
#include <cstring>

#include "game/board.h"
#include "game/game_state.h"
#include "game/moves.h"

namespace {

bool SameHole(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

bool IsCorner(int16_t position) {
  for (int16_t corner : CornerPositions)
    if (position == corner) return true;
  return false;
}

// Looks at every car of every seat: a car on the target makes the move a capture of its seat;
// one of the mover's own cars there makes the move impossible.
void CheckTarget(int16_t& moveKind, const char* target, int c) {
  for (int s = 1; s <= SeatCount; ++s)
    for (int j = 1; j <= CarsPerSeat; ++j) {
      if (SameHole(BoardEntry(CarPositions[j][s], s), target)) moveKind = static_cast<int16_t>(s);
      if (moveKind == c) moveKind = MoveKindNone;
    }
}

// A slot set to the seat found on its target; the mover's own seat blocks the way.
void MarkSlot(int16_t& slot, int s, int c) {
  slot = static_cast<int16_t>(s);
  if (slot == c) slot = OptionBlocked;
}

void CheckCorner(int16_t& moveKind, int16_t p, int c) {
  moveKind = MoveKindCorner;
  CornerOptions[CornerToMiddle] = OptionFree;
  CornerOptions[CornerToNextHole] = OptionFree;
  const char* next = BoardEntry(p + 1, c);
  for (int s = 1; s <= SeatCount; ++s)
    for (int j = 1; j <= CarsPerSeat; ++j) {
      if (CarPositions[j][s] == MiddlePosition) MarkSlot(CornerOptions[CornerToMiddle], s, c);
      if (SameHole(BoardEntry(CarPositions[j][s], s), next))
        MarkSlot(CornerOptions[CornerToNextHole], s, c);
    }
  if (CornerOptions[CornerToMiddle] == OptionBlocked &&
      CornerOptions[CornerToNextHole] == OptionBlocked)
    moveKind = MoveKindNone;
}

void CheckMiddle(int16_t& moveKind, int c) {
  moveKind = MoveKindMiddle;
  for (int i = 1; i <= 4; ++i) MiddleExits[i] = OptionFree;
  for (int s = 1; s <= SeatCount; ++s)
    for (int j = 1; j <= CarsPerSeat; ++j) {
      const char* hole = BoardEntry(CarPositions[j][s], s);
      for (int i = 1; i <= 4; ++i)
        if (SameHole(hole, BoardEntry(MiddleExitPosition[i], c))) MarkSlot(MiddleExits[i], s, c);
    }
}

}  // namespace

void ComputeMoves() {
  const int c = CurrentPlayer;
  const int16_t d = Die;
  bool cornerTaken = false;  // the corner slots exist once: only the first corner car uses them
  for (int k = 1; k <= CarsPerSeat; ++k) {
    const int16_t p = CarPositions[k][c];
    int16_t& moveKind = CarPositions[k][MoveKindSlot];
    if (p >= FirstTrackPosition && p + d < MiddlePosition) {
      moveKind = MoveKindPlain;
      CheckTarget(moveKind, BoardEntry(p + d, c), c);
    }
    if ((d == 1 || d == 6) && p < FirstTrackPosition) {
      if (moveKind == MoveKindNone) moveKind = MoveKindLeaveStart;
      CheckTarget(moveKind, BoardEntry(FirstTrackPosition, c), c);
    }
    if (d == 1 && !cornerTaken && IsCorner(p)) {
      cornerTaken = true;
      CheckCorner(moveKind, p, c);
    }
    if (d == 1 && p == MiddlePosition) CheckMiddle(moveKind, c);
  }
}
