// The first-run welcome window, shown beside the options screen until player 1 is named.
#pragma once

// Shows the welcome window, runs the options screen beside it and closes it again.
void ShowWelcomeWindow();
