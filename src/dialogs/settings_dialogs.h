// The sound toggle, the mouse control dialog and the computer delay dialog.
#pragma once
#include <cstdint>

struct WindowRecord;
struct ClickArea;

uint16_t SoundToggleClick(WindowRecord* window, ClickArea* area);
uint16_t MouseControlClick(WindowRecord* window, ClickArea* area);
void MouseControlDialog(int16_t x, int16_t y);
uint16_t ComputerDelayClick(WindowRecord* window, ClickArea* area);
uint16_t ComputerDelayDialog(int16_t x, int16_t y, uint16_t factor);
