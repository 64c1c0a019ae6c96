// The options screen: names, seat types and the "DRAG RACE" option; its OK resets the game.
#pragma once

void OptionsScreen();
