#pragma once
// "Color Ramp Options...": the colour options dialog over the colour ramp settings, from every
// module's Data menu and the contour options' "Color Ramp..." buttons.

// Runs the colour options dialog on copies of the colour ramp settings, with the data range of the
// module's contour options (module 12: the current module). On OK the settings and the legend text
// take the edits, every display list is rebuilt, the project is marked modified and the main window
// redrawn. A Cancel keeps the settings, but palette edits made in the dialog stay in the palette
// list: when it changed, the display lists are rebuilt and the project marked and redrawn as well.
// True on OK. Runs the dialog on the UI thread.
bool dpEditColorRampOptions(int module);
// Binds the command to every Data menu's "Color Ramp Options..." item.
void dpInstallColorRampOptionsCommand();
