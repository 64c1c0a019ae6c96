// Room codes and tokens: 128 random bits from the system's generator, in a URL-safe alphabet.
#pragma once
#include <string>
#include <string_view>

constexpr std::size_t RoomCodeLength = 22;

// 22 characters of A-Z a-z 0-9 - _ from getrandom(2); throws when the system has no randomness.
std::string NewRoomCode();
// True for exactly 22 characters of that alphabet: only such a code is ever used as a folder.
bool IsRoomCode(std::string_view text);
// The value of the parameter `room` in a request target's query ("" without one), as it is.
std::string RoomParameter(std::string_view target);
