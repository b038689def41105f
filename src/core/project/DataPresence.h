#pragma once
// Whether the project holds any data object at all (TINs, boreholes, solids, meshes, grids, scatter
// sets, cross sections, coverages with points or arcs, the grid frame, GIS layers, drawing objects).
// Each module registers a cheap test of its own kind when it installs, so the commands that act on
// data can be greyed in an empty project without walking any object.
#include <functional>

void daRegisterDataPresence(std::function<bool()> present);
bool daAnyDataExists();
// Forgets every registration; for tests.
void daResetDataPresence();
