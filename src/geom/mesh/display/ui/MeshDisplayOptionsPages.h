#pragma once
// Puts the 1D, 2D and 3D mesh pages into the display options while the project holds that mesh.
void mdRegisterDisplayOptionsPages();
