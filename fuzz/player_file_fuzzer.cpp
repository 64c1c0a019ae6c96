// Fuzz target: any bytes as "zarvok.usr", read at start-up and drawn as the main screen draws
// the seats. A short file ends the program (run-time error 100); a loaded file keeps every
// promise the loader makes about what it hands to the game.
#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"
#include "game/game_state.h"
#include "records/player_file.h"
#include "ui/input.h"
#include "widgets/widgets.h"

namespace {
bool OnTrack(int16_t position) {
  return position >= FirstTrackPosition && position <= MiddlePosition;
}

void CheckLoadedState() {
  for (int seat = 1; seat <= SeatCount; ++seat) {
    const PlayerRecord& player = Players[seat];
    FUZZ_CHECK(player.Name[0] <= NameCapacity);
    const int16_t type = static_cast<int16_t>(player.Type);
    FUZZ_CHECK(type >= 1 && type <= 3);
    const int16_t colour = player.Colour;
    FUZZ_CHECK(colour >= 0 && colour <= 15);
  }
  FUZZ_CHECK(SoundOn <= 1);
  FUZZ_CHECK(DragRaceOption <= 1);
  FUZZ_CHECK(DelayFactor >= 1 && DelayFactor <= MaxDelayFactor);
  FUZZ_CHECK(CurrentPlayer <= SeatCount);
  if (CurrentPlayer != 0) {
    // A game to continue: its turn belongs to a seat that plays, every car stands somewhere.
    FUZZ_CHECK(Players[CurrentPlayer].Type != PlayerType::Empty);
    for (int car = 1; car <= CarsPerSeat; ++car)
      for (int seat = 1; seat <= SeatCount; ++seat) {
        const int16_t position = CarPositions[car][seat];
        FUZZ_CHECK(position == car || OnTrack(position));
      }
  }
}

struct MouseSpeeds {
  uint16_t horizontal = 0, vertical = 0, threshold = 0;
};

MouseSpeeds CurrentMouseSpeeds() {
  MouseSpeeds speeds;
  GetMouseSensitivity(speeds.horizontal, speeds.vertical, speeds.threshold);
  return speeds;
}

void DrawSeats() {
  DrawPlayerPanels();
  DrawDiceHistory(0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  StartFuzzSession();
  // Every input starts from the program's own state: the file sets the mouse speeds too.
  static const MouseSpeeds start = CurrentMouseSpeeds();
  SetMouseSensitivity(start.horizontal, start.vertical, start.threshold);
  ResetGameState();
  WriteWorkFile("zarvok.usr", data, size);
  // Player 1 named as at the first start opens the welcome window: the load is done when it
  // waits for its first click.
  if (RunInSession(LoadPlayerFile) == RunOutcome::ProgramEnded) return 0;
  CheckLoadedState();
  RunInSession(DrawSeats);
  return 0;
}
