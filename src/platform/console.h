// Console services: the PC speaker tone, the millisecond delay, the key test and the key read.
#pragma once
#include <cstdint>

void Sound(uint16_t hz);  // tone on at hz
void NoSound();           // tone off
void Delay(uint16_t ms);  // waits ms milliseconds (never spins)
bool KeyPressed();        // an input poll; true when a key waits in the key buffer
char ReadKey();           // waits for a key; an extended key reads as 0, then its code
