#pragma once
// Natural-neighbour interpolation of scattered values in 3D by Sibson coordinates: the point is
// inserted into the Delaunay tetrahedralization for one evaluation, and each natural neighbour is
// weighted by the Voronoi volume (clipped to the bounding window) that the point takes from it. Each
// data point carries a nodal function (its value, or a weighted least-squares gradient or
// quadratic). After every evaluation the tetrahedralization is as it was.
//
// One run: set-up, any number of evaluations, clean-up; the module state serves one run at a time.
// Set-up measures every point's Voronoi volume; an evaluation re-measures only the point's natural
// neighbours.
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"

struct vertexlistrec;
struct tetralistrec;

// Tetrahedralizes the vertex list (its values are the vertices' scalar values) into the empty
// tetrahedron list, measures the Voronoi volumes and fits the nodal functions. Sets gmTolerance for
// the run (the clean-up restores it). False, after a message, when the points span no volume or a
// gradient cannot be fitted ("Failed computing gradients!  Try increasing number of closest neighbors
// in Natural Neighbor options."); a point whose quadratic cannot be fitted, or is not determined by
// its weighted neighbours, keeps the constant nodal function.
// Under circumsphere coordinates (method switch 0) no volumes are measured; with extrapolation on and
// an estimate given, the eight corners of the widened window join the vertex list (the clean-up
// deletes them) and targets are jittered by a billionth of the window.
using nbCornerEstimate3D = std::function<double(double x, double y, double z)>;
bool nbSetUp3DNaturalNeighborInterpolation(vertexlistrec& list, tetralistrec& tetras, const nbTargetExtents* target,
                                           const nbCornerEstimate3D& cornerEstimate = {});
double nbNaturalNeighbor3D(double x, double y, double z, vertexlistrec& list, tetralistrec& tetras);
// Frees the tetrahedra, clears the vertices' tetrahedron links, releases the work arrays and gives
// gmTolerance its former value. Safe to call twice.
void nbFreeNaturalNeighborInterpolation3D(tetralistrec& tetras, vertexlistrec& list);

// The tetrahedra that an insertion outside the hull removed, kept to rebuild them.
tetralistrec& nbGetScratchTetraList();
