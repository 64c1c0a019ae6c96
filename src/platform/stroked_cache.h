// Stroked texts drawn again and again (titles, labels, shadows): the pixels of a text in one
// font and size found once, then written a byte of all four planes at a time.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Plots one pixel of a text traced from the origin (0, 0).
using StrokePlot = std::function<void(int x, int y)>;
// Traces a text's strokes from the origin, plotting every pixel its lines and points set.
using StrokeTrace = std::function<void(const StrokePlot& plot)>;

// Sets in `colour` (replace) the pixels that `trace` plots, moved to (x, y), as the same text
// under `key` did before (`trace` runs only the first time). False, and nothing drawn, when a
// pixel would lie off the screen: then the caller draws it pixel by pixel.
bool DrawCachedStrokes(const std::string& key, int x, int y, int colour, const StrokeTrace& trace);
