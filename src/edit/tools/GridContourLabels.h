#pragma once
// Contour labels placed and deleted by hand on the 2D grid, and its "Contour Labels" tool: a click
// places a label on the contour nearest the point, a click with Shift or Ctrl removes the label
// under it.
#include "base/geom/Point3d.h"

// A label at the clicked point of the 2D grid, reading the value there or the nearest contour value;
// a beep when no cell of the grid is under the point.
void cnPlaceGridContourLabel(const IntPoint2d& screen);
// Deletes the 2D grid's label whose text box holds the clicked point; a beep when none does.
void cnDeleteGridContourLabel(const IntPoint2d& screen);
// Registers the tool's click handler; start-up calls it.
void edInstallGridContourLabelTool();
