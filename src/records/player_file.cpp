// The player file "zarvok.usr": loading with the first-run rule, checking a foreign file, saving.
#include "records/player_file.h"

#include <cstring>

#include "game/game_state.h"
#include "platform/files.h"
#include "records/welcome_window.h"
#include "ui/input.h"

namespace {
constexpr const char* PlayerFileName = "zarvok.usr";

// The boxes DrawPlayerPanels draws from a record's coordinates.
constexpr int16_t NameBoxWidth = 89, NameBoxHeight = 20;
constexpr int16_t TypeIconBoxSize = 36;
constexpr int16_t ScreenRight = 639, ScreenBottom = 479;

bool BoxOnScreen(int16_t x, int16_t y, int16_t width, int16_t height) {
  return x >= 0 && y >= 0 && x + width <= ScreenRight && y + height <= ScreenBottom;
}

// A car is either waiting in the starting hole numbered like it or somewhere on its way.
bool SavedPositionValid(int car, int16_t position) {
  return position == car || (position >= FirstTrackPosition && position <= MiddlePosition);
}

// The program itself writes nothing else, but a foreign or damaged file may hold anything:
// what cannot be drawn or played falls back to the seat's default, and a game that cannot
// be continued is dropped. Every byte that is in range stays as it was.
void CheckSeat(int seat) {
  PlayerRecord& player = Players[seat];
  const PlayerRecord defaults = DefaultPlayerRecord(seat);
  if (player.Name[0] > NameCapacity) player.Name[0] = NameCapacity;
  const int16_t type = static_cast<int16_t>(player.Type);
  if (type < static_cast<int16_t>(PlayerType::Human) ||
      type > static_cast<int16_t>(PlayerType::Empty))
    player.Type = defaults.Type;
  if (player.Colour < 0 || player.Colour > 15) player.Colour = defaults.Colour;
  if (!BoxOnScreen(player.NameBoxX, player.NameBoxY, NameBoxWidth, NameBoxHeight)) {
    player.NameBoxX = defaults.NameBoxX;
    player.NameBoxY = defaults.NameBoxY;
  }
  if (!BoxOnScreen(player.TypeIconX, player.TypeIconY, TypeIconBoxSize, TypeIconBoxSize)) {
    player.TypeIconX = defaults.TypeIconX;
    player.TypeIconY = defaults.TypeIconY;
  }
  for (int n = 0; n < DiceHistoryLength; ++n)
    if (player.LastDice[n] < 0 || player.LastDice[n] > 6) player.LastDice[n] = 0;
}

bool SavedGameValid() {
  if (CurrentPlayer > SeatCount) return false;
  if (Players[CurrentPlayer].Type == PlayerType::Empty) return false;
  for (int car = 1; car <= CarsPerSeat; ++car)
    for (int seat = 1; seat <= SeatCount; ++seat)
      if (!SavedPositionValid(car, CarPositions[car][seat])) return false;
  return true;
}

void CheckLoadedData() {
  for (int seat = 1; seat <= SeatCount; ++seat) CheckSeat(seat);
  if (SoundOn != 0) SoundOn = 1;
  if (DragRaceOption != 0) DragRaceOption = 1;
  // A factor of 0 would make the rising sweeps endless.
  if (DelayFactor < 1 || DelayFactor > MaxDelayFactor) DelayFactor = DefaultDelayFactor;
  if (CurrentPlayer != 0 && !SavedGameValid()) CurrentPlayer = 0;
}

constexpr std::size_t FileBytes = SeatCount * PlayerRecordSize;
// The file as the program last read or wrote it; an autosave of the same bytes is left out.
struct PlayerFileState {
  uint8_t knownBytes[FileBytes] = {};
  bool bytesKnown = false;
};
PlayerFileState PlayerFile;

void ReadPlayerFile() {
  RecordFile file;
  if (!ResetFile(file, PlayerFileName)) return;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    uint8_t* bytes = PlayerFile.knownBytes + (seat - 1) * PlayerRecordSize;
    // A file that ends early stops the program here, with the seats before it read.
    ReadBytes(file, bytes, PlayerRecordSize);
    RecordFromBytes(Players[seat], bytes);
  }
  CloseFile(file);
  PlayerFile.bytesKnown = true;

  const uint8_t* settings = Players[1].SavedSettings;
  SoundOn = settings[SavedSound];
  DragRaceOption = settings[SavedDragRace];
  DelayFactor = settings[SavedDelayFactor];
  SetMouseSensitivity(settings[SavedMouseHorizontal], settings[SavedMouseVertical],
                      settings[SavedMouseThreshold]);
  CurrentPlayer = settings[SavedCurrentPlayer];
  // Row i of the car table lies in record i.
  for (int i = 1; i <= CarsPerSeat; ++i)
    for (int j = 1; j <= MoveKindSlot; ++j)
      CarPositions[i][j] = Players[i].SavedCarRows[i - 1][j - 1];
  CheckLoadedData();
}

bool FirstRun() {
  static const uint8_t FirstName[] = {6, 'P', 'C', 'U', 'S', 'E', 'R'};
  return std::memcmp(Players[1].Name, FirstName, sizeof FirstName) == 0;
}

// The file's bytes for the state as it is now: the settings and the game go into their
// places in the records first.
void FillFileBytes(uint8_t* bytes) {
  uint16_t horizontal = 0, vertical = 0, threshold = 0;
  GetMouseSensitivity(horizontal, vertical, threshold);
  uint8_t* settings = Players[1].SavedSettings;
  settings[SavedSound] = SoundOn;
  settings[SavedDragRace] = DragRaceOption;
  settings[SavedDelayFactor] = static_cast<uint8_t>(DelayFactor);
  settings[SavedMouseHorizontal] = static_cast<uint8_t>(horizontal);
  settings[SavedMouseVertical] = static_cast<uint8_t>(vertical);
  settings[SavedMouseThreshold] = static_cast<uint8_t>(threshold);
  settings[SavedCurrentPlayer] = CurrentPlayer;
  for (int i = 1; i <= CarsPerSeat; ++i)
    for (int j = 1; j <= MoveKindSlot; ++j)
      Players[i].SavedCarRows[i - 1][j - 1] = CarPositions[i][j];
  for (int seat = 1; seat <= SeatCount; ++seat)
    RecordToBytes(Players[seat], bytes + (seat - 1) * PlayerRecordSize);
}

// A file that may not be replaced is left as it is, without a word; so is one that cannot
// be written whole when quiet (otherwise run-time error 101).
void WriteFileBytes(const uint8_t* bytes, bool quiet) {
  RecordFile file;
  if (!RewriteFile(file, PlayerFileName, quiet)) return;
  for (int seat = 1; seat <= SeatCount; ++seat)
    WriteBytes(file, bytes + (seat - 1) * PlayerRecordSize, PlayerRecordSize);
  // The new file takes the old one's place only now, whole.
  if (!CloseFile(file)) return;
  std::memcpy(PlayerFile.knownBytes, bytes, FileBytes);
  PlayerFile.bytesKnown = true;
}
}  // namespace

void LoadPlayerFile() {
  ReadPlayerFile();
  // Player 1 still carries the built-in name: the players have not been set up yet.
  if (FirstRun()) ShowWelcomeWindow();
}

void SavePlayerFile() {
  uint8_t bytes[FileBytes];
  FillFileBytes(bytes);
  WriteFileBytes(bytes, false);
}

void AutoSavePlayerFile() {
  uint8_t bytes[FileBytes];
  FillFileBytes(bytes);
  if (PlayerFile.bytesKnown && std::memcmp(bytes, PlayerFile.knownBytes, FileBytes) == 0) return;
  WriteFileBytes(bytes, true);
}

void ResetPlayerFileModule() { PlayerFile = PlayerFileState{}; }
