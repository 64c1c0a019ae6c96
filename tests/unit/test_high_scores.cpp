// The high-score table: the ranking passes, the file of five 16-byte records and its failures.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "records/high_scores.h"
#include "support/score_file_bytes.h"
#include "support/work_folder.h"

namespace {

// Fills the global HighScoreTable by hand, runs the ranking, saving or loading code on it, and
// compares the table or the file's bytes with what is expected. Slots 1 to 5 are the ranked places
// and slot 6 holds the candidate, which takes part in the ranking but is never written to the
// file. The table outlives each test, so the fixture zeroes it before and after, and gives every
// test its own WorkFolder. Entries are built zeroed and then filled, which lets whole entries be
// compared byte by byte; a name must fit the nine characters after its length byte.
HighScoreEntry MakeEntry(const std::string& name, int16_t wins, uint16_t seat = 1,
                         uint8_t human = 1) {
  HighScoreEntry entry{};
  entry.Name[0] = static_cast<uint8_t>(name.size());
  std::memcpy(entry.Name + 1, name.data(), name.size());
  entry.TotalWins = wins;
  entry.Seat = seat;
  entry.Human = human;
  entry.Recorded = 1;
  return entry;
}

class HighScoreTest : public ::testing::Test {
 protected:
  void SetUp() override { std::memset(HighScoreTable, 0, sizeof HighScoreTable); }
  void TearDown() override { std::memset(HighScoreTable, 0, sizeof HighScoreTable); }
  WorkFolder folder_;
};

// Six positions compete for five places, so one old position is missing from `expected`: in the
// first case position 5, whose total of 1 is the lowest.
struct RankCase {
  const char* what;
  int16_t totals[6];  // positions 1..6, position 6 the new winner
  int expected[5];    // the old positions that end up in places 1..5
};

// Positions are told apart by their names "P1".."P6" and their seats.
TEST_F(HighScoreTest, RankHighScoresTakesTheGreatestTotalPerPassTheLaterOfEqualsFirst) {
  // In the last case -300 drops out and -1 comes fourth; compared as unsigned numbers, -1 would be
  // 65535 and lead the table.
  const RankCase cases[] = {
      {"3, 3, 2, 2, 1 and a new 2", {3, 3, 2, 2, 1, 2}, {2, 1, 6, 4, 3}},
      {"five equal and a new equal", {4, 4, 4, 4, 4, 4}, {6, 5, 4, 3, 2}},
      {"a winner below all five", {5, 4, 4, 3, 3, 1}, {1, 3, 2, 5, 4}},
      {"the new winner above all", {2, 1, 1, 0, 0, 9}, {6, 1, 3, 2, 5}},
      {"N/A below 0, above unfilled", {0, -5, -10, -10, -10, -5}, {1, 6, 2, 5, 4}},
      {"0 wins above N/A", {-5, -5, -10, -10, -10, 0}, {6, 2, 1, 5, 4}},
      {"a first winner: no file, all unfilled", {-10, -10, -10, -10, -10, 0}, {6, 5, 4, 3, 2}},
      {"totals compared as signed numbers", {-1, 300, -300, 7, -10, 1}, {2, 4, 6, 1, 5}},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (int p = 1; p <= 6; ++p)
      HighScoreTable[p] = MakeEntry("P" + std::to_string(p), c.totals[p - 1],
                                    static_cast<uint16_t>(p), static_cast<uint8_t>(p % 2));
    // The copy starts at slot 1, so position p is before[p - 1]; that explains both subtractions
    // where `want` is looked up.
    const std::vector<HighScoreEntry> before(HighScoreTable + 1, HighScoreTable + 7);
    RankHighScores();
    for (int place = 1; place <= 5; ++place) {
      // The whole entry moves, not just its total.
      const HighScoreEntry& want = before[c.expected[place - 1] - 1];
      EXPECT_EQ(std::memcmp(&HighScoreTable[place], &want, sizeof want), 0)
          << "place " << place << " holds " << EntryName(HighScoreTable[place]) << ", expected "
          << EntryName(want);
    }
  }
}

TEST_F(HighScoreTest, RankingAgainReversesAGroupOfEqualsThatStays) {
  for (int p = 1; p <= 5; ++p) HighScoreTable[p] = MakeEntry("P" + std::to_string(p), 2);
  HighScoreTable[6] = MakeEntry("Low", 1);
  RankHighScores();
  EXPECT_EQ(EntryName(HighScoreTable[1]), "P5");
  EXPECT_EQ(EntryName(HighScoreTable[5]), "P1");
  // Slot 6 is filled again so that the second ranking starts from a known candidate, below the
  // group of equals. P5 to P1 now stand in places 1 to 5, and taking the later of equals first
  // turns them back to P1 to P5.
  HighScoreTable[6] = MakeEntry("Low", 1);
  RankHighScores();
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(EntryName(HighScoreTable[p]), "P" + std::to_string(p));
}

TEST_F(HighScoreTest, SaveWritesFiveSixteenByteRecordsAndLoadReadsThemBack) {
  HighScoreTable[1] = MakeEntry("Ann", 12, 1, 1);
  HighScoreTable[2] = MakeEntry("Maplet", 3, 4, 0);
  HighScoreTable[3] = MakeEntry("Tansy", NotApplicableWins, 2, 0);
  // Only the total is set; the zeroes from SetUp supply the empty name, seat 0 and the cleared
  // Recorded flag that the expected records have.
  HighScoreTable[4].TotalWins = UnfilledWins;  // empty entries
  HighScoreTable[5].TotalWins = UnfilledWins;
  HighScoreTable[6] = MakeEntry("Never", 99, 3, 1);  // the candidate slot is not saved
  SaveHighScores();

  const std::string expected = ScoreRecord("Ann", 12, 1, 1) + ScoreRecord("Maplet", 3, 4, 0) +
                               ScoreRecord("Tansy", -5, 2, 0) + ScoreRecord("", -10, 0, 0, 0) +
                               ScoreRecord("", -10, 0, 0, 0);
  const std::string file = WorkFolder::Read(HighScoreFileName);
  ASSERT_EQ(file.size(), 80u);
  EXPECT_EQ(file, expected);
  // The third record starts at byte 32 and its total follows the ten name bytes. The cast matters
  // because a signed char holding 0xFB would compare as -5.
  EXPECT_EQ(static_cast<uint8_t>(file[32 + 10]), 0xFB);  // -5, little-endian
  EXPECT_EQ(static_cast<uint8_t>(file[32 + 11]), 0xFF);
  EXPECT_EQ(WorkFolder::LeftBeside(HighScoreFileName), std::vector<std::string>{});

  const std::vector<HighScoreEntry> saved(HighScoreTable + 1, HighScoreTable + 6);
  // Without this wipe the comparison would pass even if loading did nothing.
  std::memset(HighScoreTable, 0, sizeof HighScoreTable);
  LoadHighScores();
  for (int p = 1; p <= 5; ++p)
    EXPECT_EQ(std::memcmp(&HighScoreTable[p], &saved[p - 1], sizeof(HighScoreEntry)), 0) << p;
  SaveHighScores();
  EXPECT_EQ(WorkFolder::Read(HighScoreFileName), expected);
}

TEST_F(HighScoreTest, AMissingFileLeavesTheTableAsItWas) {
  LoadHighScores();
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(HighScoreTable[p].Name[0], 0) << p;
  HighScoreTable[2] = MakeEntry("Kept", 4);
  LoadHighScores();
  EXPECT_EQ(EntryName(HighScoreTable[2]), "Kept");
}

TEST_F(HighScoreTest, ALongerFileIsReadAsFarAsItsFirstFiveRecords) {
  std::string bytes;
  for (int p = 1; p <= 6; ++p)
    bytes += ScoreRecord("N" + std::to_string(p), static_cast<int16_t>(p), 1, 1);
  WorkFolder::Write(HighScoreFileName, bytes);
  LoadHighScores();
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(EntryName(HighScoreTable[p]), "N" + std::to_string(p));
  EXPECT_EQ(HighScoreTable[6].Name[0], 0);
}

TEST_F(HighScoreTest, AStoredNameLengthAboveNineIsCutToNine) {
  // The length byte says 200 although nine characters are stored. Four more records bring the file
  // to its full 80 bytes, since a short one would end the program.
  std::string bytes = ScoreRecord("ABCDEFGHI", 2, 1, 1, 1, 200);
  bytes += ScoreRecord("", 0, 0, 0) + ScoreRecord("", 0, 0, 0) + ScoreRecord("", 0, 0, 0) +
           ScoreRecord("", 0, 0, 0);
  WorkFolder::Write(HighScoreFileName, bytes);
  LoadHighScores();
  EXPECT_EQ(HighScoreTable[1].Name[0], 9);
  EXPECT_EQ(EntryName(HighScoreTable[1]), "ABCDEFGHI");
}

TEST_F(HighScoreTest, AShortFileEndsTheProgramWithRunTimeError100) {
  // Two records and five bytes make 37 of the 80 bytes needed, so the third record breaks off.
  WorkFolder::Write(HighScoreFileName,
                    ScoreRecord("Ann", 1, 1, 1) + ScoreRecord("Bob", 2, 2, 1) + "12345");
  EXPECT_EXIT(LoadHighScores(), testing::ExitedWithCode(100), "");
}

// A write that fails half-way (the disk is full) ends the program with error 101 and leaves the
// last good file as it was.
TEST_F(HighScoreTest, AFailedWriteEndsWith101AndKeepsTheOldFile) {
  std::string old;
  for (int p = 1; p <= 5; ++p) old += ScoreRecord("Old" + std::to_string(p), 1, 1, 1);
  WorkFolder::Write(HighScoreFileName, old);
  for (int p = 1; p <= 5; ++p) HighScoreTable[p] = MakeEntry("New", 5);
  const auto saveOnAFullDisk = [] {
    // Going over the file size limit raises SIGXFSZ, which by default kills the process; ignored,
    // it lets the write fail with an error instead. The limit of 40 bytes falls in the middle of
    // the third record.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{40, 40};
    setrlimit(RLIMIT_FSIZE, &limit);
    SaveHighScores();
  };
  // The exit check runs the lambda in a child process, so the limit and the ignored signal don't
  // reach the other tests, while the folder on disk is shared and can be inspected afterwards.
  EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(101), "");
  EXPECT_EQ(WorkFolder::Read(HighScoreFileName), old);
  EXPECT_EQ(WorkFolder::LeftBeside(HighScoreFileName), std::vector<std::string>{});
}

}  // namespace
