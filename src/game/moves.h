// Move rules and car movement: what each car can do with the die, and the moves themselves.
#pragma once

void ComputeMoves();
void MoveAlongTrack();
void MoveViaCorner();
void MoveFromMiddle();
