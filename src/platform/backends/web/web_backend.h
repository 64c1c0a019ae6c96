// The web backend's own modules: the canvas, the page's input queue, the waits and the storage.
// The Module fields by which they and the page call each other are listed in page_contract.md.
#pragma once
#include <cstdint>

// web_display.cpp: page 0 of video memory on the page's canvas.
void DisplayOpen();
bool DisplayIsOpen();
// Puts video memory on the canvas when it changed and a display refresh passed since the
// last time (or at once when now is true); true when it did.
bool DisplayPresentIfDue(bool now = false);
// Milliseconds until a pending present may happen; -1 when none is pending.
double DisplayMsUntilPresent();

// web_events.cpp: the page's queued input to the machine's handlers.
// Delivers queued input in order up to and including one button change or key release (so
// that a press and its release that arrived together reach the game in two polls), or with
// buttons false up to the next of them, which stays queued. A change behind a move delivered
// since the last poll stays queued for the next poll. True when it delivered some, or held
// a change back for the next poll.
bool EventsDeliver(bool buttons = true);

// web_waits.cpp: the browser's clock in milliseconds since the program started.
double ClockNowMs();

// web_storage.cpp: the game's files in the browser's IndexedDB.
// Mounts the storage in the current directory and loads what the browser kept; false when
// the browser refuses storage (the game then runs on files that vanish with the page).
bool StorageOpen();
