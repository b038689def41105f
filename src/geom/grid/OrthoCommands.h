#pragma once
// Display > Ortho Mode and General Mode, and the standard views while ortho mode is on: they pick
// the slice direction the view looks along instead of turning the view.

void orCmdOrthoMode();
void orCmdGeneralMode();
// The Ortho Mode tool-bar button: switches to general mode when ortho mode is on, else to ortho mode.
void orCmdToggleOrthoMode();
// Plan, Front and Side View in ortho mode; true exactly when the direction changed.
bool orSetOrthoPlane(int viewMode);
