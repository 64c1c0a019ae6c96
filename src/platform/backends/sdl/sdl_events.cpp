// SDL events to the machine: scan codes to vector 09h, mouse to the driver, platform keys.
#include <algorithm>
#include <deque>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/recording.h"

namespace {
bool Captured = false;
bool KeyHeld[SDL_NUM_SCANCODES];       // its make code reached the game, its break not yet
bool KeySwallowed[SDL_NUM_SCANCODES];  // a platform key: its repeats and release stay here
uint16_t Buttons = 0;                  // the buttons as the driver knows them
uint16_t SwallowedButtons = 0;         // the capturing click: its release stays here
int MotionX = 0, MotionY = 0;          // relative motion not yet given to the driver
double LastMotionMs = 0;

constexpr double MinMotionSeconds = 0.001, MaxMotionSeconds = 0.05;

// The game looks at the buttons when it polls: once a key or button change has reached it
// since its last poll, the next change waits here with all input behind it, so that each
// press and each release is seen by a poll of its own, in order.
struct HeldEvent {
  SDL_Event event;
  char typed;  // the character of a key press
};
std::deque<HeldEvent> Held;
bool ChangeSincePoll = false;

bool IsChange(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
         event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}
bool IsInput(const SDL_Event& event) { return IsChange(event) || event.type == SDL_MOUSEMOTION; }

// The mouse serves the game only while the game has the driver working (not with /NOMOUSE,
// not without a driver); otherwise the desktop keeps its pointer.
bool GameUsesMouse() { return MouseDriver.installed && MouseDriver.handler != nullptr; }

uint16_t ButtonBit(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

// Motion comes first, so that the driver sees moves and clicks in the order they happened.
void FlushMotion() {
  if (MotionX == 0 && MotionY == 0) return;
  const double now = ClockNowMs();
  const double seconds = std::clamp((now - LastMotionMs) / 1000.0, MinMotionSeconds, MaxMotionSeconds);
  const int x = MouseDriver.x, y = MouseDriver.y;
  MouseDriverMotion(MotionX, MotionY, seconds);
  if (MouseDriver.x != x || MouseDriver.y != y)
    RecordMove(RecordingClockMs(), MouseDriver.x, MouseDriver.y);
  LastMotionMs = now;
  MotionX = MotionY = 0;
}

void SetButtons(uint16_t buttons) {
  FlushMotion();
  if (buttons == Buttons) return;
  RecordButtons(RecordingClockMs(), Buttons, buttons);
  Buttons = buttons;
  MouseDriverSetButtons(buttons);
}

// The desktop pointer reappears where the game's pointer is.
void WarpToGamePointer() {
  int x = 0, y = 0;
  DisplayWindowPoint(MouseDriver.x, MouseDriver.y, x, y);
  SDL_WarpMouseInWindow(DisplayWindow(), x, y);
}

void SetCaptured(bool captured) {
  if (captured == Captured || !DisplayIsOpen() || (captured && !GameUsesMouse())) return;
  if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0) return;
  Captured = captured;
  MotionX = MotionY = 0;
  if (!captured) {
    SetButtons(0);
    WarpToGamePointer();
  }
}

void DeliverKey(const PcScanCode& pc, bool released, char typed) {
  const uint8_t code = static_cast<uint8_t>(released ? pc.code | 0x80 : pc.code);
  if (pc.extended) {
    RecordScanCode(RecordingClockMs(), 0xE0, 0);
    DeliverScanCode(0xE0);
  }
  RecordScanCode(RecordingClockMs(), code, typed);
  DeliverScanCode(code, typed);
}

// The character the user's layout gives for the key just pressed: the text event SDL
// queues right behind its key event, when that is plain ASCII.
char TakeTypedCharacter() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      next.type != SDL_TEXTINPUT)
    return 0;
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  const unsigned char first = static_cast<unsigned char>(next.text.text[0]);
  return first >= 0x20 && first < 0x7F && next.text.text[1] == 0 ? static_cast<char>(first) : 0;
}

// Alt+Enter and F11 (full screen), Ctrl+F5 (screenshot), Ctrl+F10 (mouse released).
bool PlatformKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool alt = key.keysym.mod & KMOD_ALT, ctrl = key.keysym.mod & KMOD_CTRL;
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  if (!((enter && alt) || scancode == SDL_SCANCODE_F11 ||
        (ctrl && (scancode == SDL_SCANCODE_F5 || scancode == SDL_SCANCODE_F10))))
    return false;
  if (key.repeat) return true;
  if (enter || scancode == SDL_SCANCODE_F11) {
    DisplayToggleFullScreen();
    if (DisplayIsFullScreen()) SetCaptured(true);
  } else if (scancode == SDL_SCANCODE_F5) {
    DisplayScreenshot();
  } else if (!DisplayIsFullScreen()) {
    SetCaptured(false);
  }
  return true;
}

void KeyDown(const SDL_KeyboardEvent& key, char typed) {
  const SDL_Scancode scancode = key.keysym.scancode;
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
  if (KeySwallowed[scancode]) return;
  FlushMotion();
  if (PlatformKey(key)) {
    KeySwallowed[scancode] = true;
    return;
  }
  if (scancode == SDL_SCANCODE_PAUSE) {
    // Ctrl+Pause is Ctrl-Break (E0 46, E0 C6); Pause alone has no use here.
    if (key.keysym.mod & KMOD_CTRL) {
      DeliverKey(PcScanCode{0x46, true}, false, 0);
      DeliverKey(PcScanCode{0x46, true}, true, 0);
    }
    return;
  }
  // AltGr of the user's layout picks characters; it is not the PC's right Alt.
  if (key.keysym.sym == SDLK_MODE) return;
  const PcScanCode pc = PcScanCodeOf(scancode);
  if (pc.code == 0) return;
  DeliverKey(pc, false, typed);
  KeyHeld[scancode] = true;
}

void KeyUp(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
  if (KeySwallowed[scancode]) {
    KeySwallowed[scancode] = false;
    return;
  }
  if (!KeyHeld[scancode]) return;
  FlushMotion();
  KeyHeld[scancode] = false;
  DeliverKey(PcScanCodeOf(scancode), true, 0);
}

void ButtonDown(const SDL_MouseButtonEvent& button) {
  const uint16_t bit = ButtonBit(button.button);
  if (!bit) return;
  if (!Captured) {  // this click only captures the mouse
    SetCaptured(true);
    if (Captured) SwallowedButtons |= bit;
    return;
  }
  SetButtons(Buttons | bit);
}

void ButtonUp(const SDL_MouseButtonEvent& button) {
  const uint16_t bit = ButtonBit(button.button);
  if (SwallowedButtons & bit) {
    SwallowedButtons &= static_cast<uint16_t>(~bit);
    return;
  }
  if (Captured && bit) SetButtons(Buttons & static_cast<uint16_t>(~bit));
}

void WindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      EventsReleaseAll();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (DisplayIsFullScreen()) SetCaptured(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      DisplayRedrawNeeded();
      break;
    default:
      break;
  }
}

void HandleEvent(const SDL_Event& event, char typed) {
  // The event's age: SDL stamped it when it left the window system.
  TRACE("event %#x %u", event.type, SDL_GetTicks() - event.common.timestamp);
  if (IsInput(event)) ToneWake();  // the game's answer may be a tone
  if (IsChange(event)) ChangeSincePoll = true;
  switch (event.type) {
    case SDL_QUIT:
      RequestClose();
      break;
    case SDL_KEYDOWN:
      KeyDown(event.key, typed);
      break;
    case SDL_KEYUP:
      KeyUp(event.key);
      break;
    case SDL_MOUSEMOTION:
      if (Captured) {
        MotionX += event.motion.xrel;
        MotionY += event.motion.yrel;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      ButtonDown(event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      ButtonUp(event.button);
      break;
    case SDL_WINDOWEVENT:
      WindowEvent(event.window);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      DisplayRedrawNeeded();
      break;
    default:
      break;
  }
}

// An event from SDL's queue reaches the machine now or waits for the game's next poll.
void Deliver(const SDL_Event& event) {
  const char typed = event.type == SDL_KEYDOWN ? TakeTypedCharacter() : 0;
  if (IsInput(event) && (!Held.empty() || (ChangeSincePoll && IsChange(event)))) {
    if (event.type == SDL_MOUSEMOTION && Held.back().event.type == SDL_MOUSEMOTION) {
      // Motions merge while they wait (a motion waits only behind a change: Held has one).
      Held.back().event.motion.xrel += event.motion.xrel;
      Held.back().event.motion.yrel += event.motion.yrel;
    } else {
      Held.push_back(HeldEvent{event, typed});
    }
    return;
  }
  HandleEvent(event, typed);
}
}  // namespace

bool EventsStartPoll() {
  ChangeSincePoll = false;
  const bool any = !Held.empty();
  while (!Held.empty() && !(ChangeSincePoll && IsChange(Held.front().event))) {
    const HeldEvent held = Held.front();
    Held.pop_front();
    HandleEvent(held.event, held.typed);
  }
  FlushMotion();
  return any;
}

void EventsPump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Deliver(event);
  FlushMotion();
}

bool EventsWait(int ms) {
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, ms)) return false;
  Deliver(event);
  return true;
}

void EventsReleaseAll() {
  Held.clear();
  SetCaptured(false);
  SetButtons(0);
  SwallowedButtons = 0;
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    KeySwallowed[scancode] = false;
    if (!KeyHeld[scancode]) continue;
    KeyHeld[scancode] = false;
    DeliverKey(PcScanCodeOf(static_cast<SDL_Scancode>(scancode)), true, 0);
  }
}
