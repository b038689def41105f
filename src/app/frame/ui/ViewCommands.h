#pragma once
// The view commands of the Display menu and their tool-bar buttons: the standard views, View Angle,
// Window Bounds and Frame Image. Their menu items are enabled by the module menu state.

void registerViewCommands();
void removeViewCommands();
