// The overlay manager's calls: everything is linked into the program, so nothing to do.
#include "platform/overlay.h"

void OvrInit(const char*) {}
void OvrInitEMS() {}
