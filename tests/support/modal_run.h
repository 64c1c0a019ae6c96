// Test support: runs a modal screen in-process on scripted clicks and records what the user
// sees each time the screen waits for input.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/headless/headless.h"
#include "support/screen_picture.h"

struct AreaSnapshot {
  uint16_t number, x1, y1, x2, y2;
  uint8_t enabled;
};

// The state at a wait for input: the screen without the pointer, the top window and its click
// areas (in the order of adding), where the pointer was put, the time so far.
struct WaitSnapshot {
  ScreenCopy screen;
  bool pointerShown = false;
  uint16_t mouseX = 0, mouseY = 0;
  bool hasWindow = false;
  uint16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint8_t movable = 1;
  std::vector<AreaSnapshot> areas;
  uint64_t clock = 0;
};

struct ModalRun {
  bool finished = false;            // the screen returned before the scripts were used up
  std::vector<WaitSnapshot> waits;  // one per script: the state when it had been used up
  std::vector<ToneRecord> tones;    // every tone of the run
  uint64_t clock = 0;               // virtual milliseconds the run took
};

// Runs `screen` with the scripts given one after the other (runner language). Each time a script
// is used up and the screen asks for input again, a snapshot is taken and the next script
// begins; after the last one the run is stopped. Pass "" first to see the first wait.
ModalRun RunModal(const std::vector<std::string>& scripts, const std::function<void()>& screen);

// The top window at the wait lies at x1,y1 - x2,y2 and cannot be dragged.
testing::AssertionResult FixedWindowAt(const WaitSnapshot& wait, int x1, int y1, int x2, int y2);
// The click area covers x1,y1 - x2,y2 (positions within its window).
testing::AssertionResult AreaAt(const AreaSnapshot& area, int x1, int y1, int x2, int y2);

// A click in the middle of a rectangle.
std::string ClickIn(int x1, int y1, int x2, int y2);
