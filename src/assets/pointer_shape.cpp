// The arrow pointer: white with a black edge, pointing up and to the left, hot spot top left.
#include "assets/icons.h"

// Rows top to bottom, bit 15 the leftmost column; a pixel is painted black where its AND bit
// is 0, then in the pointer colour where its XOR bit is 1.
// clang-format off
const uint16_t ArrowPointerShape[32] = {
    // AND mask
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
    // XOR mask
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};
// clang-format on
