#pragma once
// The vector arrows of the cross sections through the 3D mesh and the 3D grid: one arrow per point
// of every layer that carries vectors, sized from the cut object's active vector dataset. Out of
// memory is reported with the builder's name and stops the loop over the sections.
struct xsectrec;

// The sections cut through the 3D mesh (XSECT_MESH) or the 3D grid (XSECT_GRID); solids' sections
// carry no vectors and build nothing.
void arCreateAllCrossSectionArrows(int sourceKind);
// One section's layers, replacing their arrow lists; false after an out-of-memory report.
bool xsCreateXSectionArrows(xsectrec& section);
