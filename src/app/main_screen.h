// The main screen: left column, title, dice history, board and the button bar.
#pragma once

#include "widgets/widgets.h"  // MainWindow, the window it draws

void DrawMainScreen();
