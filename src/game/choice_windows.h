// The corner and middle choice windows: which way a car on a corner or in the middle goes.
#pragma once

void ChooseCornerOption();
void ChooseMiddleExit();
