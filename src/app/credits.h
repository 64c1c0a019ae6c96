// The credits window and the quit confirmation.
#pragma once
#include <cstdint>

struct WindowRecord;
struct ClickArea;

void ShowCredits(bool forQuit);
uint16_t CreditsQuitClick(WindowRecord* window, ClickArea* area);
