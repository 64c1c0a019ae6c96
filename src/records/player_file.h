// The player file "zarvok.usr": the four seats, the settings and a game in progress.
#pragma once

void LoadPlayerFile();
void SavePlayerFile();
// The save of a moment of rest: the same file as SavePlayerFile, written only when it would
// differ from what the program last read or wrote; a write that fails is given up silently.
void AutoSavePlayerFile();
// Forgets the file's bytes last read or written, as at the program's start.
void ResetPlayerFileModule();
