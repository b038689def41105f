#pragma once
// The program-wide MODPATH flags that the particle sets, the runs and the capture zones share.

// 1 while a MODPATH run is in progress; no particle set is drawn meanwhile.
bool mpIsRunning();
void mpSetRunning(bool running);
// The capture zones were built and not yet turned into coverages; setting the flag marks the
// capture-zone drawing for rebuilding. Returns true.
bool mpSetCaptureZoneFlag(bool built);
bool mpCaptureZonesBuilt();
