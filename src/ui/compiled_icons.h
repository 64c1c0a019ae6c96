// Pictures turned once into plane bytes, so that drawing one is a few masked byte writes per
// plane and row instead of a write for every point and run of its records.
#pragma once
#include <cstdint>

#include "assets/icons.h"

// Draws `icon` as DrawIcon does, when the write function replaces and the whole picture lies
// on the screen; returns false, drawing nothing, otherwise (the caller then walks the records).
// With `fixed` the caller promises that the picture's bytes never change while the program runs
// (a picture it made once and keeps), so they are not compared again at each draw.
bool DrawCompiledIcon(uint16_t x, uint16_t y, IconImage icon, uint16_t colour, bool fixed = false);
