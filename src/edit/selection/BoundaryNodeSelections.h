#pragma once
// "Select Boundary Nodes" of the 3D mesh: the nodes of its boundary-node list join the 3D mesh's
// node selection. A boundary node takes part while its record is shown and its node is shown.

#include "base/geom/Point3d.h"

struct bdnoderec;

// The boundary-node record of the first selected 3D mesh node that has one; null for none.
bdnoderec* seGetFirstSelectedBoundaryNode();
// Toggles the boundary node nearest the click; false when there is none.
bool sePickBoundaryNode(int x, int y);
// Adds the boundary node whose node has that id; false when there is none.
bool seSelectBoundaryNodeById(int id);
// Adds every shown boundary node.
void seSelectAllBoundaryNodes();
// Tracks a box; true when it was a click, else adds the shown boundary nodes in it (bounds included).
bool seDragSelectBoundaryNodes(int x, int y);
// Adds the shown boundary nodes strictly inside the screen polygon.
void seSelectBoundaryNodesInPoly(const IntPoint2d* screen, int count);
