// The text entry field: a row of character boxes, text right-aligned, keyboard only.
#pragma once
#include <cstdint>
#include <string>

struct WindowRecord;

extern std::string EditBuffer;

void EditName(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void EditField(int16_t dx, int16_t dy, WindowRecord* window, std::string& text);
void DrawCharBoxes(int16_t x, int16_t y, const std::string& text);
bool HasNonBlank(const std::string& text);
