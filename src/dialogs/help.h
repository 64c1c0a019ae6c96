// The help window and its eight pages.
#pragma once
#include <cstdint>

// Declares the help window's handlers with one shared signature, so that any page can be passed to
// DrawHelpFrame, SetHelpButtons or ShowHelpPage as a neighbour's previous or next page. Forward
// declarations are enough, since the two records appear only behind pointers.
struct WindowRecord;
struct ClickArea;
using ClickHandler = uint16_t (*)(WindowRecord* window, ClickArea* area);

extern uint8_t& HelpOpen;
// The help window's state back to its values at program load (closed).
void ResetHelpWindowModule();

uint16_t HelpClick(WindowRecord* window, ClickArea* area);
uint16_t HelpPage1(WindowRecord* window, ClickArea* area);
uint16_t HelpPage2(WindowRecord* window, ClickArea* area);
uint16_t HelpPage3(WindowRecord* window, ClickArea* area);
uint16_t HelpPage4(WindowRecord* window, ClickArea* area);
uint16_t HelpPage5(WindowRecord* window, ClickArea* area);
uint16_t HelpPage6(WindowRecord* window, ClickArea* area);
uint16_t HelpPage7(WindowRecord* window, ClickArea* area);
uint16_t HelpPage8(WindowRecord* window, ClickArea* area);
uint16_t HelpCloseClick(WindowRecord* window, ClickArea* area);
void DrawHelpFrame(ClickHandler previous, ClickHandler next);
void SetHelpButtons(ClickHandler previous, ClickHandler next);
