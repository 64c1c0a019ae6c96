// Parsing of runner scripts: commands, key names and typed text to scan codes.
#include "platform/backends/headless/script.h"

#include <cctype>
#include <map>
#include <sstream>

namespace {
// The words of a line from `start` on, split at white space as a stream reads them.
std::vector<std::string> Words(const std::string& line, std::size_t start) {
  constexpr const char* Space = " \t\n\v\f\r";
  std::vector<std::string> words;
  // Each pass begins with `at` on the first character of a word, so runs of spaces give no empty
  // words. A word that reaches the end of the line sets `at` to npos and ends the loop.
  for (std::size_t at = line.find_first_not_of(Space, start); at != std::string::npos;) {
    const std::size_t end = line.find_first_of(Space, at);
    words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? end : line.find_first_not_of(Space, end);
  }
  return words;
}

// The code sent when the key goes down, and whether an E0 byte goes before it. That prefix is all
// that tells "up" from "kp8", which share code 0x48.
struct KeyCode {
  uint8_t code;
  bool grey;
};

const std::map<std::string, KeyCode>& KeyNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<std::string, KeyCode> names = [] {
    std::map<std::string, KeyCode> m = {
        {"esc", {0x01, false}}, {"enter", {0x1C, false}},  {"backspace", {0x0E, false}},
        {"tab", {0x0F, false}}, {"space", {0x39, false}},  {"up", {0x48, true}},
        {"down", {0x50, true}}, {"left", {0x4B, true}},    {"right", {0x4D, true}},
        {"home", {0x47, true}}, {"end", {0x4F, true}},     {"pgup", {0x49, true}},
        {"pgdn", {0x51, true}}, {"kp1", {0x4F, false}},    {"kp2", {0x50, false}},
        {"kp3", {0x51, false}}, {"kp4", {0x4B, false}},    {"kp5", {0x4C, false}},
        {"kp6", {0x4D, false}}, {"kp7", {0x47, false}},    {"kp8", {0x48, false}},
        {"kp9", {0x49, false}}, {"kpenter", {0x1C, true}}, {"f11", {0x57, false}},
        {"f12", {0x58, false}},
    };
    const char* letters = "qwertyuiop";
    // Keys side by side in a letter row have consecutive codes, so only the first is given: q is
    // 0x10, w 0x11 and p 0x19.
    for (int i = 0; letters[i]; ++i) m[std::string(1, letters[i])] = {uint8_t(0x10 + i), false};
    letters = "asdfghjkl";
    for (int i = 0; letters[i]; ++i) m[std::string(1, letters[i])] = {uint8_t(0x1E + i), false};
    letters = "zxcvbnm";
    for (int i = 0; letters[i]; ++i) m[std::string(1, letters[i])] = {uint8_t(0x2C + i), false};
    // 1 is 0x02 and 9 is 0x0A. 0 comes after 9 in the code order, so it is set apart.
    for (int d = 1; d <= 9; ++d) m[std::string(1, char('0' + d))] = {uint8_t(0x01 + d), false};
    m["0"] = {0x0B, false};
    for (int f = 1; f <= 10; ++f) m["f" + std::to_string(f)] = {uint8_t(0x3A + f), false};
    return m;
  }();
  return names;
}

// Appends a full stroke, press then release, where the release is the code with its top bit set. A
// grey key has the prefix before both: "up" gives E0 48 E0 C8, "enter" just 1C 9C.
void AddKey(std::vector<uint8_t>& codes, KeyCode key) {
  if (key.grey) codes.push_back(0xE0);
  codes.push_back(key.code);
  if (key.grey) codes.push_back(0xE0);
  codes.push_back(static_cast<uint8_t>(key.code | 0x80));
}

bool ParseNumber(const std::string& word, int& value) {
  // Nine digits fit an int, so stoi cannot throw for overflow. A sign is refused below, so a
  // parsed value is never negative and callers test only the upper limit.
  if (word.empty() || word.size() > 9) return false;
  for (char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::stoi(word);
  return true;
}
}  // namespace

// Appends to codes without clearing them, which lets `type` gather a whole text in one list. An
// unknown name leaves the list as it was.
bool KeyScanCodes(const std::string& name, std::vector<uint8_t>& codes) {
  if (name == "ctrl+break") {
    // Ctrl goes down (1D), the prefixed key is pressed and released inside it, and Ctrl comes up
    // last (9D).
    codes.insert(codes.end(), {0x1D, 0xE0, 0x46, 0xE0, 0xC6, 0x9D});
    return true;
  }
  std::string key = name;
  // Matches only at the start of the name. Shift is wrapped around the whole stroke: "shift+a"
  // gives 2A 1E 9E AA.
  const bool shift = key.rfind("shift+", 0) == 0;
  if (shift) key = key.substr(6);
  const auto found = KeyNames().find(key);
  if (found == KeyNames().end()) return false;
  if (shift) codes.push_back(0x2A);
  AddKey(codes, found->second);
  if (shift) codes.push_back(0xAA);
  return true;
}

// Reads line by line, turning each command into zero or more events, and stops at the first error.
// The delay and the button state carry over from one line to the next.
ScriptParseResult ParseScript(const std::string& text) {
  ScriptParseResult result;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  uint32_t pendingDelay = 0;
  uint16_t buttons = 0;
  // Drops the events gathered so far, so a script with an error never yields a part that could be
  // run.
  auto fail = [&](const std::string& message) {
    result.error = message;
    result.errorLine = lineNumber;
    result.events.clear();
    return result;
  };
  // Only the first event after a wait carries the delay. After "wait 100", a click gives a move
  // with delay 100 and two button events with delay 0.
  auto add = [&](ScriptEvent event) {
    event.delayMs = pendingDelay;
    event.line = lineNumber;
    pendingDelay = 0;
    result.events.push_back(event);
  };
  auto addButtons = [&](uint16_t state) {
    buttons = state;
    ScriptEvent e;
    e.kind = ScriptEventKind::Buttons;
    e.buttons = state;
    add(e);
  };
  auto addCodes = [&](const std::vector<uint8_t>& codes) {
    for (uint8_t code : codes) {
      ScriptEvent e;
      e.kind = ScriptEventKind::ScanCode;
      e.code = code;
      add(e);
    }
  };
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    // A line of nothing but a form feed passes the test above yet holds no words, so front() needs
    // the empty check. Its empty command then fails as unknown.
    std::vector<std::string> args = Words(line, start);
    const std::string command = args.empty() ? std::string() : args.front();
    if (!args.empty()) args.erase(args.begin());
    auto point = [&](ScriptEvent& e) {
      return args.size() == 2 && ParseNumber(args[0], e.x) && ParseNumber(args[1], e.y) &&
             e.x < 640 && e.y < 480;
    };
    if (command == "move" || command == "click") {
      ScriptEvent e;
      e.kind = ScriptEventKind::Move;
      if (!point(e)) return fail("'" + command + "' needs X Y on the screen (0..639 0..479)");
      add(e);
      if (command == "click") {
        // Only bit 0 changes, so a right button held by rpress stays down: the state goes from 2
        // to 3 and back to 2.
        addButtons(buttons | 1);
        addButtons(buttons & ~1);
      }
    } else if (command == "press" || command == "release" || command == "rpress" ||
               command == "rrelease" || command == "clickhere") {
      if (!args.empty()) return fail("'" + command + "' takes no argument");
      if (command == "press") addButtons(buttons | 1);
      if (command == "release") addButtons(buttons & ~1);
      if (command == "rpress") addButtons(buttons | 2);
      if (command == "rrelease") addButtons(buttons & ~2);
      if (command == "clickhere") {
        addButtons(buttons | 1);
        addButtons(buttons & ~1);
      }
    } else if (command == "key") {
      std::vector<uint8_t> codes;
      if (args.size() != 1 || !KeyScanCodes(args[0], codes))
        return fail("unknown key '" + (args.empty() ? std::string() : args[0]) + "'");
      addCodes(codes);
    } else if (command == "scancode") {
      int code = 0, typed = 0;
      // The tests run left to right, so args[0] is read only when it exists. Without a second
      // word, typed stays 0.
      if (args.empty() || args.size() > 2 || !ParseNumber(args[0], code) || code > 255 ||
          (args.size() == 2 && (!ParseNumber(args[1], typed) || typed > 255)))
        return fail("'scancode' needs a byte CODE and may have a typed character TYPED (0..255)");
      ScriptEvent e;
      e.kind = ScriptEventKind::ScanCode;
      e.code = static_cast<uint8_t>(code);
      e.typed = static_cast<uint8_t>(typed);
      add(e);
    } else if (command == "type") {
      // The text comes from the line itself, not from args, so spaces inside or at its end are
      // kept. One character after the command is skipped as the separator; a second space there is
      // typed.
      const std::size_t at = line.find("type", start) + 4;
      const std::string typed = at < line.size() ? line.substr(at + 1) : std::string();
      if (typed.empty()) return fail("'type' needs a text");
      std::vector<uint8_t> codes;
      for (char c : typed) {
        std::string name;
        if (c == ' ')
          name = "space";
        else if (std::isupper(static_cast<unsigned char>(c)))
          name = std::string("shift+") + char(std::tolower(c));
        else if (std::isalnum(static_cast<unsigned char>(c)))
          name = std::string(1, c);
        else
          return fail(std::string("'type' takes letters, digits and spaces, not '") + c + "'");
        KeyScanCodes(name, codes);
      }
      addCodes(codes);
    } else if (command == "wait") {
      int ms = 0;
      if (args.size() != 1 || !ParseNumber(args[0], ms))
        return fail("'wait' needs a number of milliseconds");
      // Waits add up until an event takes them: 100 and then 50 delay the next event by 150.
      pendingDelay += static_cast<uint32_t>(ms);
    } else if (command == "shot") {
      if (args.size() != 1) return fail("'shot' needs a file name");
      ScriptEvent e;
      e.kind = ScriptEventKind::Shot;
      e.file = args[0];
      add(e);
    } else if (command == "close") {
      if (!args.empty()) return fail("'close' takes no argument");
      ScriptEvent e;
      e.kind = ScriptEventKind::Close;
      add(e);
    } else {
      return fail("unknown command '" + command + "'");
    }
  }
  // End is given the line after the last one, and takes any wait that closes the script.
  ++lineNumber;
  ScriptEvent end;
  end.kind = ScriptEventKind::End;
  add(end);
  return result;
}
