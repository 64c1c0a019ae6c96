// The messages a page sends to the server, read by a small strict JSON parser.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t MaxMessageBytes = 4096;  // a longer message is refused unread
constexpr std::size_t MaxEventsPerMessage = 64;
constexpr std::size_t MaxNameCharacters = 16;

enum class MessageKind { Join, Sit, Stand, Input };

struct ClientMessage {
  MessageKind kind = MessageKind::Join;
  std::string name;                            // join: at most 16 printable characters, as UTF-8
  std::string token;                           // join: "" or a token
  int seat = 0;                                // sit: 1..4
  std::vector<std::array<int32_t, 4>> events;  // input: checked page events
};

// Reads one message; false with a short reason in error when it is not one of the page's
// messages exactly (unknown type or field, a field missing, twice or out of range, anything
// but one JSON object, more than MaxMessageBytes).
bool ParseClientMessage(std::string_view text, ClientMessage& message, std::string& error);

// text as a JSON string, quotes included.
std::string JsonQuote(std::string_view text);
