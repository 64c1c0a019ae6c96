// The game's global state, its initial values and the resets of a new game and of the options
// screen.
#include "game/game_state.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/backend.h"

// The record is its own byte image only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

// Runs at compile time for the table below. The name isn't shortened here, so it must fit
// NameCapacity: a tenth character would index past Name and stop the build. "PCUSER" gives Name[0]
// = 6 and its letters in Name[1..6].
constexpr PlayerRecord MakeDefault(std::string_view name, int16_t nameBoxX, int16_t nameBoxY,
                                   int16_t typeIconX, int16_t typeIconY, int16_t colour,
                                   PlayerType type) {
  // The empty braces zero the whole record, so the reserved bytes, the race wins and the unused
  // end of the name start as 0.
  PlayerRecord record{};
  record.Name[0] = static_cast<uint8_t>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) record.Name[1 + i] = static_cast<uint8_t>(name[i]);
  record.NameBoxX = nameBoxX;
  record.NameBoxY = nameBoxY;
  record.TypeIconX = typeIconX;
  record.TypeIconY = typeIconY;
  record.Colour = colour;
  record.Type = type;
  return record;
}

// Entry [0] is never used: an all-zero record.
constexpr PlayerRecord DefaultRecords[1 + SeatCount] = {
    PlayerRecord{},
    MakeDefault("PCUSER", 496, 437, 585, 352, 12, PlayerType::Human),
    MakeDefault("Tansy", 155, 437, 119, 352, 14, PlayerType::Computer),
    MakeDefault("Poppy", 155, 23, 119, 92, 9, PlayerType::Computer),
    MakeDefault("Maplet", 496, 23, 585, 92, 2, PlayerType::Computer),
};

}  // namespace

// The game state, with its values at program load (constant initialisation, before any
// start-up code).
struct GameState {
  uint8_t SoundOn = 1;
  uint16_t DelayFactor = DefaultDelayFactor;
  uint8_t DragRaceOption = 1;
  uint8_t CurrentPlayer = 0;
  uint8_t Winner = 0;
  PlayerRecord Players[1 + SeatCount] = {DefaultRecords[0], DefaultRecords[1], DefaultRecords[2],
                                         DefaultRecords[3], DefaultRecords[4]};
  int16_t CarPositions[1 + CarsPerSeat][1 + MoveKindSlot] = {};
  uint8_t Die = 0;
  uint8_t SelectedCar = 0;
  uint8_t ChosenOption = 0;
  uint8_t RaceWinner = 0;
  uint8_t FreeRidePlayer = 0;
  uint8_t FreeRideCar = 0;
  WindowRecord* CarWindows[1 + CarsPerSeat] = {};
  int16_t MiddleExits[1 + 4] = {};
  int16_t CornerOptions[1 + 2] = {};
};
namespace {
// constinit makes the build fail if these values ever need run-time code, so start-up code in
// other files can't see the state half set.
constinit GameState Game;
}  // namespace

// Each public name is bound once to its field in Game. A reset must therefore assign into Game and
// never replace the object.
uint8_t& SoundOn = Game.SoundOn;
uint16_t& DelayFactor = Game.DelayFactor;
uint8_t& DragRaceOption = Game.DragRaceOption;
uint8_t& CurrentPlayer = Game.CurrentPlayer;
uint8_t& Winner = Game.Winner;
PlayerRecord (&Players)[1 + SeatCount] = Game.Players;
int16_t (&CarPositions)[1 + CarsPerSeat][1 + MoveKindSlot] = Game.CarPositions;
uint8_t& Die = Game.Die;
uint8_t& SelectedCar = Game.SelectedCar;
uint8_t& ChosenOption = Game.ChosenOption;
uint8_t& RaceWinner = Game.RaceWinner;
uint8_t& FreeRidePlayer = Game.FreeRidePlayer;
uint8_t& FreeRideCar = Game.FreeRideCar;
WindowRecord* (&CarWindows)[1 + CarsPerSeat] = Game.CarWindows;
int16_t (&MiddleExits)[1 + 4] = Game.MiddleExits;
int16_t (&CornerOptions)[1 + 2] = Game.CornerOptions;

void RecordToBytes(const PlayerRecord& record, uint8_t bytes[PlayerRecordSize]) {
  std::memcpy(bytes, &record, PlayerRecordSize);
}

void RecordFromBytes(PlayerRecord& record, const uint8_t bytes[PlayerRecordSize]) {
  std::memcpy(&record, bytes, PlayerRecordSize);
}

std::string PlayerName(const PlayerRecord& record) {
  const int length = std::min<int>(record.Name[0], NameCapacity);
  return std::string(reinterpret_cast<const char*>(record.Name + 1),
                     static_cast<std::size_t>(length));
}

void SetPlayerName(PlayerRecord& record, std::string_view name) {
  const std::size_t length = std::min<std::size_t>(name.size(), NameCapacity);
  record.Name[0] = static_cast<uint8_t>(length);
  // An empty string_view may hold a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (length > 0) std::memcpy(record.Name + 1, name.data(), length);
}

PlayerRecord DefaultPlayerRecord(int seat) {
  // A seat outside 1..4 gets entry 0, whose Type of 0 is none of the PlayerType values.
  if (seat < 1 || seat > SeatCount) seat = 0;
  return DefaultRecords[seat];
}

// Assigns a fresh GameState in place, so the references stay valid. CarWindows entries just become
// nil; no window is closed here.
void ResetGameState() { Game = GameState{}; }

void PrepareNewGame() {
  CurrentPlayer = 0;
  Winner = 0;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    PlayerRecord& player = Players[seat];
    if (player.Type != PlayerType::Empty) player.InRace = 1;
    for (int car = 1; car <= CarsPerSeat; ++car) {
      // Starting holes 1..4 lie below FirstTrackPosition, which is how ComputeMoves tells that a
      // car has still to leave the start.
      CarPositions[car][seat] = static_cast<int16_t>(car);
      player.RaceWins[car - 1] = 0;
    }
  }
}

void ResetAfterOptions() {
  for (int seat = 1; seat <= SeatCount; ++seat) {
    PlayerRecord& player = Players[seat];
    for (int car = 1; car <= CarsPerSeat; ++car) player.RaceWins[car - 1] = 0;
    int16_t sum = 0;
    for (int n = 1; n <= DiceHistoryLength; ++n) {
      player.LastDice[n - 1] = static_cast<int16_t>(n);
      // The sum runs 1, 3, 6, 10, 15, 21, so DiceSum agrees with the history just written.
      sum = static_cast<int16_t>(sum + n);
    }
    player.DiceSum = sum;
  }
  Winner = 0;
  // StartButtonHandler prepares a new game only while this is 0.
  CurrentPlayer = 0;
}

// The seats array lives on the stack, so a hook that needs the names after the call must copy
// them.
void AnnounceSeatToPlay() {
  PlatformSeat seats[SeatCount];
  for (int s = 1; s <= SeatCount; ++s) {
    const std::string name = PlayerName(Players[s]);
    seats[s - 1].kind = static_cast<int>(Players[s].Type);
    // Zeroing first supplies the terminator: PlayerName gives at most 9 characters for the 10
    // bytes.
    std::memset(seats[s - 1].name, 0, sizeof seats[s - 1].name);
    std::memcpy(seats[s - 1].name, name.data(),
                std::min(name.size(), sizeof seats[s - 1].name - 1));
  }
  // EndTurn passes the turn before calling this, so CurrentPlayer may be 3 when Winner is already
  // 2; the Winner test then reports 0.
  const bool playing = CurrentPlayer >= 1 && CurrentPlayer <= SeatCount && Winner == 0;
  PlatformSeatToPlay(playing ? CurrentPlayer : 0, seats);
}
