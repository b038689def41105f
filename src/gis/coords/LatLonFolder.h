#pragma once
// The folder of the lat/lon conversion tables at start-up.

// Reads the setting "LatLon"/"path" of the program's profile: when present and not blank (trailing
// blanks removed) it becomes the coordinate data folder; otherwise the "latlon" folder beside the program.
void daInitLatLonFolder();
