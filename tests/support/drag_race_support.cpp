// Test support for the drag race: the forecast played on the program's own generator, the
// readers of the race screen and the fixture's set-ups.
#include "support/drag_race_support.h"

#include <algorithm>

#include "app/main_screen.h"
#include "platform/random.h"
#include "support/drawn_text.h"
#include "support/modal_run.h"
#include "ui/windows.h"

namespace {
// Clicks on the OK button of the score window.
const std::string Ok = ClickIn(422, 413, 438, 428);

// The segments' midpoints relative to a counter cell, a to g.
constexpr std::array<std::pair<int, int>, 7> SegmentPoints = {
    {{6, 3}, {9, 6}, {9, 11}, {6, 13}, {3, 11}, {3, 6}, {6, 8}}};
}  // namespace

// Seats count from 1 and their lanes lie 25 rows apart, so seat 1 gives 197 and seat 4 gives 272.
int LaneY(int seat) { return 197 + 25 * (seat - 1); }

// Plays whole rounds until a single car leads past the finish, restarting with the tied cars after
// a tie. At least one seat must be racing, or no round can end the loop. Index 0 of the arrays is
// unused.
RaceForecast Forecast(uint32_t seed, std::array<bool, 5> racing, std::array<uint16_t, 5> dist) {
  RaceForecast f;
  // The generator's global seed is only borrowed: it is put back at the end, so a forecast does
  // not shift the numbers the program draws next.
  const uint32_t saved = RandSeed;
  RandSeed = seed;
  while (f.winner == 0) {
    ++f.rounds;
    bool finished = false;
    for (int s = 1; s <= 4; ++s) {
      if (!racing[s]) continue;
      // Random(8) gives 0 to 7, so a step is 1 to 8. Seats out of the race draw nothing, since an
      // extra draw would shift the steps of the cars after them.
      const uint16_t step = static_cast<uint16_t>(Random(8) + 1);
      dist[s] = static_cast<uint16_t>(dist[s] + step);
      if (step == 1) f.slowSteps[s].push_back(dist[s]);
      if (dist[s] > 388) finished = true;
    }
    // The finish is judged after the whole round, so a later seat can still overtake: with seat 1
    // at 389 and seat 2 at 393, seat 2 wins.
    if (!finished) continue;
    uint16_t best = 0;
    for (int s = 1; s <= 4; ++s) best = std::max(best, dist[s]);
    int ties = 0;
    for (int s = 1; s <= 4; ++s)
      if (dist[s] == best) {
        ++ties;
        f.winner = static_cast<uint8_t>(s);
      }
    if (ties == 1) break;
    // On a tie the winner holds the last tied seat, so it is cleared to keep the loop running.
    f.winner = 0;
    if (f.ties++ == 0) f.tieDist = dist;
    // Only the leaders start again, from 0 whatever the first start was. With seats 1 and 3 at 391
    // and seat 2 at 389, seats 1 and 3 race on.
    for (int s = 1; s <= 4; ++s) {
      racing[s] = dist[s] == best;
      dist[s] = 0;
      f.slowSteps[s].clear();
    }
  }
  f.seedAfter = RandSeed;
  f.dist = dist;
  f.lastRacers = racing;
  RandSeed = saved;
  return f;
}

// Tries seeds upwards without a limit, so the wanted outcome must be one that some seed can
// produce.
uint32_t FindSeed(std::array<bool, 5> racing, std::array<uint16_t, 5> dist,
                  const std::function<bool(const RaceForecast&)>& wanted) {
  for (uint32_t seed = 1;; ++seed)
    if (wanted(Forecast(seed, racing, dist))) return seed;
}

std::array<bool, 5> InRaceFlags() {
  std::array<bool, 5> flags{};
  for (int s = 1; s <= 4; ++s) flags[s] = Players[s].InRace != 0;
  return flags;
}

// The list has one script more than there are waits: OkClicks(2) gives the empty script and two
// clicks.
std::vector<std::string> OkClicks(int waits) {
  std::vector<std::string> scripts{""};
  for (int i = 0; i < waits; ++i) scripts.push_back(Ok);
  return scripts;
}

int CountNot(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int colour) {
  return (x2 - x1 + 1) * (y2 - y1 + 1) - CountColour(screen, x1, y1, x2, y2, colour);
}

// The excepted rectangles include their corners and may overlap. An empty list compares the whole
// screen.
testing::AssertionResult SameOutside(const ScreenCopy& expected, const ScreenCopy& actual,
                                     const std::vector<std::array<int, 4>>& except) {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      bool skip = false;
      for (const auto& r : except)
        skip = skip || (x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]);
      if (!skip && CopyPixel(expected, x, y) != CopyPixel(actual, x, y))
        return testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
    }
  return testing::AssertionSuccess();
}

// Samples one pixel per segment: colour 14 counts as lit and 1 as unlit. Another colour becomes
// '?', which matches no pattern, so a counter that is not drawn there fails the check.
std::string LitSegments(const ScreenCopy& screen, int x, int y) {
  std::string lit;
  for (auto [dx, dy] : SegmentPoints) {
    const int colour = CopyPixel(screen, x + dx, y + dy);
    lit += colour == 14 ? '1' : colour == 1 ? '0' : '?';
  }
  return lit;
}

std::string Pattern(char c) {
  // The 6 is drawn without its top segment a and the 9 without its bottom segment d.
  static const std::array<const char*, 10> digits = {"1111110", "0110000", "1101101", "1111001",
                                                     "0110011", "1011011", "0011111", "1110000",
                                                     "1111111", "1110011"};
  return c == ' ' ? "0000000" : digits[static_cast<std::size_t>(c - '0')];
}

testing::AssertionResult CounterShows(const ScreenCopy& screen, int seat, const std::string& text) {
  for (int i = 0; i < 3; ++i) {
    const std::string lit = LitSegments(screen, 404 + 9 * i, LaneY(seat) + 115);
    if (lit != Pattern(text[static_cast<std::size_t>(i)]))
      return testing::AssertionFailure() << "seat " << seat << " cell " << i << ": " << lit
                                         << " for '" << text[static_cast<std::size_t>(i)] << "'";
  }
  return testing::AssertionSuccess();
}

// Takes numbers of at most three digits: 7 becomes two spaces and "7".
std::string Three(uint16_t n) {
  std::string text = std::to_string(n);
  return std::string(3 - text.size(), ' ') + text;
}

void RedrawTable() {
  HideMouse();
  while (TopWindow) PopWindow();
  DrawMainScreen();
  HideMouse();
}

RaceForecast DragRaceTest::StartOpening(std::initializer_list<PlayerType> types, uint32_t seed) {
  SetSeatTypes(types);
  PrepareNewGame();
  // Seeded after PrepareNewGame, so that draws made there cannot move the start of the race.
  // Forecast puts this seed back, and the real race then starts from it too.
  RandSeed = seed;
  return Forecast(seed, InRaceFlags(), {});
}

void DragRaceTest::PrepareLanding(uint8_t c, uint8_t k, uint8_t o) {
  CurrentPlayer = c;
  SelectedCar = k;
  // Flags from an earlier race are cleared first, so that just the two given seats take part.
  for (int s = 1; s <= 4; ++s) Players[s].InRace = 0;
  Players[c].InRace = 1;
  Players[o].InRace = 1;
}
