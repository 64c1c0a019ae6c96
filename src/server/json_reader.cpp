// The strict JSON subset: a recursive reader with a depth and size bound.
#include "server/json_reader.h"

namespace {
// Reads JSON text by recursive descent into a JsonValue. Document demands one object with nothing
// but white space after it, and Parse chooses the reader for each value by its first character.
// The methods share the position at_, which moves only forward, and error_, which keeps the first
// failure. A false return passes straight up, so nothing is read after an error.
class Reader {
 public:
  Reader(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

  bool Document(JsonValue& value) {
    SkipSpace();
    if (!Peek('{')) return Fail("not a JSON object");
    if (!Parse(value, 1)) return false;
    SkipSpace();
    return at_ == text_.size() || Fail("text after the object");
  }
  const std::string& Error() const { return error_; }

 private:
  bool Fail(const char* why) {
    // The first reason stays: a bad escape inside a field name is reported as such, not as "a
    // field name must be a string".
    if (error_.empty()) error_ = why;
    return false;
  }
  void SkipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  // On false only white space has been skipped, so the caller can try another character at the
  // same place.
  bool Take(char c) {
    SkipSpace();
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }

  bool Parse(JsonValue& value, int depth) {
    SkipSpace();
    if (at_ >= text_.size()) return Fail("the message ends early");
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      // Bounds the recursion, and so the stack, whatever the text holds. The outer object has
      // depth 1 and each object or array inside adds one.
      if (depth > limits_.maxDepth) return Fail("nested too deeply");
      return c == '{' ? ParseObject(value, depth) : ParseArray(value, depth);
    }
    if (c == '"') {
      std::string s;
      if (!ParseString(s)) return false;
      value.data = std::move(s);
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseInteger(value);
    // true, false and null end here too.
    return Fail("not a value this server reads");
  }

  bool ParseObject(JsonValue& value, int depth) {
    ++at_;
    auto object = std::make_unique<JsonObject>();
    if (!Take('}')) {
      do {
        SkipSpace();
        std::string key;
        // After a comma another name is required, so {"a":1,} is refused.
        if (!Peek('"') || !ParseString(key)) return Fail("a field name must be a string");
        if (!Take(':')) return Fail("':' missing");
        JsonValue member;
        if (!Parse(member, depth + 1)) return false;
        if (!object->emplace(std::move(key), std::move(member)).second)
          return Fail("a field twice");
      } while (Take(','));
      if (!Take('}')) return Fail("'}' missing");
    }
    value.data = std::move(object);
    return true;
  }

  bool ParseArray(JsonValue& value, int depth) {
    ++at_;
    auto array = std::make_unique<JsonArray>();
    if (!Take(']')) {
      do {
        // Tested before the element is read: an array of exactly the maximum passes, and one more
        // item stops the reading.
        if (array->size() >= limits_.maxArrayItems) return Fail("an array too long");
        JsonValue element;
        if (!Parse(element, depth + 1)) return false;
        array->push_back(std::move(element));
      } while (Take(','));
      if (!Take(']')) return Fail("']' missing");
    }
    value.data = std::move(array);
    return true;
  }

  bool ParseInteger(JsonValue& value) {
    const bool negative = Peek('-');
    if (negative) ++at_;
    if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') return Fail("a bad number");
    // A single 0 is fine and -0 gives 0, but 007 is refused.
    if (text_[at_] == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' &&
        text_[at_ + 1] <= '9')
      return Fail("a number with a leading zero");
    int64_t n = 0;
    int digits = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      // Ten digits reach at most 9999999999, which fits in 64 bits, so the next line cannot
      // overflow.
      if (++digits > 10) return Fail("a number too large");
      n = n * 10 + (text_[at_++] - '0');
    }
    // For 1.5 the loop stops at the point with n = 1. Other text behind the digits is left for the
    // caller, which expects a comma or a closing bracket.
    if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
      return Fail("only whole numbers are read");
    value.data = negative ? -n : n;
    return true;
  }

  // U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC. The
  // caller has already refused lone surrogates.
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
    // at_ does not pass the end of the text, so this subtraction cannot wrap.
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
    // Steps over the opening quote, which each caller has already seen.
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
          // A low half may only follow a high one, so it is refused when it comes first.
          if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a lone surrogate");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (text_.size() - at_ < 2 || text_[at_] != '\\' || text_[at_ + 1] != 'u')
              return Fail("a lone surrogate");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a lone surrogate");
            // Each half carries 10 bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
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

  // A view, not a copy: the caller's text must outlive the reader.
  std::string_view text_;
  JsonLimits limits_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

bool ReadJsonObject(std::string_view text, const JsonLimits& limits, JsonValue& value,
                    std::string& error) {
  // Use value only on true; it may already be filled when text after the object causes the
  // failure. Success clears an old error.
  Reader reader(text, limits);
  const bool ok = reader.Document(value);
  error = ok ? std::string() : reader.Error();
  return ok;
}
