// The main screen: left column, title, dice history, board and the button bar.
#pragma once

struct WindowRecord;

extern WindowRecord* MainWindow;

void DrawMainScreen();
