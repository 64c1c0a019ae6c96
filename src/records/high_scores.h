// The high-score file "zarvok.hgh" and the Hall of Fame screen.
#pragma once
#include <cstdint>

struct WindowRecord;
struct ClickArea;

void LoadHighScores();
void SaveHighScores();
void RankHighScores();
void ShowHallOfFame();
uint16_t HallOfFameClick(WindowRecord* window, ClickArea* area);
