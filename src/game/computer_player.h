// The computer player: plays every turn that falls to a Computer seat.
#pragma once

void ComputerTurns();

// The computer's choices after ComputeMoves: the car to move (SelectedCar, 0 when none can
// move), and for a car on a corner or in the middle the way it goes (ChosenOption).
void PickComputerCar();
void PickComputerOption();
