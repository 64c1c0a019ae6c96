// The frame shared by the stepping settings dialogs: the window with its title bar, cancel
// and OK buttons and picture frame, and the rows of arrow buttons around a value box with
// the clicks that step them.
#pragma once
#include <cstdint>
#include <string>

#include "assets/icons.h"

struct WindowRecord;

// Area numbers of the frame's buttons.
constexpr uint16_t CancelArea = 1;
constexpr uint16_t OkArea = 2;

// Pushes the unmovable window with its top-left corner at x,y (176 x 139 pixels) and draws
// the background, the title, the cancel button (area 1), the picture with its frame and the
// OK button (area 2); the pointer is put on the OK button. Returns the window.
WindowRecord* OpenSettingsWindow(int16_t x, int16_t y, const std::string& title, IconImage picture,
                                 int16_t pictureX);
// The text settings of the rows: labels in Font9A, black; values embossed in Font19B; both
// centred horizontally from their top.
void BeginStepperRows();
// One row at top edge t (a window position, as for a window at 113,147): the left-arrow
// button (the next area), the value box with its label above it and the value, the
// right-arrow button (the area after that).
void DrawStepperRow(WindowRecord* window, int16_t x, int16_t y, int16_t t, const std::string& label,
                    uint16_t value);
// Replaces the value shown in the box of the row at top edge t.
void ShowStepperValue(int16_t x, int16_t y, int16_t t, uint16_t value);
// One step of a row's value, up (right arrow) or down (left arrow).
using StepProcedure = uint16_t (*)(uint16_t value, bool up);
// Takes the clicks on the window until its cancel or OK button is clicked. The rows' arrow
// buttons are the areas after OK, two a row in the order of drawing, left arrow first: an
// arrow steps its row's value with `step` and shows the new value. Returns the area number
// of the button that closed the dialog.
uint16_t RunStepperRows(WindowRecord* window, int16_t x, int16_t y, const int16_t* rowTops,
                        uint16_t* values, int rowCount, StepProcedure step);
// Puts back the text settings the rest of the program expects.
void EndStepperRows();
