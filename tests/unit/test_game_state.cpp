// Tests of the seats' records, the initial game state and the new-game and options resets.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "game/game_state.h"

namespace {

// Checks the 198-byte seat record against a byte image written by hand, then the resets that work
// on the game's global variables. The record tests use local records and go through RecordToBytes
// and RecordFromBytes, so they pin the saved layout itself. The reset tests first fill the globals
// with values that differ from the expected result wherever a change is to be seen, call one
// reset, and compare. Since those globals outlive a test, the fixture resets them on both sides of
// each one.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

// Whole records are compared through this image, which covers reserved bytes and stale name
// letters that a field-by-field check would pass over.
std::vector<uint8_t> Bytes(const PlayerRecord& record) {
  std::vector<uint8_t> bytes(PlayerRecordSize);
  RecordToBytes(record, bytes.data());
  return bytes;
}

// Writes one byte per value from the offset on. A value above 255 would lose its high part, so
// 16-bit numbers are given as two bytes, low byte first; at() throws if a write runs past the end.
void Put(std::vector<uint8_t>& bytes, std::size_t offset, std::initializer_list<int> values) {
  for (int v : values) bytes.at(offset++) = static_cast<uint8_t>(v);
}

// A record with a distinct value in every field, reserved bytes included, and its byte image
// written out by hand in file order.
PlayerRecord SampleRecord() {
  PlayerRecord r;
  // The fields left unset below must be zero, because the expected image starts out as all zeros.
  std::memset(&r, 0, sizeof r);
  // The length byte is 5, so the name is Tansy; the four characters after it are stale bytes that
  // must still reach the file.
  const uint8_t name[10] = {5, 'T', 'a', 'n', 's', 'y', 'X', 'Y', 'Z', '!'};
  std::memcpy(r.Name, name, sizeof name);
  // 496 is 0x01F0: both bytes are non-zero and differ, so a swapped byte order would show.
  r.NameBoxX = 496;
  r.NameBoxY = 437;
  r.TypeIconX = 585;
  r.TypeIconY = 352;
  r.Colour = 12;
  r.Type = PlayerType::Computer;
  r.Reserved22[0] = 0xAA;
  r.Reserved22[1] = 0xBB;
  r.InRace = 1;
  // The first and last cells of the table are set, so a wrong row length or a wrong order of rows
  // and columns moves at least one of them.
  r.SavedCarRows[0][0] = 0x0102;
  r.SavedCarRows[1][0] = 5;
  r.SavedCarRows[1][1] = 72;
  r.SavedCarRows[1][2] = -1;
  r.SavedCarRows[1][3] = 300;
  r.SavedCarRows[1][4] = 16;
  r.SavedCarRows[3][4] = 0x0304;
  for (int n = 0; n < 6; ++n) r.LastDice[n] = static_cast<int16_t>(6 - n);
  r.DiceSum = 21;
  r.RaceWins[0] = 3;
  r.RaceWins[1] = 0;
  r.RaceWins[2] = 1;
  r.RaceWins[3] = 2;
  r.Reserved87 = 0xCC;
  const uint8_t settings[7] = {1, 0, 25, 8, 16, 64, 3};
  std::memcpy(r.SavedSettings, settings, sizeof settings);
  r.Reserved95[0] = 0x11;
  // The last reserved byte, at offset 95 + 102 = 197, marks the end of the record.
  r.Reserved95[102] = 0x22;
  return r;
}

std::vector<uint8_t> SampleRecordBytes() {
  // The size is a literal, not PlayerRecordSize, so that a change to the constant can't carry the
  // expected layout along with it.
  std::vector<uint8_t> b(198, 0);
  Put(b, 0, {5, 'T', 'a', 'n', 's', 'y', 'X', 'Y', 'Z', '!'});
  Put(b, 10, {0xF0, 0x01});  // 496
  Put(b, 12, {0xB5, 0x01});  // 437
  Put(b, 14, {0x49, 0x02});  // 585
  Put(b, 16, {0x60, 0x01});  // 352
  Put(b, 18, {0x0C, 0x00});
  Put(b, 20, {0x02, 0x00});
  Put(b, 22, {0xAA, 0xBB});
  Put(b, 24, {0x01});
  // Two-byte numbers start at the odd offset 25 here, right after the single byte at 24, so the
  // struct can have no alignment padding.
  Put(b, 25, {0x02, 0x01});
  // Row 1 starts at 25 + 5 x 2 = 35. The pairs are 5, 72, -1 (FF FF), 300 (0x012C) and 16.
  Put(b, 35, {0x05, 0x00, 0x48, 0x00, 0xFF, 0xFF, 0x2C, 0x01, 0x10, 0x00});
  // Row 3, column 4 is the twentieth number: 25 + 19 x 2 = 63. The dice follow directly at 65.
  Put(b, 63, {0x04, 0x03});
  Put(b, 65, {6, 0, 5, 0, 4, 0, 3, 0, 2, 0, 1, 0});
  Put(b, 77, {21, 0});
  Put(b, 79, {3, 0, 0, 0, 1, 0, 2, 0});
  Put(b, 87, {0xCC});
  Put(b, 88, {1, 0, 25, 8, 16, 64, 3});
  Put(b, 95, {0x11});
  Put(b, 197, {0x22});
  return b;
}

TEST(GameStateRecord, ByteImageMatchesFileLayout) {
  EXPECT_EQ(sizeof(PlayerRecord), 198u);
  EXPECT_EQ(Bytes(SampleRecord()), SampleRecordBytes());
}

TEST(GameStateRecord, ReadingBytesRestoresEveryFieldAndReservedByte) {
  const std::vector<uint8_t> fixture = SampleRecordBytes();
  PlayerRecord r;
  // Filling with 0x5A first means that a field the reader skips keeps a wrong value and is caught.
  std::memset(&r, 0x5A, sizeof r);
  RecordFromBytes(r, fixture.data());
  EXPECT_EQ(PlayerName(r), "Tansy");
  EXPECT_EQ(r.NameBoxX, 496);
  EXPECT_EQ(r.TypeIconY, 352);
  EXPECT_EQ(r.Type, PlayerType::Computer);
  EXPECT_EQ(r.InRace, 1);
  EXPECT_EQ(r.SavedCarRows[1][2], -1);
  EXPECT_EQ(r.SavedCarRows[1][3], 300);
  EXPECT_EQ(r.LastDice[0], 6);  // the newest roll
  EXPECT_EQ(r.LastDice[5], 1);
  EXPECT_EQ(r.DiceSum, 21);
  EXPECT_EQ(r.RaceWins[3], 2);
  // Ties the index constants to the file: 25 is the third settings byte and 3 the seventh.
  EXPECT_EQ(r.SavedSettings[SavedDelayFactor], 25);
  EXPECT_EQ(r.SavedSettings[SavedCurrentPlayer], 3);
  // Everything, reserved and stale name bytes included, goes back out unchanged.
  EXPECT_EQ(Bytes(r), fixture);
}

// The bytes 07 01 read as 0x0107, which must be neither rejected nor mapped to a known type, so
// that loading and saving leaves the file as it was.
TEST(GameStateRecord, TypeOutsideTheKnownValuesIsCarriedThrough) {
  std::vector<uint8_t> bytes(198, 0);
  Put(bytes, 20, {0x07, 0x01});
  PlayerRecord r;
  RecordFromBytes(r, bytes.data());
  EXPECT_EQ(static_cast<int16_t>(r.Type), 0x0107);
  EXPECT_EQ(Bytes(r), bytes);
}

struct DefaultSeat {
  int Seat;
  const char* Name;
  int16_t NameBoxX, NameBoxY, TypeIconX, TypeIconY, Colour;
  PlayerType Type;
};

// Seat 1 is the one human by default. The values repeat the built-in records on purpose, so a
// change to those defaults has to be made here as well.
constexpr DefaultSeat DefaultSeats[] = {
    {1, "PCUSER", 496, 437, 585, 352, 12, PlayerType::Human},
    {2, "Tansy", 155, 437, 119, 352, 14, PlayerType::Computer},
    {3, "Poppy", 155, 23, 119, 92, 9, PlayerType::Computer},
    {4, "Maplet", 496, 23, 585, 92, 2, PlayerType::Computer},
};

TEST(GameStateRecord, DefaultRecordsHoldTheBuiltInSeatsAndZeroElsewhere) {
  for (const DefaultSeat& d : DefaultSeats) {
    SCOPED_TRACE(d.Seat);
    const PlayerRecord r = DefaultPlayerRecord(d.Seat);
    EXPECT_EQ(PlayerName(r), d.Name);
    EXPECT_EQ(r.NameBoxX, d.NameBoxX);
    EXPECT_EQ(r.NameBoxY, d.NameBoxY);
    EXPECT_EQ(r.TypeIconX, d.TypeIconX);
    EXPECT_EQ(r.TypeIconY, d.TypeIconY);
    EXPECT_EQ(r.Colour, d.Colour);
    EXPECT_EQ(r.Type, d.Type);
    // Past the name and the six leading integers, every byte is zero, name padding included.
    std::vector<uint8_t> bytes = Bytes(r);
    const std::size_t nameLength = std::strlen(d.Name);
    // Byte 0 is the length, so the padding after Tansy is bytes 6 to 9.
    for (std::size_t i = 1 + nameLength; i < 10; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
    // The name takes 10 bytes and the six integers 12, so the rest begins at 22.
    for (std::size_t i = 22; i < 198; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  }
}

TEST(GameStateRecord, NamesAreClampedToNineCharactersAndKeepStaleBytes) {
  PlayerRecord r = DefaultPlayerRecord(1);
  SetPlayerName(r, "Bartholomew");
  EXPECT_EQ(r.Name[0], 9);
  EXPECT_EQ(PlayerName(r), "Bartholom");
  EXPECT_EQ(r.NameBoxX, 496) << "a long name must not run into the next field";

  SetPlayerName(r, "Ann");
  EXPECT_EQ(PlayerName(r), "Ann");
  // Only the length and the new letters are written: Ann covers Bar, and tholom stays behind it.
  const uint8_t expected[10] = {3, 'A', 'n', 'n', 't', 'h', 'o', 'l', 'o', 'm'};
  EXPECT_EQ(std::memcmp(r.Name, expected, sizeof expected), 0);

  SetPlayerName(r, "");
  EXPECT_EQ(PlayerName(r), "");

  r.Name[0] = 200;  // a damaged length from a foreign file
  // The length 200 is read as 9. All nine old letters come back, which also shows that setting the
  // empty name changed no letter.
  EXPECT_EQ(PlayerName(r), "Anntholom");
}

TEST_F(GameStateTest, ResetRestoresEveryInitialValue) {
  // Serves just as a non-null address to put in CarWindows; the test never reads through it.
  static int dummyWindow;
  // Each value set from here on differs from its initial one, so a variable that the reset forgets
  // fails its check below.
  SoundOn = 0;
  DelayFactor = 25;
  DragRaceOption = 0;
  CurrentPlayer = 3;
  Winner = 2;
  for (int s = 1; s <= 4; ++s) {
    SetPlayerName(Players[s], "Someone");
    Players[s].Type = PlayerType::Empty;
    Players[s].DiceSum = 30;
    Players[s].InRace = 1;
  }
  // The second index runs to 5, one slot past the four seats, and the reset must clear that slot
  // too.
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 5; ++j) CarPositions[k][j] = static_cast<int16_t>(10 * k + j);
  Die = 6;
  SelectedCar = 2;
  ChosenOption = 4;
  RaceWinner = 1;
  FreeRidePlayer = 4;
  FreeRideCar = 3;
  CarWindows[2] = reinterpret_cast<WindowRecord*>(&dummyWindow);
  MiddleExits[3] = 5;
  CornerOptions[2] = 1;

  ResetGameState();

  EXPECT_EQ(SoundOn, 1);
  EXPECT_EQ(DelayFactor, 15);
  EXPECT_EQ(DragRaceOption, 1);
  EXPECT_EQ(CurrentPlayer, 0);
  EXPECT_EQ(Winner, 0);
  for (int s = 1; s <= 4; ++s)
    EXPECT_EQ(Bytes(Players[s]), Bytes(DefaultPlayerRecord(s))) << "seat " << s;
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(CarPositions[k][j], 0);
  EXPECT_EQ(Die, 0);
  EXPECT_EQ(SelectedCar, 0);
  EXPECT_EQ(ChosenOption, 0);
  EXPECT_EQ(RaceWinner, 0);
  EXPECT_EQ(FreeRidePlayer, 0);
  EXPECT_EQ(FreeRideCar, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(CarWindows[k], nullptr);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(MiddleExits[i], 0);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(CornerOptions[i], 0);
}

// A game in the middle of play: seat 3 Empty, cars spread out, race wins and dice histories set.
void SetUpGameInProgress() {
  CurrentPlayer = 2;
  Winner = 4;
  Players[3].Type = PlayerType::Empty;
  for (int s = 1; s <= 4; ++s) {
    Players[s].InRace = 0;
    for (int k = 1; k <= 4; ++k) {
      // Gives 23 to 62 with no repeats, for example 10 + 24 + 3 = 37 for car 3 of seat 2. None is
      // a starting hole, 1 to 4, so a car that wasn't moved stands out.
      CarPositions[k][s] = static_cast<int16_t>(10 + 12 * s + k);
      Players[s].RaceWins[k - 1] = static_cast<int16_t>(k % 3 + 1);
    }
    // A rotation of 1 to 6 that differs by seat: seat 1 gets 2, 3, 4, 5, 6, 1.
    for (int n = 0; n < 6; ++n) Players[s].LastDice[n] = static_cast<int16_t>((s + n) % 6 + 1);
    // Deliberately not the true sum, which is 21 for any rotation, except at seat 1; a reset that
    // recomputes it would be noticed at the other seats.
    Players[s].DiceSum = static_cast<int16_t>(20 + s);
  }
  for (int k = 1; k <= 4; ++k) CarPositions[k][MoveKindSlot] = MoveKindPlain;
}

TEST_F(GameStateTest, NewGamePutsEveryCarInItsStartingHoleAndMarksPresentSeatsForTheRace) {
  SetUpGameInProgress();
  PrepareNewGame();
  EXPECT_EQ(CurrentPlayer, 0);
  EXPECT_EQ(Winner, 0);
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    // Seat 3 is Empty and stays out of the race, although its cars are placed like the others.
    EXPECT_EQ(Players[s].InRace, s == 3 ? 0 : 1);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(CarPositions[k][s], k) << "car " << k;  // the Empty seat's cars too
      EXPECT_EQ(Players[s].RaceWins[k - 1], 0);
    }
    // Dice histories and their sums carry over from one game to the next; it is the options reset
    // that renews them.
    for (int n = 0; n < 6; ++n) EXPECT_EQ(Players[s].LastDice[n], (s + n) % 6 + 1);
    EXPECT_EQ(Players[s].DiceSum, 20 + s);
  }
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(CarPositions[k][MoveKindSlot], MoveKindPlain);
}

TEST_F(GameStateTest, OptionsResetGivesFreshDiceHistoriesAndEndsTheGame) {
  // The default records hold zero here, so the 21 expected below comes from ResetAfterOptions, not
  // from the fixture.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Players[s].DiceSum, 0) << "before any reset or roll";
  SetUpGameInProgress();
  ResetAfterOptions();
  EXPECT_EQ(CurrentPlayer, 0);
  EXPECT_EQ(Winner, 0);
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    // The sum of the fresh history, 1 + 2 + 3 + 4 + 5 + 6; the two have to be set together.
    EXPECT_EQ(Players[s].DiceSum, 21);
    for (int n = 0; n < 6; ++n) EXPECT_EQ(Players[s].LastDice[n], n + 1);  // newest is 1
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(Players[s].RaceWins[k - 1], 0);
      // The cars stay where they stood, because PrepareNewGame is what puts them back in holes 1
      // to 4.
      EXPECT_EQ(CarPositions[k][s], 10 + 12 * s + k) << "car positions wait for the next game";
    }
    EXPECT_EQ(Players[s].InRace, 0);
  }
}

}  // namespace
