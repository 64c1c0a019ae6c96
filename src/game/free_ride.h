// Free rides: a car with three race wins is taken straight home.
#pragma once

void AwardFreeRide(const char* entry);
