// The page's messages: each shape checked on what the strict JSON reader read.
#include "server/client_message.h"

#include <variant>

#include "server/json_reader.h"
#include "server/room_codes.h"

namespace {
using Object = JsonObject;
using Array = JsonArray;
using Value = JsonValue;

// The code points of well-formed UTF-8 text; false for anything else.
bool CodePoints(std::string_view s, std::vector<uint32_t>& out) {
  // Each pass consumes one whole sequence. For the bytes C3 A9 extra is 1 and cp starts as 3, then
  // 3 << 6 | 0x29 gives 0xE9 and i moves on by 2.
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the number of bytes that follow; a stray continuation
    // byte or one from 0xF8 up gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d >> 6) != 2) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    // The smallest code point each length may carry. C0 80 would decode to 0 with one extra byte,
    // below 0x80, so the overlong form is refused, as are surrogates.
    const uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// The limit counts code points, not bytes, so 16 characters may take up to 64 bytes. An empty name
// passes.
bool PrintableName(const std::string& name) {
  std::vector<uint32_t> cps;
  if (!CodePoints(name, cps) || cps.size() > MaxNameCharacters) return false;
  for (uint32_t cp : cps)
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) return false;
  return true;
}

// Null means either absent or not a string. The pointer leads into the object, so it holds only
// while the parsed document lives.
const std::string* StringField(const Object& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end()) return nullptr;
  return std::get_if<std::string>(&found->second.data);
}

const int64_t* IntField(const Object& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end()) return nullptr;
  return std::get_if<int64_t>(&found->second.data);
}

// One page event [kind, a, b, c] in the ranges its kind allows.
bool PageEvent(const Value& value, std::array<int32_t, 4>& event) {
  const auto* array = std::get_if<std::unique_ptr<Array>>(&value.data);
  if (array == nullptr || (*array)->size() != 4) return false;
  // The values stay 64 bits wide until the ranges are checked, so a large number cannot wrap into
  // an allowed one.
  int64_t n[4];
  for (int i = 0; i < 4; ++i) {
    const auto* v = std::get_if<int64_t>(&(**array)[static_cast<std::size_t>(i)].data);
    if (v == nullptr) return false;
    n[i] = *v;
  }
  bool ok = false;
  switch (n[0]) {
    case 1:
      ok = n[1] >= 0 && n[1] < 640 && n[2] >= 0 && n[2] < 480 && n[3] == 0;
      break;
    case 2:
      ok = n[1] >= 0 && n[1] <= 3 && n[2] == 0 && n[3] == 0;
      break;
    case 3:
      ok = n[1] >= 1 && n[1] <= 127 && n[2] >= 0 && n[2] <= 255 && n[3] >= 0 && n[3] <= 3;
      break;
    default:
      break;
  }
  // The event is filled even when ok is false, perhaps with cut values, so the caller may use it
  // only on true.
  for (int i = 0; i < 4; ++i) event[static_cast<std::size_t>(i)] = static_cast<int32_t>(n[i]);
  return ok;
}
}  // namespace

bool ParseClientMessage(std::string_view text, ClientMessage& message, std::string& error) {
  error.clear();
  if (text.size() > MaxMessageBytes) {
    error = "message too long";
    return false;
  }
  Value document;
  JsonLimits limits;
  // Above the 64 events allowed, so a list of 65 still reaches the input check below and gets its
  // message; one of 257 is stopped by the reader.
  limits.maxArrayItems = MaxEventsPerMessage * 4;
  if (!ReadJsonObject(text, limits, document, error)) return false;
  // A successful read has an object at the top, so this get cannot throw.
  const Object& object = *std::get<std::unique_ptr<Object>>(document.data);
  const std::string* type = StringField(object, "type");
  if (type == nullptr) {
    error = "no type";
    return false;
  }
  // Equal counts plus every allowed key present means exactly these fields; this relies on the
  // list naming no key twice.
  auto fields = [&](std::initializer_list<std::string_view> allowed) {
    if (object.size() != allowed.size()) return false;
    for (std::string_view key : allowed)
      if (object.find(key) == object.end()) return false;
    return true;
  };
  message = ClientMessage{};
  if (*type == "join") {
    const std::string* name = StringField(object, "name");
    const std::string* token = StringField(object, "token");
    if (!fields({"type", "name", "token"}) || name == nullptr || token == nullptr) {
      error = "join needs exactly a name and a token";
      return false;
    }
    if (!PrintableName(*name)) {
      error = "a name is at most 16 printable characters";
      return false;
    }
    // An empty token is accepted as it is; any other must have the form of a room code.
    if (!token->empty() && !IsRoomCode(*token)) {
      error = "not a token";
      return false;
    }
    message.kind = MessageKind::Join;
    message.name = *name;
    message.token = *token;
    return true;
  }
  if (*type == "sit") {
    const int64_t* seat = IntField(object, "seat");
    // The null test must come before the dereferences, and the range makes the later cast to int
    // exact.
    if (!fields({"type", "seat"}) || seat == nullptr || *seat < 1 || *seat > 4) {
      error = "sit needs a seat 1..4";
      return false;
    }
    message.kind = MessageKind::Sit;
    message.seat = static_cast<int>(*seat);
    return true;
  }
  if (*type == "stand") {
    if (!fields({"type"})) {
      error = "stand takes no fields";
      return false;
    }
    message.kind = MessageKind::Stand;
    return true;
  }
  if (*type == "input") {
    const auto found = object.find("events");
    const auto* events =
        found == object.end() ? nullptr : std::get_if<std::unique_ptr<Array>>(&found->second.data);
    if (!fields({"type", "events"}) || events == nullptr ||
        (*events)->size() > MaxEventsPerMessage) {
      error = "input needs at most 64 events";
      return false;
    }
    // One bad event refuses the whole message, though the events before it are already in
    // message.events. An empty list is accepted.
    for (const Value& value : **events) {
      std::array<int32_t, 4> event{};
      if (!PageEvent(value, event)) {
        error = "a bad input event";
        return false;
      }
      message.events.push_back(event);
    }
    message.kind = MessageKind::Input;
    return true;
  }
  error = "unknown type";
  return false;
}

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Unsigned, because a UTF-8 byte from 0x80 up could be negative as a char and be taken for a
    // control character.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      static const char* hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}
