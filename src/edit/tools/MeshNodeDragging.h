#pragma once
// Moving the selected nodes of the 2D or the 3D mesh, by a mouse drag or to a location typed into
// the coordinate bar, without spoiling an element: a 2D quadrilateral stays convex and no triangle
// flattens; a 3D node never crosses the face opposite it in one of its elements.
#include <vector>

#include "base/geom/Point3d.h"

struct noderec;

// Check planes of a 3D node as parallel coefficient arrays: a·x + b·y + c·z + d <= 0 inside.
struct CheckPlanes {
  std::vector<double> a, b, c, d;
  int count() const { return static_cast<int>(a.size()); }
};

// With a point the typed location is applied once (one node takes it, several keep their x and y
// and take its z); without one the nodes follow the mouse until the left button is released.
// 0 when moved; 1 when refused (locked, subdomains partly loaded, a 2D node landing on another).
int ewDragMeshNodes(int control, const Point3d* point, bool is2D);
// One plane per element of the node, through the element's nodes that face it (four for a
// pyramid's apex); the node's side is the inside.
int ewiSetUpCheckPlanes(const noderec& node, CheckPlanes& planes);
// n = normalise((p - q) x (r - q)), d = -n·q.
void ewiPlaneThroughPoints(const Point3d& p, const Point3d& q, const Point3d& r, double* a, double* b, double* c,
                           double* d);
// True when every 2D element of the node stays valid with the node at (x, y, z): quadrilaterals
// convex, the others keeping their area (ewiElementsKeepArea). The node is put back.
bool ewiNodeMoveKeepsElements(noderec& node, double x, double y, double z);
// False when, with the node at (x, y, z) and its neighbouring midside nodes re-placed, some triangle
// of its elements has a signed area below ten times the xy tolerance. Everything is put back.
bool ewiElementsKeepArea(noderec& node, double x, double y, double z);
// The selected 2D mesh nodes take the new z as their value and in the active dataset. Returns 0.
int ewiSet2DMeshNodesElevation(float newZ, float oldZ);
