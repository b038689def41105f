#pragma once
// Binds Map -> TIN and Map -> 2D Mesh of the Feature Objects menu and of the coverage menus of the
// project explorer, Map To > 1D Mesh of the explorer's coverage menu, and the TIN boundary and
// Thiessen conversions to coverages.
#include <vector>

class ETreeItem;

void feInstallMapConversionCommands();

// Map -> TIN on the explorer's items (none: the active coverage), the graphics selection taken first.
void feMapToTIN(const std::vector<ETreeItem*>& items);
// Each TIN of the explorer's selection, else of the graphics selection, else the active TIN, into a
// new coverage of its boundary / of its Thiessen network.
void feTINBoundaryToPolygon();
void feTINThiessenToPolygons();
