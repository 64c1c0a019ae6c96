// The game's sounds: frequencies and lengths from the delay factor, and the same pace with the
// sound off.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "platform/backends/headless/headless.h"
#include "widgets/widgets.h"

namespace {
struct Heard {
  uint16_t hz;
  uint64_t startMs, endMs;
  bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
  return out << h.hz << " Hz " << h.startMs << ".." << h.endMs;
}

struct Played {
  std::vector<Heard> tones;
  uint64_t tookMs = 0;
};

// Plays `sound` on a fresh clock with the given settings.
Played Play(uint8_t soundOn, uint16_t delayFactor, const std::function<void()>& sound) {
  SoundOn = soundOn;
  DelayFactor = delayFactor;
  HeadlessStart({});
  sound();
  Played p;
  for (const ToneRecord& t : HeadlessTones()) p.tones.push_back({t.hz, t.startMs, t.endMs});
  p.tookMs = HeadlessClock();
  return p;
}

// Tones of `length` ms one after the other from time 0.
std::vector<Heard> InARow(const std::vector<uint16_t>& hz, uint64_t length) {
  std::vector<Heard> tones;
  uint64_t at = 0;
  for (uint16_t f : hz) {
    tones.push_back({f, at, at + length});
    at += length;
  }
  return tones;
}

std::vector<uint16_t> Rising(int first, int step, int count, int times = 1) {
  std::vector<uint16_t> hz;
  for (int t = 0; t < times; ++t)
    for (int i = 0; i < count; ++i) hz.push_back(static_cast<uint16_t>(first + step * i));
  return hz;
}

class Sounds : public ::testing::Test {
 protected:
  void TearDown() override { ResetGameState(); }
};
}  // namespace

TEST_F(Sounds, BeepPlaysCountTonesOfTWithSoundOnAndWaitsTOnceWithSoundOff) {
  struct Case {
    uint8_t soundOn;
    uint16_t delay;
    int16_t count;
    std::vector<Heard> tones;
    uint64_t tookMs;
  };
  const Case cases[] = {
      {1, 15, 1, InARow({800}, 44), 44},
      {1, 15, 3, InARow({800, 800, 800}, 44), 132},
      {1, 1, 2, InARow({800, 800}, 16), 32},
      {1, 25, 1, InARow({800}, 64), 64},
      {1, 15, 0, {}, 0},  // nothing to play, no time taken
      {1, 15, -2, {}, 0},
      {0, 15, 0, {}, 44},  // with the sound off T once, whatever the count
      {0, 15, 3, {}, 44},
      {0, 1, 5, {}, 16},
      {0, 25, 1, {}, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("sound " + std::to_string(c.soundOn) + ", delay " + std::to_string(c.delay) +
                 ", count " + std::to_string(c.count));
    const Played p = Play(c.soundOn, c.delay, [&] { Beep(800, c.count); });
    EXPECT_EQ(p.tones, c.tones);
    EXPECT_EQ(p.tookMs, c.tookMs);
  }
}

TEST_F(Sounds, SweepRisesInStepsOfElevenTimesTheDelayFactor) {
  struct Case {
    uint8_t soundOn;
    uint16_t delay;
    int16_t repeats;
    std::vector<Heard> tones;
    uint64_t tookMs;
  };
  const Case cases[] = {
      // 365, 530, ..., 1520 Hz: eight tones of 44 ms, twice.
      {1, 15, 2, InARow(Rising(365, 165, 8, 2), 44), 16 * 44},
      {1, 15, 1, InARow(Rising(365, 165, 8), 44), 8 * 44},
      // Below factor 5 the run is played once only: 233, 266, ..., 1520 Hz in 20 ms tones.
      {1, 3, 2, InARow(Rising(233, 33, 40), 20), 40 * 20},
      // At 25 the steps are 275 Hz: 475 .. 1575, the last one above the end.
      {1, 25, 1, InARow(Rising(475, 275, 5), 64), 5 * 64},
      {1, 15, 0, {}, 0},
      // With the sound off: T twice, whatever the repeats.
      {0, 15, 2, {}, 88},
      {0, 3, 2, {}, 40},
      {0, 15, 0, {}, 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("sound " + std::to_string(c.soundOn) + ", delay " + std::to_string(c.delay) +
                 ", repeats " + std::to_string(c.repeats));
    const Played p = Play(c.soundOn, c.delay, [&] { SweepSound(200, 1500, c.repeats); });
    EXPECT_EQ(p.tones, c.tones);
    EXPECT_EQ(p.tookMs, c.tookMs);
  }
}

TEST_F(Sounds, SweepThatStartsAtItsEndPlaysNothing) {
  const Played p = Play(1, 15, [] { SweepSound(1500, 1500, 2); });
  EXPECT_TRUE(p.tones.empty());
  EXPECT_EQ(p.tookMs, 0u);
}

TEST_F(Sounds, ClickIsTwoTenMillisecondTonesOrAPauseOfDelayFactorPlus14) {
  for (uint16_t delay : {1, 15, 25}) {
    SCOPED_TRACE("delay " + std::to_string(delay));
    const Played on = Play(1, delay, ClickSound);
    EXPECT_EQ(on.tones, (std::vector<Heard>{{110, 0, 10}, {165, 10, 20}}));
    EXPECT_EQ(on.tookMs, 20u);
    const Played off = Play(0, delay, ClickSound);
    EXPECT_TRUE(off.tones.empty());
    EXPECT_EQ(off.tookMs, delay + 14u);
  }
}
