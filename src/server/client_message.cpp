// A strict reader of the page's JSON messages: a bounded JSON subset, then each message's shape.
#include "server/client_message.h"

#include <map>
#include <memory>
#include <variant>

#include "server/room_codes.h"

namespace {
constexpr int MaxDepth = 3;  // {"events":[[...]]}

struct Value;
using Object = std::map<std::string, Value, std::less<>>;
using Array = std::vector<Value>;
struct Value {
  std::variant<int64_t, std::string, std::unique_ptr<Array>, std::unique_ptr<Object>> data;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Document(Value& value) {
    SkipSpace();
    if (!Peek('{')) return Fail("not a JSON object");
    if (!Parse(value, 1)) return false;
    SkipSpace();
    return at_ == text_.size() || Fail("text after the object");
  }
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const char* why) {
    if (error_.empty()) error_ = why;
    return false;
  }
  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool Take(char c) {
    SkipSpace();
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }

  bool Parse(Value& value, int depth) {
    SkipSpace();
    if (at_ >= text_.size()) return Fail("the message ends early");
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      if (depth > MaxDepth) return Fail("nested too deeply");
      return c == '{' ? ParseObject(value, depth) : ParseArray(value, depth);
    }
    if (c == '"') {
      std::string s;
      if (!ParseString(s)) return false;
      value.data = std::move(s);
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseInteger(value);
    return Fail("not a value this server reads");
  }

  bool ParseObject(Value& value, int depth) {
    ++at_;
    auto object = std::make_unique<Object>();
    if (!Take('}')) {
      do {
        SkipSpace();
        std::string key;
        if (!Peek('"') || !ParseString(key)) return Fail("a field name must be a string");
        if (!Take(':')) return Fail("':' missing");
        Value member;
        if (!Parse(member, depth + 1)) return false;
        if (!object->emplace(std::move(key), std::move(member)).second)
          return Fail("a field twice");
      } while (Take(','));
      if (!Take('}')) return Fail("'}' missing");
    }
    value.data = std::move(object);
    return true;
  }

  bool ParseArray(Value& value, int depth) {
    ++at_;
    auto array = std::make_unique<Array>();
    if (!Take(']')) {
      do {
        if (array->size() >= MaxEventsPerMessage * 4) return Fail("an array too long");
        Value element;
        if (!Parse(element, depth + 1)) return false;
        array->push_back(std::move(element));
      } while (Take(','));
      if (!Take(']')) return Fail("']' missing");
    }
    value.data = std::move(array);
    return true;
  }

  bool ParseInteger(Value& value) {
    const bool negative = Peek('-');
    if (negative) ++at_;
    if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') return Fail("a bad number");
    if (text_[at_] == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' &&
        text_[at_ + 1] <= '9')
      return Fail("a number with a leading zero");
    int64_t n = 0;
    int digits = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      if (++digits > 10) return Fail("a number too large");
      n = n * 10 + (text_[at_++] - '0');
    }
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
      return Fail("only whole numbers are read");
    value.data = negative ? -n : n;
    return true;
  }

  static void PutUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool Hex4(uint32_t& cp) {
    if (text_.size() - at_ < 4) return Fail("a bad \\u escape");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      cp <<= 4;
      if (h >= '0' && h <= '9')
        cp |= static_cast<uint32_t>(h - '0');
      else if (h >= 'a' && h <= 'f')
        cp |= static_cast<uint32_t>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        cp |= static_cast<uint32_t>(h - 'A' + 10);
      else
        return Fail("a bad \\u escape");
    }
    return true;
  }

  // A string as UTF-8: raw bytes must be well-formed UTF-8 (checked again by the shapes).
  bool ParseString(std::string& out) {
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) return Fail("a string without its end");
      const unsigned char c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') return true;
      if (c < 0x20) return Fail("a control character in a string");
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (at_ >= text_.size()) return Fail("a string without its end");
      const char e = text_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp = 0;
          if (!Hex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a lone surrogate");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (text_.size() - at_ < 2 || text_[at_] != '\\' || text_[at_ + 1] != 'u')
              return Fail("a lone surrogate");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          PutUtf8(out, cp);
          break;
        }
        default:
          return Fail("a bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

// The code points of well-formed UTF-8 text; false for anything else.
bool CodePoints(std::string_view s, std::vector<uint32_t>& out) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d >> 6) != 2) return false;
      cp = cp << 6 | (d & 0x3F);
    }
    const uint32_t least[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

bool PrintableName(const std::string& name) {
  std::vector<uint32_t> cps;
  if (!CodePoints(name, cps) || cps.size() > MaxNameCharacters) return false;
  for (uint32_t cp : cps)
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) return false;
  return true;
}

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
  Reader reader(text);
  if (!reader.Document(document)) {
    error = reader.Error();
    return false;
  }
  const Object& object = *std::get<std::unique_ptr<Object>>(document.data);
  const std::string* type = StringField(object, "type");
  if (type == nullptr) {
    error = "no type";
    return false;
  }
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
