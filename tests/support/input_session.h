// Test support: a fresh machine with the input module started, fed from runner scripts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Thrown from the backend's input poll when a fed script is used up.
struct ScriptEnded {};

// PC start state (BIOS keyboard handler, driver installed or not), the program's
// parameters, a black screen, the input module's state as at program start, then InitInput.
void StartInput(bool mouseDriver, const std::vector<std::string>& parameters = {});
// Runs the exit procedures installed since StartInput and puts the old chain back.
void StopInput();
// The next input polls take these script lines (runner language) or raw scan codes; once
// they are used up, a poll throws ScriptEnded.
void Feed(const std::string& script);
void FeedScanCodes(const std::vector<uint8_t>& codes);
// Scripts fed one after the other: when one is used up, the screen is kept (StageScreen)
// and the next one begins; after the last, a poll throws ScriptEnded.
void FeedStages(const std::vector<std::string>& scripts);
// The colour of (x, y) on the screen as it was at the end of stage `stage`.
int StagePixel(std::size_t stage, int x, int y);
// Runs `pass` again and again until the fed input is used up; later polls return quietly.
void RunUntilScriptEnds(const std::function<void()>& pass);
// Polls until the fed input is used up.
void Drain();
// Everything waiting in the key buffer, extended keys as "<code>".
std::string ReadWaitingKeys();
