#pragma once
// The mesh element a point lies in or a screen position touches: the active 2D element holding a
// plan point, and the 1D element drawn nearest to a point's screen position.
class E1DMesh;
struct elementrec;
struct meshrec;
struct Point3d;

// The first active element of the 2D mesh, in list order, that holds the plan point; null when none.
elementrec* seFind2DElementAtPoint(const meshrec& mesh, double x, double y);
// The 0-based segment of the 1D mesh whose drawn line passes nearest to the point's screen position,
// among those within tolerance pixels of it; -1 when none does.
int sePick1DElementAtScreenPoint(const E1DMesh& mesh, const Point3d& point, int tolerance);
