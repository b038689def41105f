#pragma once
// Hide, Show and Isolate of the 2D and 3D scatter point sets as a whole; start-up calls it.
void scInstallScatterVisibility();
