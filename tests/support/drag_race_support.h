// Test support for the drag race: its outcome forecast from a seed, the OK clicks of the
// score window, readers of the lanes and the seven-segment counters, and the test fixture on
// the game table.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "support/game_table.h"
#include "support/screen_picture.h"
#include "ui/input.h"

// The top row of a car in the seat's lane.
int LaneY(int seat);

// The race as the rules describe it, played on the program's own generator from a seed.
struct RaceForecast {
  uint8_t winner = 0;
  int rounds = 0;
  int ties = 0;
  uint32_t seedAfter = 0;
  std::array<uint16_t, 5> dist{};                  // at the end
  std::array<bool, 5> lastRacers{};                // the cars of the last start
  std::array<std::vector<uint16_t>, 5> slowSteps;  // distances reached by a step of 1, last start
  std::array<uint16_t, 5> tieDist{};               // at the first tie
};

// The race from `seed` of the cars marked in `racing`, from the distances `dist` (both by seat).
RaceForecast Forecast(uint32_t seed, std::array<bool, 5> racing, std::array<uint16_t, 5> dist);

// The first seed from 1 on whose race has the wanted outcome.
uint32_t FindSeed(std::array<bool, 5> racing, std::array<uint16_t, 5> dist,
                  const std::function<bool(const RaceForecast&)>& wanted);

// The seats that race, from their InRace flags.
std::array<bool, 5> InRaceFlags();

// "" to see the first wait, then an OK click for each of `waits` waits.
std::vector<std::string> OkClicks(int waits);

// The pixels of the rectangle that are not of the colour.
int CountNot(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int colour);

// The screen outside the rectangles equals the other one.
testing::AssertionResult SameOutside(const ScreenCopy& expected, const ScreenCopy& actual,
                                     const std::vector<std::array<int, 4>>& except);

// The characters the counter at (x, y) shows, as the set of lit segments of each cell.
std::string LitSegments(const ScreenCopy& screen, int x, int y);
// The lit segments of a digit (a..g), or of a space.
std::string Pattern(char c);
// The counter of the seat shows the three characters.
testing::AssertionResult CounterShows(const ScreenCopy& screen, int seat, const std::string& text);
// The number right-aligned in the three cells of a counter.
std::string Three(uint16_t n);

// The main screen drawn afresh, the pointer hidden.
void RedrawTable();

// The game table with the pointer hidden.
class DragRaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenGameTable();
    HideMouse();
  }
  void TearDown() override { CloseGameTable(); }

  // A new game's opening race with these seats, from `seed`.
  RaceForecast StartOpening(std::initializer_list<PlayerType> types, uint32_t seed);

  // A landing race of car k of seat c on a car of seat o.
  void PrepareLanding(uint8_t c, uint8_t k, uint8_t o);
};
