// Fuzz target: any bytes as a page's WebSocket message. The reader either refuses them with a
// reason, or hands over a message that keeps every promise of the protocol, and writing that
// message out again reads back as the same message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/client_message.h"
#include "server/room_codes.h"

// The do/while wrapper makes the macro a single statement, so it can be the whole body of a loop.
// Unlike assert, it also works when NDEBUG is defined.
#define CHECK(condition)                \
  do {                                  \
    if (!(condition)) __builtin_trap(); \
  } while (0)

namespace {
// The first number selects the kind of event, and numbers a kind does not use must be zero: {1,
// 639, 479, 0} passes, {1, 640, 0, 0} and {2, 1, 0, 5} do not.
bool EventInRange(const std::array<int32_t, 4>& e) {
  switch (e[0]) {
    case 1:
      return e[1] >= 0 && e[1] < 640 && e[2] >= 0 && e[2] < 480 && e[3] == 0;
    case 2:
      return e[1] >= 0 && e[1] <= 3 && e[2] == 0 && e[3] == 0;
    case 3:
      return e[1] >= 1 && e[1] <= 127 && e[2] >= 0 && e[2] <= 255 && e[3] >= 0 && e[3] <= 3;
    default:
      return false;
  }
}

// The message as the page would write it.
std::string Written(const ClientMessage& m) {
  switch (m.kind) {
    case MessageKind::Join:
      return "{\"type\":\"join\",\"name\":" + JsonQuote(m.name) +
             ",\"token\":" + JsonQuote(m.token) + "}";
    case MessageKind::Sit:
      return "{\"type\":\"sit\",\"seat\":" + std::to_string(m.seat) + "}";
    case MessageKind::Stand:
      return "{\"type\":\"stand\"}";
    case MessageKind::Input: {
      std::string text = "{\"type\":\"input\",\"events\":[";
      for (std::size_t i = 0; i < m.events.size(); ++i) {
        // The comma goes before every event but the first, so two events become
        // [[1,5,6,0],[2,1,0,0]] and none leaves an empty array.
        text += i ? ",[" : "[";
        for (std::size_t k = 0; k < 4; ++k) text += (k ? "," : "") + std::to_string(m.events[i][k]);
        text += "]";
      }
      return text + "]}";
    }
  }
  return {};
}

// Compares all fields, even those the kind does not use. Written leaves these out, so a stray seat
// in a Stand message would show up as a difference.
bool Same(const ClientMessage& a, const ClientMessage& b) {
  return a.kind == b.kind && a.name == b.name && a.token == b.token && a.seat == b.seat &&
         a.events == b.events;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The input has no terminating zero, so the view must carry its length.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ClientMessage message;
  std::string error;
  if (!ParseClientMessage(text, message, error)) {
    CHECK(!error.empty());
    return 0;
  }
  CHECK(error.empty());
  CHECK(size <= MaxMessageBytes);
  switch (message.kind) {
    case MessageKind::Join:
      CHECK(message.token.empty() || IsRoomCode(message.token));
      // A UTF-8 character takes at most four bytes, and size() counts bytes.
      CHECK(message.name.size() <= MaxNameCharacters * 4);
      // Without the cast, bytes from 0x80 up would be negative where char is signed and would fail
      // the comparison.
      for (char c : message.name) CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
      CHECK(message.events.empty() && message.seat == 0);
      break;
    case MessageKind::Sit:
      CHECK(message.seat >= 1 && message.seat <= 4);
      break;
    case MessageKind::Stand:
      break;
    case MessageKind::Input:
      CHECK(message.events.size() <= MaxEventsPerMessage);
      for (const auto& event : message.events) CHECK(EventInRange(event));
      break;
  }
  ClientMessage again;
  CHECK(ParseClientMessage(Written(message), again, error));
  CHECK(Same(message, again));
  return 0;
}
