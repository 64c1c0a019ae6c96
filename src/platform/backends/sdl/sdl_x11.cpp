// Full screen on an X display without a window manager that offers it: the window placed by hand.
#include <SDL_syswm.h>

#include "platform/backends/sdl/sdl_backend.h"

#if defined(ZARVOK_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {
Display* X11DisplayOf(SDL_Window* window, Window& xWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  xWindow = info.info.x11.window;
  return info.info.x11.display;
}

// The root window lists the full screen state among the hints it supports.
bool RootSupportsFullScreen(Display* display) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &remaining, &data) != Success)
    return false;
  bool found = false;
  if (data && type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullScreen;
  }
  if (data) XFree(data);
  return found;
}
}  // namespace

bool WindowManagerDoesFullScreen(SDL_Window* window) {
  Window xWindow = 0;
  Display* display = X11DisplayOf(window, xWindow);
  if (!display) return true;
  // A running window manager holds the selection WM_Sn of its screen; the root's list of
  // hints may be left over from one that has ended.
  char name[16];
  SDL_snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
  if (XGetSelectionOwner(display, XInternAtom(display, name, False)) == None) return false;
  return RootSupportsFullScreen(display);
}

void PlaceWindowByHand(SDL_Window* window, const SDL_Rect& place) {
  Window xWindow = 0;
  Display* display = X11DisplayOf(window, xWindow);
  if (!display) return;
  XMoveResizeWindow(display, xWindow, place.x, place.y, static_cast<unsigned>(place.w),
                    static_cast<unsigned>(place.h));
  XRaiseWindow(display, xWindow);
  XFlush(display);
}
#else
bool WindowManagerDoesFullScreen(SDL_Window*) { return true; }
void PlaceWindowByHand(SDL_Window*, const SDL_Rect&) {}
#endif
