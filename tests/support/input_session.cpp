// Test support: a fresh machine with the input module started, fed from runner scripts.
#include "support/input_session.h"

#include <stdexcept>

#include "platform/backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/video.h"
#include "ui/input.h"

namespace {
// The exit chain and script-end handler found by StartInput are kept here until StopInput puts
// them back. Between the two, the handler in OnScriptEnd decides what a poll does once its script
// is used up: return quietly, throw ScriptEnded, or move on to the next stage.
ExitProcedure ChainBefore = nullptr;
ScriptEndProc EndBefore = nullptr;
bool Started = false;

std::vector<std::string> Stages;
std::size_t NextStage = 0;
std::vector<std::vector<uint8_t>> StageScreens;

void ThrowAtEnd() { throw ScriptEnded{}; }
void QuietAtEnd() {}

std::vector<ScriptEvent> Parse(const std::string& script) {
  ScriptParseResult parsed = ParseScript(script);
  if (!parsed.error.empty()) throw std::runtime_error("bad test script: " + parsed.error);
  return std::move(parsed.events);
}

// The screen is kept before the check for more scripts, so the last stage gets its picture too.
// Two scripts leave screens 0 and 1, and the throw follows the second.
void NextStageAtEnd() {
  std::vector<uint8_t> screen(ScreenWidth * ScreenHeight);
  VideoToIndexed(screen.data());
  StageScreens.push_back(std::move(screen));
  if (NextStage >= Stages.size()) throw ScriptEnded{};
  HeadlessStart(Parse(Stages[NextStage++]));
}
}  // namespace

void StartInput(bool mouseDriver, const std::vector<std::string>& parameters) {
  if (Started) StopInput();
  Started = true;
  ChainBefore = ExitProc;
  EndBefore = OnScriptEnd;
  // Starting from an empty chain lets StopInput run just the procedures installed during this
  // session.
  ExitProc = nullptr;
  OnScriptEnd = QuietAtEnd;
  HeadlessStart({});
  std::vector<const char*> params;
  for (const std::string& p : parameters) params.push_back(p.c_str());
  SetProgramParameters(static_cast<int>(params.size()), params.data(), "Zarvok.exe");
  PlatformStartup(mouseDriver);
  VideoClear();
  ResetInputModule();
  ResetPointerModule();
  InitInput();
}

void StopInput() {
  if (!Started) return;
  Started = false;
  while (ExitProc) {
    const ExitProcedure procedure = ExitProc;
    // Unhooked before the call, so the loop goes on only if the procedure itself puts an earlier
    // one back into ExitProc.
    ExitProc = nullptr;
    procedure();
  }
  ExitProc = ChainBefore;
  OnScriptEnd = EndBefore;
  SetProgramParameters(0, nullptr, "Zarvok.exe");
}

void Feed(const std::string& script) {
  OnScriptEnd = ThrowAtEnd;
  HeadlessStart(Parse(script));
}

void FeedStages(const std::vector<std::string>& scripts) {
  Stages = scripts;
  // Script 0 is started directly below, so the handler continues with index 1.
  NextStage = 1;
  StageScreens.clear();
  OnScriptEnd = NextStageAtEnd;
  HeadlessStart(scripts.empty() ? std::vector<ScriptEvent>{} : Parse(scripts[0]));
}

int StagePixel(std::size_t stage, int x, int y) {
  if (stage >= StageScreens.size()) throw std::runtime_error("no such stage screen");
  return StageScreens[stage][static_cast<std::size_t>(y) * ScreenWidth + x];
}

void FeedScanCodes(const std::vector<uint8_t>& codes) {
  std::vector<ScriptEvent> events;
  for (uint8_t code : codes) {
    ScriptEvent event;
    event.kind = ScriptEventKind::ScanCode;
    event.code = code;
    events.push_back(event);
  }
  OnScriptEnd = ThrowAtEnd;
  HeadlessStart(std::move(events));
}

// The pass must poll the input, because only the ScriptEnded thrown from a poll ends the loop.
// Other exceptions go through to the caller.
void RunUntilScriptEnds(const std::function<void()>& pass) {
  try {
    for (;;) pass();
  } catch (const ScriptEnded&) {
  }
  OnScriptEnd = QuietAtEnd;
}

void Drain() {
  RunUntilScriptEnds([] {
    uint16_t x, y;
    GetMouseState(x, y);
  });
}

std::string ReadWaitingKeys() {
  std::string keys;
  while (KeyPressed()) {
    const char c = ReadKey();
    // An extended key arrives as a 0 followed by its code. The cast keeps codes above 127
    // positive, so F11 reads as "<133>".
    if (c == 0)
      keys += "<" + std::to_string(static_cast<unsigned char>(ReadKey())) + ">";
    else
      keys += c;
  }
  return keys;
}
