// The overlay manager: the program links everything, so these calls do nothing.
#pragma once

void OvrInit(const char* fileName);
void OvrInitEMS();
