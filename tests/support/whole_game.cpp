// Test support for whole scripted games: player files, playing scripts, saved games, game sounds.
#include "support/whole_game.h"

#include <cstring>

#include "game/board.h"
#include "support/player_file_bytes.h"
#include "support/settings_support.h"

namespace Off = PlayerFileOffset;

// Starts from the plain file and overwrites only what the setup chooses. Seats beyond the end of
// setup.seats count as 'C'. The letter H becomes type 1, E type 3 and any other letter type 2, so
// "HE" gives the types 1, 3, 2, 2.
std::string GamePlayerFile(const GameSetup& setup) {
  std::string file = PlainPlayerFile("Ann");
  for (int seat = 1; seat <= 4; ++seat) {
    const char letter = seat <= static_cast<int>(setup.seats.size()) ? setup.seats[seat - 1] : 'C';
    PutInt16(file, seat, Off::Type, letter == 'H' ? 1 : letter == 'E' ? 3 : 2);
  }
  PutCarsAtTheirStarts(file);
  PutByte(file, 1, Off::Sound, setup.sound ? 1 : 0);
  PutByte(file, 1, Off::DragRace, setup.dragRace ? 1 : 0);
  PutByte(file, 1, Off::Delay, setup.delay);
  return file;
}

// Seat 1 is to move with three cars at 69 to 71 and the fourth at 60, close to 72, the highest
// position CarsStandRight accepts. Seat 2 keeps type 2 from the plain file, so no seat has type 1.
std::string NearlyWonGame() {
  std::string file = PlainPlayerFile("Ann");
  PutInt16(file, 1, Off::Type, 2);
  PutInt16(file, 3, Off::Type, 3);
  PutInt16(file, 4, Off::Type, 3);
  PutByte(file, 1, Off::DragRace, 0);
  PutByte(file, 1, Off::Delay, 1);
  PutByte(file, 1, Off::CurrentPlayer, 1);
  // Has to come before the single positions below, since it resets the cars of all seats, seat 1
  // included.
  PutCarsAtTheirStarts(file);
  PutCarPosition(file, 1, 1, 69);
  PutCarPosition(file, 2, 1, 70);
  PutCarPosition(file, 3, 1, 71);
  PutCarPosition(file, 4, 1, 60);
  return file;
}

std::string PlayingScript(int clicks) {
  std::string script = StartUpScript() + Click(50, 310);
  for (int n = 0; n < clicks; ++n) script += "clickhere\n";
  return script;
}

std::string WholeGameScript(int clicks) {
  return PlayingScript(clicks) + "click 417 407\nwait 3000\nclose\n";
}

// Seats and cars are indexed from 1 in the result, the dice from 0. Input of any size other than
// four whole records gives a default SavedGame, so the offsets below always stay inside the file.
SavedGame ReadSavedGame(const std::string& bytes) {
  SavedGame game;
  if (bytes.size() != static_cast<std::size_t>(PlayerFileBytes)) return game;
  game.currentPlayer = ByteAt(bytes, 1, Off::CurrentPlayer);
  for (int seat = 1; seat <= 4; ++seat) {
    SavedSeat& s = game.seats[seat];
    s.type = Int16At(bytes, seat, Off::Type);
    s.inRace = ByteAt(bytes, seat, Off::InRace);
    for (int n = 0; n < 6; ++n) s.lastDice[n] = Int16At(bytes, seat, Off::LastDice + 2 * n);
    s.diceSum = Int16At(bytes, seat, Off::DiceSum);
    for (int car = 1; car <= 4; ++car) {
      s.raceWins[car] = Int16At(bytes, seat, Off::RaceWins + 2 * (car - 1));
      // Positions are stored by car, not by seat: the record read here is that of the car, and the
      // seat only selects the slot in its row.
      s.cars[car] = Int16At(bytes, car, Off::CarRows + 10 * (car - 1) + 2 * (seat - 1));
    }
  }
  for (int car = 1; car <= 4; ++car)
    game.moveKind[car] = Int16At(bytes, car, Off::CarRows + 10 * (car - 1) + 2 * 4);
  return game;
}

// Two positions are the same hole when their board entries hold the same text, since seats can
// reach one hole under different position numbers. Empty entries never match, not even each other.
bool SameHole(int p, int s, int q, int t) {
  return std::strcmp(BoardEntry(p, s), BoardEntry(q, t)) == 0 && BoardEntry(p, s)[0] != '\0';
}

testing::AssertionResult CarsStandRight(const SavedGame& game) {
  for (int s = 1; s <= 4; ++s)
    for (int k = 1; k <= 4; ++k) {
      const int p = game.seats[s].cars[k];
      // Positions 1 to 4 are allowed only to the car of that number, so car 2 at position 3 fails.
      if (!(p == k || (p >= 5 && p <= 72)))
        return testing::AssertionFailure() << "seat " << s << " car " << k << " at " << p;
      for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= 4; ++j)
          if ((t != s || j != k) && SameHole(p, s, game.seats[t].cars[j], t))
            return testing::AssertionFailure() << "seat " << s << " car " << k << " and seat " << t
                                               << " car " << j << " share a hole";
    }
  return testing::AssertionSuccess();
}

// A roll is six tones in a row that alternate between 8000 and 10000 Hz, beginning with 8000. Only
// the pitches decide; the times are copied but not checked.
std::vector<Roll> RollsIn(const std::vector<Tone>& tones) {
  std::vector<Roll> rolls;
  // Written as i + 6 because size() - 6 would wrap round for a list of fewer than six tones.
  for (std::size_t i = 0; i + 6 <= tones.size();) {
    bool roll = true;
    for (std::size_t n = 0; n < 6 && roll; ++n)
      roll = tones[i + n].hz == (n % 2 == 0 ? 8000u : 10000u);
    if (!roll) {
      ++i;
      continue;
    }
    Roll r{};
    r.firstTone = i;
    for (std::size_t n = 0; n < 6; ++n)
      r.throws[n] = {tones[i + n].startMs, tones[i + n].endMs, tones[i + n].hz};
    rolls.push_back(r);
    // Skipping the whole roll keeps rolls from overlapping: twelve alternating tones give two
    // rolls, not four.
    i += 6;
  }
  return rolls;
}

// A click is 110 Hz followed by 165 Hz with no gap between them. The index of its first tone is
// kept so that RaceRunsIn can tell whether other tones lie between two clicks.
std::vector<ClickTone> ClicksIn(const std::vector<Tone>& tones) {
  std::vector<ClickTone> clicks;
  for (std::size_t i = 0; i + 1 < tones.size(); ++i)
    if (tones[i].hz == 110 && tones[i + 1].hz == 165 && tones[i + 1].startMs == tones[i].endMs)
      clicks.push_back({tones[i].startMs, tones[i + 1].endMs, i});
  return clicks;
}

// Links clicks whose pause is exactly twice the delay. With delay 15, a click ending at 1000 ms is
// continued by one starting at 1030. The runs hold indexes into `clicks`, both ends included, and
// a click without such a neighbour is in no run.
std::vector<ClickRun> RaceRunsIn(const std::vector<ClickTone>& clicks, unsigned delay) {
  std::vector<ClickRun> runs;
  for (std::size_t i = 0; i + 1 < clicks.size(); ++i) {
    // Consecutive tones only: nothing sounds between two race rounds.
    const bool round = clicks[i + 1].start == clicks[i].end + 2 * delay &&
                       clicks[i + 1].firstTone == clicks[i].firstTone + 2;
    if (!round) continue;
    // The link from i to i + 1 extends the last run if that run ends at i. Links 0-1 and 1-2 thus
    // give one run from 0 to 2.
    if (!runs.empty() && runs.back().last == i)
      runs.back().last = i + 1;
    else
      runs.push_back({i, i + 1});
  }
  return runs;
}

// The two pitches depend on the delay: for 15 they are 365 and 530 Hz. Pass the delay the game ran
// with, or nothing is likely to match.
int SweepsIn(const std::vector<Tone>& tones, unsigned delay) {
  int sweeps = 0;
  for (std::size_t i = 0; i + 1 < tones.size(); ++i)
    if (tones[i].hz == 200 + 11 * delay && tones[i + 1].hz == 200 + 22 * delay &&
        tones[i + 1].startMs == tones[i].endMs)
      ++sweeps;
  return sweeps;
}

int PairsIn(const std::vector<Tone>& tones, unsigned first, unsigned second, uint64_t from,
            uint64_t to) {
  int pairs = 0;
  for (std::size_t i = 0; i + 1 < tones.size(); ++i)
    if (tones[i].hz == first && tones[i + 1].hz == second &&
        tones[i + 1].startMs == tones[i].endMs && tones[i].startMs >= from && tones[i].startMs < to)
      ++pairs;
  return pairs;
}
