// The link between a room's game and the server: frames on a stream socket, both ways.
#pragma once
#include <cstddef>
#include <cstdint>

// Every frame is a 32-bit little-endian length (of what follows), a kind byte and its data.
namespace room_wire {
constexpr int LinkFd = 3;  // the room's end of the link, open when the server starts it

// From the room. FullScreen and ScreenChanges are laid out exactly as the page's binary
// frames 1 and 2 (the kind byte included), so the server sends them on as they are.
constexpr uint8_t FullScreen = 1;     // 16 x 3 palette bytes, then 640 x 480 colour numbers
constexpr uint8_t ScreenChanges = 2;  // runs of u16 y, u16 x, u16 width, width colour numbers
constexpr uint8_t Tone = 3;           // u16 hz (0: silence), u64 the room's clock in ms
constexpr uint8_t Seats = 4;          // u8 seat to play, 4 x (u8 kind, u8 length, the name)

// From the server: input events, each four little-endian int32 (kind, a, b, c) as the page
// sends them.
constexpr uint8_t Input = 16;

constexpr std::size_t PaletteBytes = 16 * 3;
constexpr std::size_t ScreenPixels = 640 * 480;
constexpr std::size_t FullScreenBytes = 1 + PaletteBytes + ScreenPixels;
constexpr std::size_t MaxFrameBytes = FullScreenBytes + 64;
constexpr std::size_t HeaderBytes = 4;
}  // namespace room_wire
