// The Hall of Fame: the screen opened from main button 5, the recording of a game's winner
// with the ranking, the file and the options screen after it, and the damaged-file paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/main_screen.h"
#include "assets/fonts.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/random.h"
#include "records/high_scores.h"
#include "support/drawn_text.h"
#include "support/game_table.h"
#include "support/modal_run.h"
#include "support/score_file_bytes.h"
#include "support/script_run.h"
#include "support/work_folder.h"
#include "ui/click_areas.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {

// The middle of the Continue button, which spans 305,155 to 435,173 on the screen. Script lines
// end in a newline so that they can be joined.
const std::string ContinueClick = "click 370 164\n";
const std::string OptionsOkClick = "click 417 407\n";
// The first wait is the press the screen finishes before it opens; the second, the screen.
constexpr std::size_t ScreenWait = 1;

// Places count from 1: place 1 is centred on y 206 and place 5 on y 286.
int RowY(int place) { return 206 + 20 * (place - 1); }

// One row of the table as it should read; an empty name means an empty row.
void ExpectRow(const ScreenCopy& screen, int place, const std::string& name,
               const std::string& wins, const std::string& type, bool car) {
  SCOPED_TRACE(testing::Message() << "place " << place);
  const int y = RowY(place);
  // The left edges of the name, wins and type boxes. The name box is wider, 231 to 332; the others
  // end 83 pixels after their start, at 443 and 554.
  for (int x1 : {231, 360, 471}) {
    const int x2 = x1 == 231 ? 332 : x1 + 83;
    EXPECT_EQ(CopyPixel(screen, x1, y - 7), 0);   // sunken: dark top-left
    EXPECT_EQ(CopyPixel(screen, x2, y + 8), 15);  // light bottom-right
  }
  // Any pixel in the 25 by 12 car area that is not the grey background 7 counts as part of a car,
  // so the car's colour and shape do not matter here.
  const int carPixels = 25 * 12 - CountColour(screen, 180, y - 6, 204, y + 5, 7);
  EXPECT_EQ(carPixels > 0, car);
  if (name.empty()) {
    // The inside of the box, one pixel in from its frame: x 232 to 331 and y - 6 to y + 7 give 100
    // * 14 pixels, all of which must be background.
    EXPECT_EQ(CountColour(screen, 232, y - 6, 331, y + 7, 7), 100 * 14);
    EXPECT_EQ(CountColour(screen, 361, y - 6, 442, y + 7, 7), 82 * 14);
    EXPECT_EQ(CountColour(screen, 472, y - 6, 553, y + 7, 7), 82 * 14);
    return;
  }
  EXPECT_TRUE(ShowsText(screen, 282, y, name, Font9B, 15, 0));
  EXPECT_TRUE(ShowsText(screen, 402, y, wins, Font9B, 0, 14));
  EXPECT_TRUE(ShowsText(screen, 513, y, type, Font9B, 0, 12));
}

// The high score table, Winner and CurrentPlayer are globals that outlive a test, so they are
// zeroed before each one. Winner 0 is the state in which the screen is opened just to look at the
// list; WinGame sets up the other one.
class HallOfFameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    std::memset(HighScoreTable, 0, sizeof HighScoreTable);
    Winner = 0;
    CurrentPlayer = 0;
  }
  void TearDown() override {
    // Cleared again so that no names stay behind for tests that use another fixture.
    std::memset(HighScoreTable, 0, sizeof HighScoreTable);
    CloseGameTable();
  }
  static ModalRun Show(const std::vector<std::string>& scripts) {
    // The scripts drive the screen while it waits. In these tests the third string answers the
    // Hall of Fame itself, waits[1], and a fourth answers the options screen, waits[2].
    return RunModal(scripts, [] { ShowHallOfFame(); });
  }
  // A game just won by seat w with these race wins per car.
  static void WinGame(uint8_t w, std::initializer_list<int16_t> wins, const char* name) {
    int k = 0;
    // Fills the cars from index 0 and leaves any beyond the list as they were. The list must not
    // be longer than CarsPerSeat. The seat's type and DragRaceOption are not touched, so a test
    // that depends on them sets them itself.
    for (int16_t n : wins) Players[w].RaceWins[k++] = n;
    SetPlayerName(Players[w], name);
    Winner = w;
    CurrentPlayer = w;
  }
  // As a member it is created before SetUp and destroyed after TearDown, so the folder is there
  // for everything the fixture does.
  WorkFolder folder_;
};

TEST_F(HallOfFameTest, FromTheButtonWithoutAFileItShowsFiveEmptyRowsAndNoWinner) {
  // A known seed lets the end of the test replay the random draws and compare the state.
  RandSeed = 77;
  const ModalRun run = Show({"", "", ContinueClick});
  ASSERT_TRUE(run.finished);
  // Two waits and no third: without a winner the options screen does not follow.
  ASSERT_EQ(run.waits.size(), 2u);
  const WaitSnapshot& wait = run.waits[ScreenWait];
  // The heading panel is on top, with the one Continue area.
  EXPECT_TRUE(FixedWindowAt(wait, 302, 52, 438, 181));
  ASSERT_EQ(wait.areas.size(), 1u);
  // Area coordinates are relative to the window at 302,52, so this one begins at 305,155 on the
  // screen, where the raised button is checked below.
  EXPECT_TRUE(AreaAt(wait.areas[0], 3, 103, 133, 121));
  EXPECT_TRUE(wait.pointerShown);
  // The pointer is placed inside the Continue button, near its bottom right corner.
  EXPECT_EQ(wait.mouseX, 431);
  EXPECT_EQ(wait.mouseY, 169);

  const ScreenCopy& s = wait.screen;
  EXPECT_GT(CountColour(s, 310, 50, 430, 72, 5), 0);  // "HIGH SCORE", embossed in magenta
  EXPECT_TRUE(ShowsText(s, 371, 110, "Hall", Font14B, 0, 14));
  EXPECT_TRUE(ShowsText(s, 371, 125, "of", Font14B, 0, 14));
  EXPECT_TRUE(ShowsText(s, 371, 140, "Fame", Font14B, 0, 14));
  EXPECT_TRUE(ShowsText(s, 370, 164, "Click here to Continue", Font9A, 0, 10));
  EXPECT_EQ(CopyPixel(s, 305, 155), 15);  // the raised Continue button
  EXPECT_EQ(CopyPixel(s, 435, 173), 0);
  EXPECT_TRUE(ShowsText(s, 282, 189, "PLAYER NAME", Font9B, 0, 11));
  EXPECT_TRUE(ShowsText(s, 402, 189, "RACE WINS", Font9B, 0, 11));
  EXPECT_TRUE(ShowsText(s, 513, 189, "TYPE", Font9B, 0, 11));
  for (int place = 1; place <= 5; ++place) ExpectRow(s, place, "", "", "", false);
  // The empty winner panel: flat light grey.
  EXPECT_EQ(CountColour(s, 302, 299, 438, 428, 7), 137 * 130);
  EXPECT_EQ(CountColour(s, 153, 183, 230, 297, 7), 78 * 115);

  // Two faces drawn for the dice, nothing else random.
  const uint32_t after = RandSeed;
  // Starting from the same seed, two draws must lead to the same state as the whole screen did. An
  // extra or missing draw would leave a different seed.
  RandSeed = 77;
  Random(6);
  Random(6);
  EXPECT_EQ(after, RandSeed);
  // Looking at the list from the button must create neither the score file nor the player file.
  EXPECT_FALSE(WorkFolder::Exists(HighScoreFileName));
  EXPECT_FALSE(WorkFolder::Exists("zarvok.usr"));
  EXPECT_EQ(TopWindow, MainWindow);
  EXPECT_EQ(MouseX, 43);
  EXPECT_EQ(MouseY, 462);
  for (uint16_t n = 1; n <= 8; ++n) EXPECT_EQ(FindClickArea(MainWindow, n)->Enabled, 1) << n;
  bool beep500 = false;
  // One tone of 500 Hz anywhere in the run is enough; its place among the others is not checked.
  for (const ToneRecord& t : run.tones) beep500 |= t.hz == 500;
  EXPECT_TRUE(beep500);
}

TEST_F(HallOfFameTest, TheFirstWinnerWithoutAFileTakesPlaceOneAndTheOptionsScreenFollows) {
  // With the option on, the winner's total is the sum of the race wins over the cars, here 1 + 0 +
  // 2 + 0 = 3, shown as \" 3\" in two places.
  DragRaceOption = 1;
  Players[2].Type = PlayerType::Computer;
  WinGame(2, {1, 0, 2, 0}, "Tansy");
  const ModalRun run = Show({"", "", ContinueClick, OptionsOkClick});
  ASSERT_TRUE(run.finished);
  ASSERT_EQ(run.waits.size(), 3u);

  const ScreenCopy& s = run.waits[ScreenWait].screen;
  EXPECT_TRUE(ShowsText(s, 370, 310, "This Game", Font19, 0, 3));
  EXPECT_TRUE(ShowsText(s, 370, 330, "Winner", Font19, 0, 3));
  // The embossed name is not compared letter by letter: fewer grey pixels than the full 121 * 31
  // show that something was drawn there.
  EXPECT_LT(CountColour(s, 310, 345, 430, 375, 7), 121 * 31);     // the embossed name
  EXPECT_GT(25 * 12 - CountColour(s, 307, 408, 331, 419, 7), 0);  // the winner's car
  EXPECT_TRUE(ShowsText(s, 373, 413, "Total Wins", Font9B, 0, 12));
  EXPECT_TRUE(ShowsText(s, 424, 413, " 3", Font9B, 0, 14));
  for (int x : {305, 334, 413}) EXPECT_EQ(CopyPixel(s, x, 401), 15) << x;  // raised boxes
  ExpectRow(s, 1, "Tansy", " 3", "Computer", true);
  for (int place = 2; place <= 5; ++place) ExpectRow(s, place, "", "", "", false);

  // Then the options screen, whose OK resets the game; the player file is saved without a game.
  EXPECT_EQ(run.waits[2].x1, 302);
  EXPECT_EQ(run.waits[2].y2, 428);
  // These globals were set to seat 2 by WinGame, so the zeros show that the OK of the options
  // screen cleared the finished game.
  EXPECT_EQ(Winner, 0);
  EXPECT_EQ(CurrentPlayer, 0);
  for (int k = 0; k < CarsPerSeat; ++k) EXPECT_EQ(Players[2].RaceWins[k], 0);
  const std::string players = WorkFolder::Read("zarvok.usr");
  ASSERT_EQ(players.size(), 792u);
  EXPECT_EQ(players[88 + SavedCurrentPlayer], 0);

  // Places 2 to 5: empty entries marked as not filled from a file.
  const std::string file = WorkFolder::Read(HighScoreFileName);
  // Five entries of 16 bytes; the table is written whole even when one place is filled.
  ASSERT_EQ(file.size(), 80u);
  EXPECT_EQ(file.substr(0, 16), ScoreRecord("Tansy", 3, 2, 0));
  for (int p = 2; p <= 5; ++p) {
    // Place p starts at byte 16 * (p - 1), so place 2 is bytes 16 to 31. Its first byte, 0, marks
    // an empty name, and bytes 10 and 11 hold the total with the low byte first: F6 FF is -10.
    const std::string entry = file.substr(16 * (p - 1), 16);
    EXPECT_EQ(entry[0], 0) << p;
    EXPECT_EQ(entry.substr(10, 2), std::string("\xF6\xFF")) << p;  // -10
  }
  EXPECT_EQ(TopWindow, MainWindow);
}

// One ranking: five stored totals in file order, the new winner's total, and the names expected
// afterwards. Six candidates compete for five places, so one name is missing from expected.
struct RankingCase {
  const char* what;
  int16_t stored[5];
  int16_t newTotal;
  const char* expected[5];  // names in places 1..5; "Win" is the new winner
};

TEST_F(HallOfFameTest, AWinnerIsRankedIntoTheFileAndTheTable) {
  // Totals fall from place 1 to 5, and equal totals come out in the reverse of their old order,
  // with the new winner ahead of its equals. In the first case Old2 passes Old1 at 3, Win leads
  // the 2s, and Old5 with 1 drops out. In the third the winner itself drops out, yet the equal
  // pairs still change places.
  const RankingCase cases[] = {
      {"3, 3, 2, 2, 1 and a new 2", {3, 3, 2, 2, 1}, 2, {"Old2", "Old1", "Win", "Old4", "Old3"}},
      {"five equal and a new equal", {4, 4, 4, 4, 4}, 4, {"Win", "Old5", "Old4", "Old3", "Old2"}},
      {"a winner below all five", {6, 5, 5, 4, 4}, 1, {"Old1", "Old3", "Old2", "Old5", "Old4"}},
  };
  for (const RankingCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file;
    for (int p = 1; p <= 5; ++p)
      file += ScoreRecord("Old" + std::to_string(p), c.stored[p - 1], 3, 1);
    WorkFolder::Write(HighScoreFileName, file);
    DragRaceOption = 1;
    Players[1].Type = PlayerType::Human;
    // The whole total sits on one car. WinGame has to run again for each case because the options
    // screen at the end of the previous one reset the game.
    WinGame(1, {c.newTotal, 0, 0, 0}, "Win");
    const ModalRun run = Show({"", "", ContinueClick, OptionsOkClick});
    ASSERT_TRUE(run.finished);

    const std::string saved = WorkFolder::Read(HighScoreFileName);
    ASSERT_EQ(saved.size(), 80u);
    for (int place = 1; place <= 5; ++place) {
      const std::string name = c.expected[place - 1];
      const bool isNew = name == "Win";
      // The digit in the name leads back to the stored total: Old4 gives '4' - '1' = 3, the fourth
      // entry. Win has no fourth character, so isNew must be tested first.
      const int16_t total = isNew ? c.newTotal : c.stored[name[3] - '1'];
      // Old entries were written with seat 3 and the new one with seat 1, so a mix-up of seats
      // between entries would show here.
      EXPECT_EQ(saved.substr(16 * (place - 1), 16), ScoreRecord(name, total, isNew ? 1 : 3, 1))
          << "place " << place;
      char wins[8];
      // Single digits are padded to two places, so 2 reads \" 2\".
      std::snprintf(wins, sizeof wins, "%2d", total);
      ExpectRow(run.waits[ScreenWait].screen, place, name, wins, "Human", true);
    }
    // The winner panel shows this game's winner even when the list drops it.
    char mine[8];
    std::snprintf(mine, sizeof mine, "%2d", c.newTotal);
    EXPECT_TRUE(ShowsText(run.waits[ScreenWait].screen, 424, 413, mine, Font9B, 0, 14));
  }
}

TEST_F(HallOfFameTest, AGameWithTheOptionOffIsRecordedAsNotApplicable) {
  std::string file = ScoreRecord("Zero", 0, 4, 0) + ScoreRecord("Old", NotApplicableWins, 3, 1);
  for (int p = 3; p <= 5; ++p) file += ScoreRecord("", -10, 0, 0);
  WorkFolder::Write(HighScoreFileName, file);
  // With the option off the race wins of 2 and 2 are not added up; the winner gets the not
  // applicable mark instead.
  DragRaceOption = 0;
  Players[3].Type = PlayerType::Human;
  WinGame(3, {2, 2, 0, 0}, "Poppy");
  const ModalRun run = Show({"", "", ContinueClick, OptionsOkClick});
  ASSERT_TRUE(run.finished);
  const ScreenCopy& s = run.waits[ScreenWait].screen;
  EXPECT_TRUE(ShowsText(s, 424, 413, "N/A", Font9A, 0, 14));
  ExpectRow(s, 1, "Zero", " 0", "Computer", true);
  ExpectRow(s, 2, "Poppy", "N/A", "Human", true);  // first among its equals
  ExpectRow(s, 3, "Old", "N/A", "Human", true);
  ExpectRow(s, 4, "", "", "", false);
  const std::string saved = WorkFolder::Read(HighScoreFileName);
  // The mark is stored as -5, so it ranks below a real total of 0 and above the -10 of an empty
  // place.
  EXPECT_EQ(saved.substr(16, 16), ScoreRecord("Poppy", -5, 3, 1));
}

TEST_F(HallOfFameTest, ForeignEntriesShowNoCarForABadSeatAndAtMostNineCharacters) {
  // The name has ten characters, of which nine are shown. Seats 9 and 0 have no car to draw, while
  // seat 2 in the third entry does, and the rest of such a row still appears.
  std::string file = ScoreRecord("LONGERNAME", 100, 9, 1, 1, 14) + ScoreRecord("Twelve", 12, 0, 0) +
                     ScoreRecord("Three", 3, 2, 1);
  for (int p = 4; p <= 5; ++p) file += ScoreRecord("", 0, 0, 0);
  WorkFolder::Write(HighScoreFileName, file);
  const ModalRun run = Show({"", "", ContinueClick});
  ASSERT_TRUE(run.finished);
  const ScreenCopy& s = run.waits[ScreenWait].screen;
  ExpectRow(s, 1, "LONGERNAM", "100", "Human", false);
  ExpectRow(s, 2, "Twelve", "12", "Computer", false);
  ExpectRow(s, 3, "Three", " 3", "Human", true);
  // Opened from the button, the file is only read.
  EXPECT_EQ(WorkFolder::Read(HighScoreFileName), file);
}

// The end of a game: the last car home hands over to the Hall of Fame and the options screen.
TEST_F(HallOfFameTest, TheEndOfAGameRecordsTheWinnerAndLeavesNoGameInProgress) {
  DragRaceOption = 1;
  SetPlayerName(Players[2], "Tansy");
  // The wins sit on the fourth car, index 3, so the total of 2 appears only if the last car is
  // counted as well.
  Players[2].RaceWins[3] = 2;
  PlaceCars({{2, 1, 68}, {2, 2, 69}, {2, 3, 70}, {2, 4, 71}});
  // Winner is left at 0 and the current player is seat 1, so EndTurn has to find out for itself
  // that seat 2, with its four cars placed above, has won.
  CurrentPlayer = 1;
  Die = 2;
  const ModalRun run = RunModal({"", "", ContinueClick, OptionsOkClick}, [] { EndTurn(); });
  ASSERT_TRUE(run.finished);
  ExpectRow(run.waits[ScreenWait].screen, 1, "Tansy", " 2", "Human", true);
  EXPECT_EQ(WorkFolder::Read(HighScoreFileName).substr(0, 16), ScoreRecord("Tansy", 2, 2, 1));
  EXPECT_EQ(Winner, 0);
  EXPECT_EQ(CurrentPlayer, 0);
  // Main button 1 must offer the start of a new game again once the options screen has closed.
  EXPECT_EQ(FindClickArea(MainWindow, 1)->Handler, StartButtonHandler);
  EXPECT_EQ(FindClickArea(MainWindow, 1)->Enabled, 1);
  EXPECT_EQ(WorkFolder::Read("zarvok.usr").size(), 792u);
}

// The real program: main button 5 after the start-up choice.
const std::string PlayerFileWithoutGame = [] {
  // Built once, before any test runs, by a lambda called on the spot. Each seat gets its default
  // record, and seat 1 also a name and saved settings.
  std::string bytes;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    PlayerRecord record = DefaultPlayerRecord(seat);
    if (seat == 1) {
      SetPlayerName(record, "Ann");
      const uint8_t settings[7] = {1, 1, 1, 8, 16, 64, 0};
      std::memcpy(record.SavedSettings, settings, sizeof settings);
    }
    uint8_t raw[PlayerRecordSize];
    RecordToBytes(record, raw);
    // The length is given explicitly because a record may hold zero bytes, which would end a plain
    // C string early.
    bytes.append(reinterpret_cast<const char*>(raw), sizeof raw);
  }
  return bytes;
}();

const std::string ContinueAtStart = "click 478 286\n";
const std::string HallOfFameButton = "click 30 451\n";

TEST(HallOfFameProgram, MainButtonFiveShowsTheStoredListAndReturns) {
  std::string scores = ScoreRecord("Carla", 12, 4, 0) + ScoreRecord("Bob", NotApplicableWins, 2, 1);
  for (int p = 3; p <= 5; ++p) scores += ScoreRecord("", -10, 0, 0);
  // The pointer is first moved to 620,470, outside the region compared below, so that it does not
  // cover a pixel there in the first shot.
  const ScriptRun run =
      RunScript(ContinueAtStart + "move 620 470\nshot main.png\n" + HallOfFameButton +
                    "shot hof.png\n" + ContinueClick + "shot back.png\n",
                {.files = {{"zarvok.usr", PlayerFileWithoutGame}, {"zarvok.hgh", scores}}});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  const Screen hof = run.Shot("hof.png");
  ASSERT_TRUE(hof.Valid());
  EXPECT_TRUE(ShowsText(hof.pixels, 371, 125, "of", Font14B, 0, 14));
  ExpectRow(hof.pixels, 1, "Carla", "12", "Computer", true);
  ExpectRow(hof.pixels, 2, "Bob", "N/A", "Human", true);
  ExpectRow(hof.pixels, 3, "", "", "", false);
  EXPECT_TRUE(hof.Filled(303, 300, 437, 427, 7));  // no winner

  const Screen main = run.Shot("main.png");
  const Screen back = run.Shot("back.png");
  ASSERT_TRUE(main.Valid() && back.Valid());
  // Compares every third pixel in both directions over the area from 152,52 to 588,428, to see
  // that the main screen was put back. The ASSERT stops at the first difference.
  for (int y = 52; y <= 428; y += 3)
    for (int x = 152; x <= 588; x += 3) ASSERT_EQ(back.At(x, y), main.At(x, y)) << x << "," << y;
  // A visit from the button must leave the stored list byte for byte as it was.
  EXPECT_EQ(run.File("zarvok.hgh"), scores);
}

TEST(HallOfFameProgram, AShortHighScoreFileEndsWithRunTimeError100) {
  // The file holds one whole 16-byte entry and two bytes of the next, 18 in all, so reading the
  // second entry runs into the end of the file. The program must stop with that error and not show
  // a partial list.
  const ScriptRun run = RunScript(ContinueAtStart + HallOfFameButton + "wait 100\n",
                                  {.files = {{"zarvok.usr", PlayerFileWithoutGame},
                                             {"zarvok.hgh", ScoreRecord("Bob", 2, 2, 1) + "xx"}}});
  EXPECT_EQ(run.exitCode, 100);
  EXPECT_NE(run.out.find("Runtime error 100"), std::string::npos) << run.out;
}

}  // namespace
