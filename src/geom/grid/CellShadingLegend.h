#pragma once
// The cell shading legend: a title, then one colour box per range (or category) from the last one
// down, with the cutoff values beside them, in window pixels.
#include "base/geom/Point3d.h"

// Draws the legend with its top-left corner at the position and moves the position 62 pixels to
// the right; nothing is drawn without ranges.
void gdiDrawCellShadingLegend(IntPoint2d& position);
// Installs the builder of the "Legend_FillCell" list, shown while the legend is on and the 3D grid's
// faces are filled by data.
void gdInstallCellShadingLegend();
