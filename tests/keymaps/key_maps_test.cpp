// The three key maps agree: the SDL backend's (SDL scancodes), the web page's (KeyboardEvent
// codes, in web_glue.js) and the script runner's (key names) give every key they share the same
// PC make code, behind an E0h prefix for the same grey keys.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/headless/script.h"
#include "platform/backends/sdl/sdl_backend.h"

namespace {

struct PcKey {
  int code;
  bool grey;
  bool operator==(const PcKey&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PcKey& key) {
  return out << (key.grey ? "E0 " : "") << std::hex << key.code << std::dec;
}

// One key of the keyboard by its three names; an empty name: that map has no name for it.
struct Key {
  std::string page;
  SDL_Scancode sdl;
  std::string runner;
};

std::vector<Key> Keyboard() {
  std::vector<Key> keys = {
      {"Escape", SDL_SCANCODE_ESCAPE, "esc"},
      {"Minus", SDL_SCANCODE_MINUS, ""},
      {"Equal", SDL_SCANCODE_EQUALS, ""},
      {"Backspace", SDL_SCANCODE_BACKSPACE, "backspace"},
      {"Tab", SDL_SCANCODE_TAB, "tab"},
      {"BracketLeft", SDL_SCANCODE_LEFTBRACKET, ""},
      {"BracketRight", SDL_SCANCODE_RIGHTBRACKET, ""},
      {"Enter", SDL_SCANCODE_RETURN, "enter"},
      {"ControlLeft", SDL_SCANCODE_LCTRL, ""},
      {"Semicolon", SDL_SCANCODE_SEMICOLON, ""},
      {"Quote", SDL_SCANCODE_APOSTROPHE, ""},
      {"Backquote", SDL_SCANCODE_GRAVE, ""},
      {"ShiftLeft", SDL_SCANCODE_LSHIFT, ""},
      {"Backslash", SDL_SCANCODE_BACKSLASH, ""},
      {"", SDL_SCANCODE_NONUSHASH, ""},  // the page's Backslash on a UK keyboard
      {"Comma", SDL_SCANCODE_COMMA, ""},
      {"Period", SDL_SCANCODE_PERIOD, ""},
      {"Slash", SDL_SCANCODE_SLASH, ""},
      {"ShiftRight", SDL_SCANCODE_RSHIFT, ""},
      {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY, ""},
      {"AltLeft", SDL_SCANCODE_LALT, ""},
      {"Space", SDL_SCANCODE_SPACE, "space"},
      {"CapsLock", SDL_SCANCODE_CAPSLOCK, ""},
      {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR, ""},
      {"ScrollLock", SDL_SCANCODE_SCROLLLOCK, ""},
      {"NumpadSubtract", SDL_SCANCODE_KP_MINUS, ""},
      {"NumpadAdd", SDL_SCANCODE_KP_PLUS, ""},
      {"Numpad0", SDL_SCANCODE_KP_0, ""},
      {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD, ""},
      {"IntlBackslash", SDL_SCANCODE_NONUSBACKSLASH, ""},
      {"NumpadEnter", SDL_SCANCODE_KP_ENTER, "kpenter"},
      {"ControlRight", SDL_SCANCODE_RCTRL, ""},
      {"NumpadDivide", SDL_SCANCODE_KP_DIVIDE, ""},
      {"AltRight", SDL_SCANCODE_RALT, ""},
      {"Home", SDL_SCANCODE_HOME, "home"},
      {"ArrowUp", SDL_SCANCODE_UP, "up"},
      {"PageUp", SDL_SCANCODE_PAGEUP, "pgup"},
      {"ArrowLeft", SDL_SCANCODE_LEFT, "left"},
      {"ArrowRight", SDL_SCANCODE_RIGHT, "right"},
      {"End", SDL_SCANCODE_END, "end"},
      {"ArrowDown", SDL_SCANCODE_DOWN, "down"},
      {"PageDown", SDL_SCANCODE_PAGEDOWN, "pgdn"},
      {"Insert", SDL_SCANCODE_INSERT, ""},
      {"Delete", SDL_SCANCODE_DELETE, ""},
  };
  for (int i = 0; i < 26; ++i)
    keys.push_back({std::string("Key") + char('A' + i), SDL_Scancode(SDL_SCANCODE_A + i),
                    std::string(1, char('a' + i))});
  for (int d = 1; d <= 9; ++d)
    keys.push_back(
        {"Digit" + std::to_string(d), SDL_Scancode(SDL_SCANCODE_1 + d - 1), std::to_string(d)});
  keys.push_back({"Digit0", SDL_SCANCODE_0, "0"});
  for (int f = 1; f <= 12; ++f)
    keys.push_back(
        {"F" + std::to_string(f), SDL_Scancode(SDL_SCANCODE_F1 + f - 1), "f" + std::to_string(f)});
  for (int n = 1; n <= 9; ++n)
    keys.push_back({"Numpad" + std::to_string(n), SDL_Scancode(SDL_SCANCODE_KP_1 + n - 1),
                    "kp" + std::to_string(n)});
  return keys;
}

// The page's map: the entries of its two tables in web_glue.js, the grey keys in the second.
std::map<std::string, PcKey> PageMap() {
  std::ifstream in(ZARVOK_SOURCE_DIR "/src/platform/backends/web/web_glue.js");
  std::stringstream text;
  text << in.rdbuf();
  const std::string glue = text.str();
  std::map<std::string, PcKey> map;
  for (const auto& [table, grey] : {std::pair{"KeyCodes", false}, std::pair{"GreyKeys", true}}) {
    const std::size_t from = glue.find(std::string("const ") + table + " = {");
    if (from == std::string::npos) return {};
    const std::string body = glue.substr(from, glue.find("};", from) - from);
    const std::regex entry(R"((\w+): 0x([0-9A-Fa-f]+))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry);
         it != std::sregex_iterator(); ++it)
      map[(*it)[1]] = PcKey{std::stoi((*it)[2], nullptr, 16), grey};
  }
  return map;
}

// The runner's key as the scan codes it sends: the make code (after E0h for a grey key), then
// the break code.
std::optional<PcKey> RunnerKey(const std::string& name) {
  std::vector<uint8_t> codes;
  if (!KeyScanCodes(name, codes)) return std::nullopt;
  const bool grey = codes.size() == 4 && codes[0] == 0xE0;
  return PcKey{codes[grey ? 1 : 0], grey};
}

std::optional<PcKey> SdlKey(SDL_Scancode scancode) {
  const PcScanCode code = PcScanCodeOf(scancode);
  if (code.code == 0) return std::nullopt;
  return PcKey{code.code, code.extended};
}

TEST(KeyMaps, TheThreeMapsGiveEverySharedKeyTheSameCode) {
  const std::map<std::string, PcKey> page = PageMap();
  ASSERT_GT(page.size(), 80u) << "the page's key tables were not found in web_glue.js";
  int compared = 0;
  for (const Key& key : Keyboard()) {
    std::vector<std::pair<std::string, PcKey>> known;
    if (const auto found = page.find(key.page); found != page.end())
      known.push_back({"page " + key.page, found->second});
    if (const auto sdl = SdlKey(key.sdl))
      known.push_back({std::string("SDL ") + SDL_GetScancodeName(key.sdl), *sdl});
    if (!key.runner.empty()) {
      const auto runner = RunnerKey(key.runner);
      ASSERT_TRUE(runner) << "the runner knows no key " << key.runner;
      known.push_back({"runner " + key.runner, *runner});
    }
    for (std::size_t n = 1; n < known.size(); ++n) {
      EXPECT_EQ(known[n].second, known[0].second)
          << known[n].first << " against " << known[0].first;
      ++compared;
    }
  }
  EXPECT_GT(compared, 100);
}

// Every key of each map is one of the keyboard's above, so that no key escapes the comparison.
TEST(KeyMaps, EveryMappedKeyIsCompared) {
  std::set<std::string> pageNames, runnerNames;
  std::set<int> scancodes;
  for (const Key& key : Keyboard()) {
    pageNames.insert(key.page);
    scancodes.insert(key.sdl);
    if (!key.runner.empty()) runnerNames.insert(key.runner);
  }
  for (const auto& [name, code] : PageMap())
    EXPECT_TRUE(pageNames.count(name)) << "page key " << name;
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    if (!SdlKey(SDL_Scancode(s))) continue;
    EXPECT_TRUE(scancodes.count(s)) << "SDL key " << SDL_GetScancodeName(SDL_Scancode(s));
  }
  // The runner's names as its README lists them, and shift+ and ctrl+break beside them.
  for (const char* name : {"esc", "enter", "backspace", "tab", "space", "up", "down", "left",
                           "right", "home", "end", "pgup", "pgdn", "kpenter"})
    EXPECT_TRUE(runnerNames.count(name)) << "runner key " << name;
}

}  // namespace
