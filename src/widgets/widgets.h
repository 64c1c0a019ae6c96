// Shared screen widgets: bevelled panels, outlined text, the paced sounds, the seat panels,
// dice history, board holes, the three-dimensional die and the main-button bookkeeping.
#pragma once
#include <cstdint>
#include <string>

struct WindowRecord;

void DrawPanel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t light, uint8_t dark,
               uint8_t fill, uint8_t pattern, uint16_t width, bool raised);
void OutlinedText(int16_t x, int16_t y, const std::string& text, uint8_t outline, uint8_t face);

// Sounds, paced by DelayFactor; each takes its time also with the sound off.
uint16_t ToneLength();  // T = 2 x DelayFactor + 14 ms
void Beep(int16_t frequency, int16_t count);
void SweepSound(int16_t from, int16_t to, int16_t repeats);
void ClickSound();

void DrawPlayerPanels();
void DrawDiceHistory(uint8_t seat);  // 0 = all four rows
// hole: a six-character board entry ("xxxyyy").
void DrawCarMarker(const char* hole, bool showCar, bool raised, uint8_t seat, uint8_t car);
void DrawDie(int16_t x, int16_t y, uint8_t value, bool sideLeft);

// The button-bar window of the main screen; its click areas 1..8 are the main buttons (die,
// mouse control, sound, credits, Hall of Fame, computer delay, help, quit).
extern WindowRecord* MainWindow;

void EnableMainButtons(bool enable);
void WaitButtonRelease();
