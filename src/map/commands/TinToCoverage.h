#pragma once
// TINs to map coverages: the boundary edges of a TIN as arcs and polygons, and the Thiessen network
// of a Delaunay TIN, clipped to a box around it, as a new coverage.
#include "base/geom/Point3d.h"

class coveragerec;
struct fcoveragelist;
struct tinrec;
struct trianglelistrec;

// Null coverage: a new one "<TIN name> TIN Boundary" in the program's list becomes active. Always true.
bool feTinBoundaryToCoverage(tinrec* tin, coveragerec* coverage);
// Warns and makes nothing for a TIN that is not Delaunay.
void feTinThiessenToCoverage(tinrec* tin);
// The Thiessen edges of the triangles, rays from boundary triangles ending on the box, into the given
// coverage or a new one of the list; the coverage is cleaned afterwards. Null when none could be made.
coveragerec* feBuildThiessenArcs(const trianglelistrec& triangles, const Point3d& boxMin, const Point3d& boxMax,
                                 double elevation, fcoveragelist* list, coveragerec* coverage);
// True when no triangle's plan circumcircle holds the far vertex of a neighbour by more than the
// plan tolerance.
bool feTinIsDelaunay(const tinrec& tin);
