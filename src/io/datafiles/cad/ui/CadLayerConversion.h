#pragma once
// CAD To > TIN... and CAD To > Feature Objects...: the user ticks layers of the CAD drawing in the
// layer dialog, and their entities become TIN points or the feature objects of a new coverage.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

// Fills points with the vertices of the ticked layers (interactive: the dialog, whose name replaces
// tinName; otherwise every visible layer). False without CAD data; on Cancel the list stays empty.
bool dxCADToTIN(std::vector<Point3d>& points, std::string& tinName, bool interactive);
// A new active coverage of the ticked layers' entities, then a redraw; false without CAD data.
bool dxCADToFeatureObjects(bool interactive = true);
