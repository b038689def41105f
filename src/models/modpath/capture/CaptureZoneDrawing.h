#pragma once
// The capture zones in plan view: the display list "Modpath_CaptureZones" of the capture-zone
// coverages, filled and outlined as the particle display options say, coloured by zone on request.

// The zones' polygons of the coverages, last to first, skipping coverages whose set is gone or hidden.
void mpDrawCaptureZones();
// Adds the list to the MODPATH step of the scene: rebuilt (zones and all) when the capture-zone
// display attributes changed, shown in plan view only.
void mpInstallCaptureZoneDrawing();
