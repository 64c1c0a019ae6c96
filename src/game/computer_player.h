// The computer player: plays every turn that falls to a Computer seat.
#pragma once

void ComputerTurns();
