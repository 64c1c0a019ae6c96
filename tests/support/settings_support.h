// Test support for the settings dialogs: player files with chosen settings, the start-up
// clicks of a scripted run, and finding a drawn text or value on a screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/modal_run.h"
#include "support/screen_picture.h"
#include "support/script_run.h"

struct FileSettings {
  uint8_t sound = 1;
  uint8_t delay = 15;
  uint8_t horizontal = 50, vertical = 50, threshold = 50;
};

// A player file of a program that has been set up (seat 1 no longer carries the built-in
// name, no game in progress) with these settings.
std::string PlayerFileWith(const FileSettings& settings);
// The settings the player file holds (record 1's settings bytes).
FileSettings SettingsInFile(const std::string& bytes);

// The script lines from the program's start to the idle main screen: the choice between
// resetting and continuing answered with CONTINUE.
std::string StartUpScript();

// Tones of `run` after the first `skip` ones.
std::vector<Tone> TonesAfter(const ScriptRun& run, std::size_t skip);
// The number of tones a plain start-up with this player file makes.
std::size_t StartUpToneCount(const FileSettings& settings);

// A screen picture of a scripted run in the form the in-process helpers read.
ScreenCopy ToCopy(const Screen& shot);

// Runs `draw` on a blank screen of colour `background` (the screen and the drawing settings
// are put back afterwards) and checks that every pixel it changed has the same colour on
// `screen`. Fails also when `draw` changes nothing.
testing::AssertionResult ShowsDrawing(const ScreenCopy& screen, uint8_t background,
                                      const std::function<void()>& draw);
// An embossed value of the stepping dialogs: grey face in Font19B, centred on x from its top y,
// over the dark grey value box.
testing::AssertionResult ShowsValue(const ScreenCopy& screen, int x, int y,
                                    const std::string& text);
// A label in `font` and `colour`, centred on x from its top y, over the background colour.
testing::AssertionResult ShowsLabel(const ScreenCopy& screen, int x, int y, const std::string& text,
                                    const uint8_t* font, uint8_t colour, uint8_t background);

// An embossed title in the triplex stroked font, centred both ways on x,y, over `background`.
testing::AssertionResult ShowsTitle(const ScreenCopy& screen, int x, int y, const std::string& text,
                                    uint8_t background);
// A bevelled panel's one-pixel edges: white top and left and black right and bottom when
// raised, the other way round when sunken.
testing::AssertionResult ShowsPanel(const ScreenCopy& screen, int x1, int y1, int x2, int y2,
                                    bool raised);

// The frame of a stepping settings dialog at 113,147 as its first wait shows it: the fixed
// window with the pointer shown on OK, and the panels of the window, the title bar, the
// cancel button, the picture and the OK button.
void ExpectSettingsFrame(const WaitSnapshot& first);

// The horizontal middle of the pixels in the rectangle that are not `background`; -1 when
// there are none.
double MiddleOfDrawing(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int background);
