#pragma once
// The two settings sections of the animation: "Film Loop Options" (the stored part of the film-loop
// options) and "Flow Trace Options" (the flow trace's values and whether it shows on 3D grid and 3D
// mesh cross sections). Both travel with projects and settings files.

// 0 the defaults, then the section read; 1 the section written; 2 the defaults.
void flExchangeFlowTraceOptions(int mode);
// Plugs both exchangers into the program's settings pass and sets the defaults.
void flInstallAnimationSettings();
