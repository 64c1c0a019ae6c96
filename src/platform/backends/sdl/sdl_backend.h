// The SDL2 backend's own modules: display, events, keyboard map, tone and clock.
#pragma once
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdint>
#include <cstdio>

// sdl_display.cpp: the window, its streaming texture and the presents.
bool DisplayOpen();   // window, renderer and texture; false when no video driver works
void DisplayClose();  // destroys them (the end of the program)
bool DisplayIsOpen();
SDL_Window* DisplayWindow();
// At a waiting point: presents when video memory changed (or the window needs a redraw)
// and a display refresh has passed since the last present, unless a present is likely to
// take longer than budgetMs. True when it presented.
bool DisplayPresentIfDue(double budgetMs = 1e9);
// Milliseconds until a pending present may happen; -1 when none is pending.
int DisplayMsUntilPresent();
void DisplayRedrawNeeded();  // the window was exposed, resized or its textures were lost
void DisplayToggleFullScreen();
bool DisplayIsFullScreen();
// The window point (in the window's own coordinates) that shows screen point x, y.
void DisplayWindowPoint(int x, int y, int& windowX, int& windowY);
void DisplayScreenshot();  // zarvokNNN.png in the current directory, the next free number
// The integer scale the window was opened with (the base of the mouse speed).
int DisplayStartScale();

// sdl_x11.cpp: full screen where no window manager handles it (a bare X session, a kiosk).
// True unless the window lies on an X display whose window manager does not offer full screen.
bool WindowManagerDoesFullScreen(SDL_Window* window);
// Moves and sizes the X window directly (no window manager to ask).
void PlaceWindowByHand(SDL_Window* window, const SDL_Rect& place);

// sdl_events.cpp: SDL events to the machine's handlers, on the main thread.
// At the start of an input poll: hands over the input that waited for it, up to its next
// key or button change. True when some input had waited (the poll should not block).
bool EventsStartPoll();
// Takes every queued event, in order: each reaches the machine, or, when a key or button
// change already reached it since the last poll, waits for the next poll.
void EventsPump();
// Blocks until an event arrives or ms pass; true when one came (it is delivered, and the
// caller pumps the ones queued behind it).
bool EventsWait(int ms);
void EventsReleaseAll();  // mouse released, held keys and buttons let go

// sdl_keymap.cpp: an SDL scancode as a PC set-1 make code; 0 when the key has none.
struct PcScanCode {
  uint8_t code;
  bool extended;  // sent after an E0h prefix byte
};
PcScanCode PcScanCodeOf(SDL_Scancode scancode);

// sdl_audio.cpp: the PC-speaker tone.
void ToneOpen();  // silent when no audio device opens
void ToneClose();
void ToneSet(uint16_t hz);  // 0 = off
// The device is let go after a few seconds without a tone while the game waits (ToneIdle,
// from its input polls), and opened again at the first input (ToneWake), before the game
// can answer it with a tone.
void ToneIdle();
void ToneWake();

// sdl_main.cpp: a close request from a signal or the window.
void RequestClose();
bool TakeCloseRequest();
// Milliseconds on the monotonic clock since the program started, with a fraction.
double ClockNowMs();

// sdl_trace.cpp: measurements from outside. With ZARVOK_TRACE=FILE every input event, present,
// tone change and input poll writes a line "MS WHAT ..." (MS on the clock above); without it
// the trace is one test of a null pointer. ZARVOK_SEED=N fixes the random seed as the script
// runner's --seed does.
extern std::FILE* TraceFile;
void TraceOpen();
void TraceWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));
#define TRACE(...)                        \
  do {                                    \
    if (TraceFile) TraceWrite(__VA_ARGS__); \
  } while (0)
void SeedFromEnvironment();
// ZARVOK_RECORD=FILE records the input as a script of zarvok-script (recording.h), with the
// seed the game then runs with (ZARVOK_SEED's, or one from the clock).
void RecordFromEnvironment();

// sdl_waits.cpp: the recording's clock, as the script runner's virtual clock would run: the
// pauses' lengths and a millisecond for every input poll that took no input.
uint64_t RecordingClockMs();
