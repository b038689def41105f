#pragma once
// Moving the selected nodes of the 2D or the 3D grid, by a mouse drag or to a typed location. A node
// stays inside the box of its neighbouring nodes, so rows, columns and layers never cross; where a
// moved node's place goes into the grid (its interfaces) is the grid editing's business, reached
// through the installed write-back.
#include <functional>

#include "base/geom/Point3d.h"

struct gridnoderec;

// Writes a node's accepted world location into the grid (2D grid when is2D).
using GridNodeWriteBack = std::function<void(bool is2D, int nodeId, const Point3d& world)>;
void ewSetGridNodeWriteBack(GridNodeWriteBack writeBack);

// direction and coordinate: the plane a 3D node moves in outside plan view (0 constant local x,
// 1 constant local y, other a horizontal plane at that z). 0 done, 1 refused.
int ewDragGridNode(int control, int direction, double coordinate, const Point3d* point, bool is2D);
// The plane through a 3D grid node that a mouse drag outside plan view keeps it in, as the direction
// and coordinate above: the ortho view's slice, else the grid plane that faces the view (constant
// local y from the front, the horizontal plane from below), and in any other view constant local x.
void ewGridNodeDragPlane(const gridnoderec& node, int& direction, double& coordinate);
// 0 when the node may take the world point: along each grid axis on which it has a neighbour, the
// point's local coordinate must not reach the neighbour's.
int ewiGridNodeMoveAllowed2D(double x, double y, double z, const gridnoderec& node);
int ewiGridNodeMoveAllowed3D(double x, double y, double z, const gridnoderec& node);
