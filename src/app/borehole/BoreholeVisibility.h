#pragma once
// Hide, Show and Isolate of boreholes.
struct boreholerec;

// The borehole's visible flag, with its explorer check box when asked.
void bhSetBoreholeVisible(boreholerec* borehole, bool visible, bool updateTree);
// Registers the borehole kind with the three commands; start-up calls it.
void bhInstallBoreholeVisibility();
