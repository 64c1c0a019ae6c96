// A strict reader of a small JSON subset: objects, arrays, strings and whole numbers, bounded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonValue;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;
using JsonArray = std::vector<JsonValue>;
struct JsonValue {
  std::variant<int64_t, std::string, std::unique_ptr<JsonArray>, std::unique_ptr<JsonObject>> data;
};

struct JsonLimits {
  int maxDepth = 3;  // nested objects and arrays, the outer object counted
  std::size_t maxArrayItems = 256;
};

// Reads text that is exactly one JSON object (white space around it allowed): strings (escapes
// decoded to UTF-8, no control characters, no lone surrogates), whole numbers of at most ten
// digits, arrays and objects (no field twice). true, false, null, fractions and exponents are
// refused. False with a short reason in error.
bool ReadJsonObject(std::string_view text, const JsonLimits& limits, JsonValue& value,
                    std::string& error);
