#pragma once
// Contours -> Arcs: the contour lines shown on a TIN, the 2D mesh, the 2D grid or a layer of the 3D
// grid become the arcs of a new coverage "Contours", each vertex at its line's contour value.
class coveragerec;
struct contourlistrec;

// Chains the list when it is not yet, with setZ sets the z of every line point to its value (in the
// list too), makes one arc per line and merges the nodes and vertices that coincide within the plan
// tolerance, removing the duplicate arcs that makes. A null z tolerance takes the xy one. No coverage:
// false; a missing list: the warning "No linear contours exist. Aborting." and false.
bool cnConvertContoursToArcs(coveragerec* coverage, contourlistrec* list, double xyTolerance, bool setZ,
                             const double* zTolerance);
// moduleKind: 0 the active TIN, 3 the 2D mesh, 4 the 2D grid, 7 the 3D grid. The new coverage stays
// active on success and is deleted again on every failure.
void cnContoursToArcs(int moduleKind);
