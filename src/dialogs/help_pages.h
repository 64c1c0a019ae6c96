// The help pages' common drawing sequence and their explanatory lines with fonts and places.
#pragma once
#include <cstddef>
#include <cstdint>

#include "dialogs/help.h"

// How a line of a help page is drawn.
enum class HelpLineKind : uint8_t {
  Body,       // Font9B, black face with a cyan outline, on the cyan page body
  Keypad,     // the small stroked font at size 5, embossed in blue
  Note,       // Font14B, magenta face with a black outline
  Signature,  // Font14B, yellow face with a black outline
};

// One line: its page 1..8, its kind and its left end, vertically centred on y.
struct HelpLine {
  uint8_t page;
  HelpLineKind kind;
  int16_t x, y;
  const char* text;
};

extern const HelpLine HelpLines[];
extern const std::size_t HelpLineCount;

// The rightmost column a line may reach: the inside of the page body, a pixel spared.
constexpr int16_t HelpBodyRight = 590;

// Draws every line of the page, left-aligned, in its kind's font and colours.
void DrawHelpLines(uint8_t page);

// A page: the frame, "Page n of 8", the title, the page's own contents, the pointer back
// on and the page buttons; `previous` and `next` are NullHandler where there is none.
// Returns 1, the answer of the page button's click handler that shows the page.
uint16_t ShowHelpPage(uint8_t page, const char* title, ClickHandler previous, ClickHandler next,
                      void (*contents)());
