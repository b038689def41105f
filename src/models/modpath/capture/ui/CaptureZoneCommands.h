#pragma once
// MODPATH > Capture Zone -> Arcs and the capture-zone drawing.

void mpInstallCaptureZoneCommands();
