#pragma once
// Setting up the projection of a state-plane zone from the parameter file of its datum ("nad27sp"
// for Clarke 1866, "nad83sp" for GRS 1980): 134 binary records of 432 bytes, one per zone code.
// A cache per direction makes repeated set-ups of one zone free.
#include "data/OpenFile.h"

// Sets up the forward (forward true) or inverse state-plane projection of zone (a code such as 3702)
// for system kind 9-11 on ellipsoid 5 or 15. False, without a message, for an unknown zone, another
// ellipsoid or a zone without a projection; false with the conversion-aborted flag set when the
// parameter file cannot be found.
bool state_init(int kind, int zone, bool forward, int ellipsoid);

// Finds and opens "nad27sp" (nad27 true) or "nad83sp": the remembered data folder, the program
// folder, its "latlon" subfolder, the current folder, then by asking the user.
bool csOpenStatePlaneFile(bool nad27, FilePtr& file);

// Forgets both set-up caches, so that the next set-up reads the parameter file again.
void csResetStatePlaneCache();
