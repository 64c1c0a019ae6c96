// Fuzz target: any text as a runner script. The parser either reports one error with a line
// of the text or gives timed events that end with exactly one End.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_session.h"
#include "platform/backends/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ScriptParseResult result = ParseScript(text);
  int lines = 1;
  for (char c : text) lines += c == '\n';
  if (!result.error.empty()) {
    FUZZ_CHECK(result.errorLine >= 1 && result.errorLine <= lines);
    return 0;
  }
  FUZZ_CHECK(!result.events.empty());
  FUZZ_CHECK(result.events.back().kind == ScriptEventKind::End);
  for (std::size_t i = 0; i + 1 < result.events.size(); ++i) {
    const ScriptEvent& event = result.events[i];
    FUZZ_CHECK(event.kind != ScriptEventKind::End);
    FUZZ_CHECK(event.line >= 1 && event.line <= lines);
    if (event.kind == ScriptEventKind::Move)
      FUZZ_CHECK(event.x >= 0 && event.x < 640 && event.y >= 0 && event.y < 480);
    if (event.kind == ScriptEventKind::Buttons) FUZZ_CHECK(event.buttons <= 3);
    if (event.kind == ScriptEventKind::Shot) FUZZ_CHECK(!event.file.empty());
  }
  return 0;
}
