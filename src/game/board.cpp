// The board table, built at compile time from the board's grid, and the lookups on it.
#include "game/board.h"

#include <cstring>

namespace {

// The holes of the ring, of the home rows and the middle lie on a grid around the middle hole:
// 30 pixels between columns, 26 between rows. The cross is the same for every seat turned by a
// quarter, clockwise on the screen, from one seat to the next.
constexpr int MiddleX = 370;
constexpr int MiddleY = 242;
constexpr int ColumnStep = 30;
constexpr int RowStep = 26;

struct GridPoint {
  int Column;
  int Row;
};

// Seat 1's quarter of the ring in the direction of play: its entry hole, up its left column to the
// corner, out along the arm to the left and up that arm's end, stopping before seat 2's entry hole.
constexpr GridPoint RingQuarter[16] = {
    {-2, 8}, {-3, 8}, {-3, 7}, {-3, 6}, {-3, 5}, {-3, 4}, {-3, 3}, {-4, 3},
    {-5, 3}, {-6, 3}, {-7, 3}, {-8, 3}, {-8, 2}, {-8, 1}, {-8, 0}, {-8, -1},
};

// Seat 1's home holes 68..71, from the ring towards the middle.
constexpr GridPoint HomeRow[4] = {{0, 6}, {0, 5}, {0, 4}, {0, 3}};

// The starting holes sit off the grid, in a diagonal in each outer corner of the board.
constexpr int StartX[1 + SeatCount][1 + CarsPerSeat] = {{},
                                                        {0, 606, 574, 542, 510},
                                                        {0, 134, 166, 198, 230},
                                                        {0, 134, 166, 198, 230},
                                                        {0, 606, 574, 542, 510}};
constexpr int StartY[1 + SeatCount][1 + CarsPerSeat] = {{},
                                                        {0, 447, 420, 393, 366},
                                                        {0, 447, 420, 393, 366},
                                                        {0, 37, 64, 91, 118},
                                                        {0, 37, 64, 91, 118}};

// The car markers on the drag race screen's starting line, one row per seat.
constexpr int StartingLineX = 319;
constexpr int StartingLineY = 322;
constexpr int StartingLineStep = 25;

constexpr int RingSize = 64;
constexpr int QuarterSize = 16;

constexpr GridPoint TurnQuarters(GridPoint p, int quarters) {
  for (int i = 0; i < quarters; ++i) p = GridPoint{-p.Row, p.Column};
  return p;
}

constexpr HoleEntry MakeEntry(int x, int y) {
  HoleEntry entry{};
  const int digits[6] = {x / 100, x / 10 % 10, x % 10, y / 100, y / 10 % 10, y % 10};
  for (int i = 0; i < 6; ++i)
    entry[static_cast<std::size_t>(i)] = static_cast<char>('0' + digits[i]);
  return entry;
}

constexpr HoleEntry GridEntry(GridPoint p) {
  return MakeEntry(MiddleX + ColumnStep * p.Column, MiddleY + RowStep * p.Row);
}

constexpr HoleEntry RingEntry(int ringHole) {
  return GridEntry(TurnQuarters(RingQuarter[ringHole % QuarterSize], ringHole / QuarterSize));
}

constexpr BoardTableType BuildBoardTable() {
  BoardTableType table{};
  for (int seat = 1; seat <= SeatCount; ++seat) {
    const auto set = [&table, seat](int position, HoleEntry entry) {
      table[static_cast<std::size_t>(position)][static_cast<std::size_t>(seat)] = entry;
    };
    const int turns = seat - 1;
    for (int car = 1; car <= CarsPerSeat; ++car)
      set(car, MakeEntry(StartX[seat][car], StartY[seat][car]));
    // The seat's path starts at its own entry hole, a quarter of the ring after the previous
    // seat's.
    const int entryHole = QuarterSize * turns;
    for (int p = FirstTrackPosition; p <= LastTrackPosition; ++p)
      set(p, RingEntry((entryHole + p - FirstTrackPosition) % RingSize));
    for (int i = 0; i < 4; ++i)
      set(FirstHomePosition + i, GridEntry(TurnQuarters(HomeRow[i], turns)));
    set(MiddlePosition, GridEntry(GridPoint{0, 0}));
    set(StartingLinePosition, MakeEntry(StartingLineX, StartingLineY + StartingLineStep * turns));
  }
  return table;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

constinit const BoardTableType BoardTable = BuildBoardTable();

const char* BoardEntry(int position, int seat) {
  if (position < 1 || position > BoardRows || seat < 1 || seat > SeatCount) return "";
  return BoardTable[static_cast<std::size_t>(position)][static_cast<std::size_t>(seat)].data();
}

const char* CarEntry(int seat, int car) {
  if (car < 1 || car > CarsPerSeat || seat < 1 || seat > SeatCount) return "";
  return BoardEntry(CarPositions[car][seat], seat);
}

HolePoint ParseHole(const char* entry) {
  for (int i = 0; i < 6; ++i)
    if (!IsDigit(entry[i])) return HolePoint{0, 0};
  if (entry[6] != '\0') return HolePoint{0, 0};
  const auto number = [entry](int first) {
    return static_cast<int16_t>((entry[first] - '0') * 100 + (entry[first + 1] - '0') * 10 +
                                (entry[first + 2] - '0'));
  };
  return HolePoint{number(0), number(3)};
}

Occupant FindOccupant(const char* entry) {
  Occupant found{0, 0};
  if (entry[0] == '\0') return found;
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int car = 1; car <= CarsPerSeat; ++car)
      if (std::strcmp(CarEntry(seat, car), entry) == 0)
        found = Occupant{static_cast<uint8_t>(seat), static_cast<uint8_t>(car)};
  return found;
}
