#pragma once
// The filled faces of a cross section: every polygon of the panel (the universal polygon aside)
// triangulated into the triangle list of its material's zone, in world coordinates on the section's
// vertical plane. The panel is stretched to be about as wide as it is high while its rings are cut
// into triangles, so that the triangles do not degenerate in thin sections, and put back afterwards.
//
// The rings are cut by ear clipping (holes spliced into their polygon's ring by the coverage code):
// quadratic in a ring's points, which stay in the tens for panels. A ring that cannot be cut
// completely (it crosses itself) keeps the triangles found so far.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"

struct bhxsectrec;

// Builds the zones unless they are valid; a panel without polygons gets none.
void bxBuildFaces(bhxsectrec& record);
// Triangles (index triples) covering a simple ring given counter-clockwise or clockwise in the plane.
std::vector<std::array<int, 3>> bxTriangulateRing(const std::vector<Point2d>& ring);
