#pragma once
// Hide, Show and Isolate of boreholes and of borehole cross sections.
struct boreholerec;

// The borehole's visible flag, with its explorer check box when asked.
void bhSetBoreholeVisible(boreholerec* borehole, bool visible, bool updateTree);
// Registers the borehole and the borehole cross-section kinds with the three commands; start-up
// calls it.
void bhInstallBoreholeVisibility();
