// The player file "zarvok.usr" through the whole program: the bytes it keeps, the broken and
// foreign files it meets, and the saves that cannot be made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/player_file_bytes.h"
#include "support/script_run.h"
#include "support/work_folder.h"

using namespace PlayerFileOffset;

namespace {
// The program run with the file, CONTINUE chosen and the quit confirmed.
ScriptRun QuitWith(const std::string& file, const std::string& shellPrefix = "") {
  RunOptions options;
  options.files = {{"zarvok.usr", file}};
  options.shellPrefix = shellPrefix;
  return RunScript(ContinueAndQuit, options);
}

// A game in progress, every field away from its default, and bytes the program never looks
// at filled with a pattern.
std::string BusyFile() {
  std::string file = PlainPlayerFile("Alexandra");  // nine characters
  PutName(file, 2, "Bartholom");
  PutName(file, 2, "Bob");  // six stale characters stay behind the length
  PutInt16(file, 2, Type, 1);
  PutInt16(file, 4, Type, 3);
  for (int seat = 1; seat <= 4; ++seat) {
    // The four records get different bytes here, A1 to A4, so records saved in the wrong order
    // would show.
    PutByte(file, seat, Reserved22, static_cast<uint8_t>(0xA0 + seat));
    PutByte(file, seat, Reserved22 + 1, 0x5A);
    PutByte(file, seat, Reserved87, 0x77);
    // The product is cut to one byte: byte 197 of record 4 gets 788, kept as 20. Multiplying by
    // the seat gives the four records different patterns.
    for (int i = Reserved95; i < RecordBytes; ++i)
      PutByte(file, seat, i, static_cast<uint8_t>(i * seat));
    // The car rows of the other records and the settings bytes of records 2..4.
    for (int row = 1; row <= 4; ++row)
      if (row != seat)
        for (int b = 0; b < 10; ++b) PutByte(file, seat, CarRows + 10 * (row - 1) + b, 0xC3);
    if (seat > 1)
      for (int b = Sound; b <= CurrentPlayer; ++b)
        PutByte(file, seat, b, static_cast<uint8_t>(0x10 + b));
    PutByte(file, seat, InRace, seat == 3 ? 1 : 0);
    // Seat 1 gets 2, 3, 4, 5, 6, 1 and each other seat another order of the same six, which add up
    // to the 21 stored below. A 7 or a -1 here would be loaded as 0 and the file would not come
    // back unchanged.
    for (int n = 0; n < 6; ++n)
      PutInt16(file, seat, LastDice + 2 * n, static_cast<int16_t>((n + seat) % 6 + 1));
    PutInt16(file, seat, DiceSum, 21);
    for (int car = 1; car <= 4; ++car)
      PutInt16(file, seat, RaceWins + 2 * (car - 1), static_cast<int16_t>(car % 3));
  }
  // One row per car, one column per seat. Each position is either the car's own number, its
  // starting hole, or lies between 5 and 72; a value outside that would make the load drop the
  // game and the save write current player 0.
  const int16_t positions[4][4] = {{1, 12, 30, 70}, {2, 40, 5, 6}, {67, 3, 72, 68}, {4, 4, 9, 71}};
  for (int car = 1; car <= 4; ++car)
    for (int seat = 1; seat <= 4; ++seat)
      PutCarPosition(file, car, seat, positions[car - 1][seat - 1]);
  PutInt16(file, 2, CarRows + 10 * 1 + 8, 16);  // car 2's MoveKind slot
  PutByte(file, 1, Sound, 0);
  PutByte(file, 1, DragRace, 0);
  PutByte(file, 1, Delay, 25);
  PutByte(file, 1, MouseH, 30);
  PutByte(file, 1, MouseV, 70);
  PutByte(file, 1, MouseThreshold, 90);
  // Seat 2 has type 1 above. Seat 4, of type 3, is Empty, and naming it here would get the game
  // dropped.
  PutByte(file, 1, CurrentPlayer, 2);
  return file;
}

}  // namespace

TEST(PlayerFile, FirstRunSavesTheDefaultsAndTheGameReadsItsOwnFileBackUnchanged) {
  const std::string firstRun = "wait 3000\n" + OptionsOk + ChooseContinue + ConfirmQuit;
  const ScriptRun first = RunScript(firstRun);
  // Exit code 1 is the confirmed quit. A script that merely runs out ends with 0 and saves
  // nothing, so a missed click is caught here before the file is read.
  ASSERT_EQ(first.exitCode, 1) << first.err;
  const std::string saved = first.File("zarvok.usr");
  // The built-in seats, a fresh program's settings, no game; the options screen's OK has
  // filled every dice history with 1 to 6.
  EXPECT_EQ(FileDifference(saved, PlainPlayerFile("PCUSER")), "");

  // Player 1 is still "PCUSER", so the second start asks again; the file stays the same.
  const ScriptRun second = RunScript(firstRun, {.files = {{"zarvok.usr", saved}}});
  ASSERT_EQ(second.exitCode, 1);
  EXPECT_EQ(FileDifference(second.File("zarvok.usr"), saved), "");
}

TEST(PlayerFile, EveryByteOfAGameInProgressSurvivesAStartAndAQuit) {
  const std::string file = BusyFile();
  const ScriptRun run = QuitWith(file);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Zarvok V2.0\n");
  EXPECT_EQ(FileDifference(run.File("zarvok.usr"), file), "");
}

TEST(PlayerFile, FileEndingBeforeTheFourthRecordStopsWithRunTimeError100) {
  const std::string whole = PlainPlayerFile();
  // A record is 198 bytes and the file four of them, 792. The sizes are an empty file, one byte
  // short of a record, exactly one record, and one byte short of the whole.
  for (std::size_t size : {std::size_t{0}, std::size_t{197}, std::size_t{198}, std::size_t{791}}) {
    SCOPED_TRACE(size);
    const std::string file = whole.substr(0, size);
    const ScriptRun run = QuitWith(file);
    EXPECT_EQ(run.exitCode, 100);
    EXPECT_EQ(run.out, "\nRuntime error 100\n");
    EXPECT_EQ(FileDifference(run.File("zarvok.usr"), file), "");
  }
}

TEST(PlayerFile, OverLongFileIsReadForItsFirst792BytesAndSavedAs792) {
  const std::string file = BusyFile();
  const ScriptRun run = QuitWith(file + std::string(300, '\x5F'));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(FileDifference(run.File("zarvok.usr"), file), "");
}

TEST(PlayerFile, FileThatMayNotBeReplacedIsLeftAsItWasWithoutAWord) {
  // The eight extra bytes are a marker: a save would cut the file to 792, so finding them
  // afterwards proves that nothing was written.
  const std::string file = PlainPlayerFile() + "old tail";
  struct Case {
    const char* what;
    std::string setup;
  };
  // Replacing a file by renaming needs write permission on the folder only, so the read-only file
  // is a case of its own: the program has to respect the file's mode too.
  const Case cases[] = {
      {"read-only file", "chmod 444 zarvok.usr;"},
      {"read-only folder", "chmod 555 .;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Root passes over permission bits, so the run has to go through an ordinary user for the
    // chmod to have an effect.
    const ScriptRun run = QuitWith(file, AsOrdinaryUser(c.setup));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Zarvok V2.0\n");
    EXPECT_EQ(FileDifference(run.File("zarvok.usr"), file), "");
    EXPECT_EQ(WorkFolder::LeftBeside(run.dir + "/zarvok.usr"), std::vector<std::string>{});
    ::chmod(run.dir.c_str(), 0755);
  }
}

// Bash in posix mode counts ulimit -f in blocks of 512 bytes, otherwise in blocks of 1024, and
// then 792 bytes would fit. Two records take 396 bytes, the third would end at 594. The ignored
// XFSZ is passed on to the program, whose write then fails with an error instead of the signal
// killing it.
TEST(PlayerFile, SaveOntoAFullDiskKeepsTheOldFileAndStopsWithRunTimeError101) {
  const std::string file = PlainPlayerFile() + "old tail";
  // Files may grow to 512 bytes only: the third record does not fit.
  const ScriptRun run = QuitWith(file, "set -o posix; ulimit -f 1; trap '' XFSZ;");
  EXPECT_EQ(run.exitCode, 101);
  EXPECT_EQ(run.out, "\nRuntime error 101\n");
  EXPECT_EQ(FileDifference(run.File("zarvok.usr"), file), "");
  EXPECT_EQ(WorkFolder::LeftBeside(run.dir + "/zarvok.usr"), std::vector<std::string>{});
}

// Values the program never writes: the seat's built-in value takes their place, a game that
// cannot go on is dropped, everything else in the file stays.
TEST(PlayerFile, ForeignValuesAreReplacedBySoundOnes) {
  using Patch = std::function<void(std::string&)>;
  // Both patches are applied in turn: the save is expected to equal the damaged file with the
  // second patch on top, so a case lists just the bytes that the save changes.
  struct Case {
    const char* what;
    Patch damage;
    Patch expected;  // what the save makes of the damaged file
  };
  auto game = [](std::string& f) {
    PutByte(f, 1, CurrentPlayer, 3);
    for (int car = 1; car <= 4; ++car)
      for (int seat = 1; seat <= 4; ++seat) PutCarPosition(f, car, seat, static_cast<int16_t>(car));
    // 72 and 5 are the outermost positions open to more than one car: 73 is refused, and 1 to 4
    // belong to the cars of that number.
    PutCarPosition(f, 2, 3, 72);
    PutCarPosition(f, 3, 1, 5);
  };
  // Dropping a game changes this one byte. The car positions, even a bad one, stay in the file.
  auto noGame = [](std::string& f) { PutByte(f, 1, CurrentPlayer, 0); };
  auto none = [](std::string&) {};
  const Case cases[] = {
      {"name length 12", [](std::string& f) { PutByte(f, 2, Name, 12); },
       [](std::string& f) { PutByte(f, 2, Name, 9); }},
      {"type 0", [](std::string& f) { PutInt16(f, 3, Type, 0); },
       [](std::string& f) { PutInt16(f, 3, Type, 2); }},
      {"type 4", [](std::string& f) { PutInt16(f, 1, Type, 4); },
       [](std::string& f) { PutInt16(f, 1, Type, 1); }},
      {"colour 16", [](std::string& f) { PutInt16(f, 4, Colour, 16); },
       [](std::string& f) { PutInt16(f, 4, Colour, 2); }},
      {"colour -1", [](std::string& f) { PutInt16(f, 2, Colour, -1); },
       [](std::string& f) { PutInt16(f, 2, Colour, 14); }},
      {"colour 15 is kept", [](std::string& f) { PutInt16(f, 2, Colour, 15); }, none},
      {"name box past the right edge",
       [](std::string& f) {
         // Only X is out of range, yet Y goes back as well: the box is replaced as a pair, 551,300
         // becoming 496,437.
         PutInt16(f, 1, NameBoxX, 551);
         PutInt16(f, 1, NameBoxY, 300);
       },
       [](std::string& f) {
         PutInt16(f, 1, NameBoxX, 496);
         PutInt16(f, 1, NameBoxY, 437);
       }},
      {"name box touching the right edge is kept",
       [](std::string& f) { PutInt16(f, 1, NameBoxX, 550); }, none},
      {"name box above the top", [](std::string& f) { PutInt16(f, 3, NameBoxY, -1); },
       [](std::string& f) { PutInt16(f, 3, NameBoxY, 23); }},
      {"icon box below the bottom", [](std::string& f) { PutInt16(f, 2, TypeIconY, 444); },
       [](std::string& f) { PutInt16(f, 2, TypeIconY, 352); }},
      {"icon box left of the screen",
       [](std::string& f) {
         PutInt16(f, 4, TypeIconX, -5);
         PutInt16(f, 4, TypeIconY, 10);
       },
       [](std::string& f) {
         PutInt16(f, 4, TypeIconX, 585);
         PutInt16(f, 4, TypeIconY, 92);
       }},
      {"sound 7", [](std::string& f) { PutByte(f, 1, Sound, 7); },
       [](std::string& f) { PutByte(f, 1, Sound, 1); }},
      {"drag race 255", [](std::string& f) { PutByte(f, 1, DragRace, 255); },
       [](std::string& f) { PutByte(f, 1, DragRace, 1); }},
      {"die values 7 and -1",
       [](std::string& f) {
         PutInt16(f, 2, LastDice, 7);
         PutInt16(f, 4, LastDice + 10, -1);
       },
       [](std::string& f) {
         // A bad die becomes 0, a value the load accepts, and the dice sum is left alone.
         PutInt16(f, 2, LastDice, 0);
         PutInt16(f, 4, LastDice + 10, 0);
       }},
      {"die value 0 is kept", [](std::string& f) { PutInt16(f, 3, LastDice + 4, 0); }, none},
      {"delay factor 0", [](std::string& f) { PutByte(f, 1, Delay, 0); },
       [](std::string& f) { PutByte(f, 1, Delay, 15); }},
      {"delay factor 26", [](std::string& f) { PutByte(f, 1, Delay, 26); },
       [](std::string& f) { PutByte(f, 1, Delay, 15); }},
      {"delay factor 1 is kept", [](std::string& f) { PutByte(f, 1, Delay, 1); }, none},
      {"delay factor 25 is kept", [](std::string& f) { PutByte(f, 1, Delay, 25); }, none},
      {"a sound game is kept", game, none},
      {"current player 5",
       [&](std::string& f) {
         // The sound game has to be laid down first, as it writes current player 3 and would
         // overwrite the 5.
         game(f);
         PutByte(f, 1, CurrentPlayer, 5);
       },
       noGame},
      {"current player on an Empty seat",
       [&](std::string& f) {
         game(f);
         // Seat 3 is the one whose turn it is in this game. An Empty seat elsewhere does no harm,
         // as seat 4 of BusyFile shows.
         PutInt16(f, 3, Type, 3);
       },
       noGame},
      {"car in another car's starting hole",
       [&](std::string& f) {
         game(f);
         PutCarPosition(f, 1, 2, 3);
       },
       noGame},
      {"car at position 0",
       [&](std::string& f) {
         game(f);
         PutCarPosition(f, 4, 4, 0);
       },
       noGame},
      {"car on the starting line",
       [&](std::string& f) {
         game(f);
         PutCarPosition(f, 2, 1, 73);
       },
       noGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = PlainPlayerFile();
    c.damage(file);
    std::string expected = file;
    c.expected(expected);
    const ScriptRun run = QuitWith(file);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_EQ(FileDifference(run.File("zarvok.usr"), expected), "");
  }
}
