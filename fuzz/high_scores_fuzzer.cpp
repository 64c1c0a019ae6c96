// Fuzz target: any bytes as "zarvok.hgh", read and shown in the Hall of Fame. A file shorter
// than five places ends the program (run-time error 100); a loaded table holds names that fit.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_session.h"
#include "game/game_state.h"
#include "records/high_scores.h"
#include "ui/input.h"

namespace {
void CheckLoadedTable() {
  for (int position = 1; position <= HighScorePlaces; ++position) {
    const HighScoreEntry& entry = HighScoreTable[position];
    FUZZ_CHECK(entry.Name[0] <= NameCapacity);
    FUZZ_CHECK(EntryName(entry).size() == entry.Name[0]);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  StartFuzzSession();
  ResetGameState();
  std::memset(HighScoreTable, 0, sizeof HighScoreTable);
  WriteWorkFile(HighScoreFileName, data, size);
  if (RunInSession(LoadHighScores) == RunOutcome::ProgramEnded) return 0;
  CheckLoadedTable();
  // The screen opens on a click of its button, reads the file again and draws every place.
  SetMousePos(30, 451);
  RunInSession(ShowHallOfFame);
  CheckLoadedTable();
  return 0;
}
