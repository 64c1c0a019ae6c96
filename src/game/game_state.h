// The game's global state: the four seats' records, the settings, the turn, the cars and the move
// scratch data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The window layer defines the record; the game only keeps pointers to it.
struct WindowRecord;

// Who plays a seat. The record field is 16-bit; a foreign player file may hold any value.
enum class PlayerType : int16_t { Human = 1, Computer = 2, Empty = 3 };

constexpr int SeatCount = 4;     // seats 1..4
constexpr int CarsPerSeat = 4;   // cars 1..4 of each seat
constexpr int NameCapacity = 9;  // characters of a name
constexpr int DiceHistoryLength = 6;

// One seat, exactly as its 198 bytes lie in the player file (little-endian, no padding).
// The record is packed: read and write its fields directly, but never take a pointer or
// a reference to a multi-byte field (most of them are not aligned).
//
// Arrays inside the record are stored from index 0:
//   Name[0] is the length (0..9), Name[1..9] the characters (beyond the length: not significant);
//   SavedCarRows[i - 1][j - 1] is slot j of car row i, used only in record i;
//   LastDice[n - 1] is roll n of the history, LastDice[0] the newest;
//   RaceWins[k - 1] belongs to car k.
struct [[gnu::packed]] PlayerRecord {
  uint8_t Name[1 + NameCapacity];
  int16_t NameBoxX;
  int16_t NameBoxY;
  int16_t TypeIconX;
  int16_t TypeIconY;
  int16_t Colour;
  PlayerType Type;
  uint8_t Reserved22[2];
  uint8_t InRace;
  int16_t SavedCarRows[SeatCount][5];
  int16_t LastDice[DiceHistoryLength];
  int16_t DiceSum;
  int16_t RaceWins[CarsPerSeat];
  uint8_t Reserved87;
  uint8_t SavedSettings[7];
  uint8_t Reserved95[103];
};

constexpr std::size_t PlayerRecordSize = 198;
static_assert(sizeof(PlayerRecord) == PlayerRecordSize);
static_assert(offsetof(PlayerRecord, Name) == 0);
static_assert(offsetof(PlayerRecord, NameBoxX) == 10);
static_assert(offsetof(PlayerRecord, NameBoxY) == 12);
static_assert(offsetof(PlayerRecord, TypeIconX) == 14);
static_assert(offsetof(PlayerRecord, TypeIconY) == 16);
static_assert(offsetof(PlayerRecord, Colour) == 18);
static_assert(offsetof(PlayerRecord, Type) == 20);
static_assert(offsetof(PlayerRecord, Reserved22) == 22);
static_assert(offsetof(PlayerRecord, InRace) == 24);
static_assert(offsetof(PlayerRecord, SavedCarRows) == 25);
static_assert(offsetof(PlayerRecord, LastDice) == 65);
static_assert(offsetof(PlayerRecord, DiceSum) == 77);
static_assert(offsetof(PlayerRecord, RaceWins) == 79);
static_assert(offsetof(PlayerRecord, Reserved87) == 87);
static_assert(offsetof(PlayerRecord, SavedSettings) == 88);
static_assert(offsetof(PlayerRecord, Reserved95) == 95);

// Bytes of SavedSettings (record 1 only), by index into the array (file offsets 88..94).
constexpr int SavedSound = 0;
constexpr int SavedDragRace = 1;
constexpr int SavedDelayFactor = 2;
constexpr int SavedMouseHorizontal = 3;
constexpr int SavedMouseVertical = 4;
constexpr int SavedMouseThreshold = 5;
constexpr int SavedCurrentPlayer = 6;

// The record's byte image and back (the file's little-endian layout).
void RecordToBytes(const PlayerRecord& record, uint8_t bytes[PlayerRecordSize]);
void RecordFromBytes(PlayerRecord& record, const uint8_t bytes[PlayerRecordSize]);

// The seat's name as text (a stored length above 9 is read as 9).
std::string PlayerName(const PlayerRecord& record);
// Stores up to 9 characters and their length; the bytes past the new length are left as they were.
void SetPlayerName(PlayerRecord& record, std::string_view name);

// Tells the platform the seat to play (0 while no game is in progress) and the four seats'
// types and names, whenever one of them may have changed.
void AnnounceSeatToPlay();

// The built-in record of seat 1..4: name, boxes, colour and type; every other byte 0.
PlayerRecord DefaultPlayerRecord(int seat);

// Positions as a seat numbers its holes.
constexpr int16_t FirstTrackPosition = 5;  // the entry hole
constexpr int16_t LastTrackPosition = 67;
constexpr int16_t FirstHomePosition = 68;  // next to the ring
constexpr int16_t LastHomePosition = 71;   // next to the middle
constexpr int16_t MiddlePosition = 72;
constexpr int16_t StartingLinePosition = 73;  // the car marker's place on the drag race screen
inline constexpr int16_t CornerPositions[4] = {11, 27, 43, 59};

// What the current player's car k can do with the die just rolled (slot 5 of row k).
// The values 1..4 mean: the move lands on a car of that seat.
constexpr int16_t MoveKindNone = 0;
constexpr int16_t MoveKindLeaveStart = 5;
constexpr int16_t MoveKindCorner = 10;
constexpr int16_t MoveKindMiddle = 11;
constexpr int16_t MoveKindPlain = 16;

// Values of a CornerOptions or MiddleExits slot; 1..4: an opponent of that seat stands on the
// target.
constexpr int16_t OptionBlocked = 0;  // one of the current player's own cars stands there
constexpr int16_t OptionFree = 5;

// Where each MiddleExits slot 1..4 leads ([0] unused).
inline constexpr int16_t MiddleExitPosition[5] = {0, 59, 43, 27, 11};
// CornerOptions slots.
constexpr int CornerToMiddle = 1;
constexpr int CornerToNextHole = 2;

// Every table below indexed by seat, car or slot is sized one larger and used from 1;
// element [0] is never used and stays 0 (or nil). The variables are the fields of the one
// game state, by their names.

extern uint8_t& SoundOn;       // 1 = sounds are played
extern uint16_t& DelayFactor;  // unit in ms of every pause and sound length, 1..25
constexpr uint16_t DefaultDelayFactor = 15, MaxDelayFactor = 25;
extern uint8_t& DragRaceOption;                 // 1 = the "DRAG RACE" option is on
extern uint8_t& CurrentPlayer;                  // seat whose turn it is; 0 = no game in progress
extern uint8_t& Winner;                         // seat with all four cars home; 0 = none yet
extern PlayerRecord (&Players)[1 + SeatCount];  // Players[1..4]

// CarPositions[k][s], k and s 1..4: the position of car k of seat s.
// CarPositions[k][MoveKindSlot]: the MoveKind of the current player's car k.
// Row k (slots 1..5) is what the player file keeps in record k's SavedCarRows[k - 1][0..4].
constexpr int MoveKindSlot = 5;
extern int16_t (&CarPositions)[1 + CarsPerSeat][1 + MoveKindSlot];

extern uint8_t& Die;             // the last roll; 0 before the first roll of a run
extern uint8_t& SelectedCar;     // car 1..4 whose move is being made; 0 = none
extern uint8_t& ChosenOption;    // button picked in the corner (1..2) or middle (1..4) window
extern uint8_t& RaceWinner;      // after a landing: the seat that keeps the hole
extern uint8_t& FreeRidePlayer;  // seat of a car owed a free ride; 0 = none
extern uint8_t& FreeRideCar;     // that car
extern WindowRecord* (
    &CarWindows)[1 + CarsPerSeat];       // windows over the movable cars, nil when closed
extern int16_t (&MiddleExits)[1 + 4];    // option slots of a car in the middle
extern int16_t (&CornerOptions)[1 + 2];  // option slots of a car on a corner

// Puts every variable above back to its value at program load.
void ResetGameState();

// A new game: no current player or winner, every present seat marked for the opening race,
// every car (Empty seats' too) in the starting hole numbered like it, all race wins 0.
// The dice histories and the MoveKind slots are left as they are.
void PrepareNewGame();

// The game data reset when the options screen is closed with Ok: race wins 0, dice histories
// 1..6 with sum 21, no winner and no game in progress. Car positions and InRace are left for
// the next new game.
void ResetAfterOptions();
