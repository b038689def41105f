#pragma once
// The colour ramp options of a contoured module kind, opened by the "Color Ramp..." buttons of the
// contour options. The colour options dialog is installed by the palette module; until it is, the
// buttons stay disabled.
#include <functional>

// Runs the colour options dialog on the contour range [min, max] of the module's slot; true on OK,
// with the chosen ramp in force.
using ColorOptionsDialog = std::function<bool(int module, double min, double max)>;
void cnSetColorOptionsDialog(ColorOptionsDialog dialog);
bool cnHasColorRampOptions();
// The dialog for a module kind (12: the current module) with its slot's contour range; on OK every
// contoured object is marked for rebuilding, the project is marked modified and a redraw requested.
// True on OK; false without an installed dialog.
bool cnColorRampOptions(int module);
