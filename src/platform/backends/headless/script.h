// The script runner's language: one command a line, turned into timed input events.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class ScriptEventKind { Move, Buttons, ScanCode, Shot, Close, End };

struct ScriptEvent {
  ScriptEventKind kind = ScriptEventKind::End;
  uint32_t delayMs = 0;  // virtual time after the previous event was taken
  int x = 0, y = 0;      // Move
  uint16_t buttons = 0;  // Buttons: the new button state
  uint8_t code = 0;      // ScanCode
  uint8_t typed = 0;     // ScanCode: the character the keyboard layout gave (0: the BIOS's own)
  std::string file;      // Shot
  int line = 0;          // the script line it came from
};

struct ScriptParseResult {
  std::vector<ScriptEvent> events;  // always ends with one End event
  std::string error;                // empty when the script is good
  int errorLine = 0;
};

// Parses a whole script. Button commands track the button state across the script
// (press then rpress holds both).
ScriptParseResult ParseScript(const std::string& text);

// The scan codes of one key name of the language ("kp7", "shift+a", "ctrl+break"...);
// false for an unknown name.
bool KeyScanCodes(const std::string& name, std::vector<uint8_t>& codes);
