// The player file "zarvok.usr": the four seats, the settings and a game in progress.
#pragma once

void LoadPlayerFile();
void SavePlayerFile();
