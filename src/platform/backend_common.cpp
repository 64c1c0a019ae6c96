// Hooks shared by both backends: the machine's start state, the close request, the seed.
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

void DefaultCloseRequest() { Halt(1); }

CloseRequestProc OnCloseRequest = DefaultCloseRequest;
bool FixedSeed = false;
SeatToPlayProc OnSeatToPlay = nullptr;

void PlatformSeatToPlay(int seat, const PlatformSeat seats[4]) {
  if (OnSeatToPlay != nullptr) OnSeatToPlay(seat, seats);
}

void PlatformStartup(bool mouseDriverInstalled) {
  BiosClearKeyboard();
  SetIntVec(0x09, BiosKeyboardHandler);
  SetIntVec(0x1B, IretStub);
  InstallMouseDriver(mouseDriverInstalled);
}
