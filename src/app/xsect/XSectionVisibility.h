#pragma once
// Hide, Show and Isolate of the cross sections cut through the solids, the 3D mesh and the 3D grid,
// each kind under its own "Select Cross Sections" tool; start-up calls it.
void xsInstallXSectionVisibility();
