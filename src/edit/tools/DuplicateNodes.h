#pragma once
// Find Duplicate Nodes: mesh nodes lying at one place within the "Duplicate Tolerance" (a half-width
// per coordinate, not a distance) are selected for the user to look at, or removed. The 2D mesh is
// searched in plan view and its elements move onto the node kept; the 3D mesh must have no elements.
// Mesh builders call the 2D search quietly to merge the nodes they made twice.
#include <functional>

struct elementlisttype;
struct meshrec;

// The "Node Duplicate Options" dialog on the current tolerance and option (0 select the duplicates,
// 1 remove them): true on OK with both values taken, false on Cancel. The GUI installs it; without
// one the dialog counts as cancelled.
using NodeDuplicateOptionsDialog = std::function<bool(double& tolerance, int& removeOption)>;
void cmSetNodeDuplicateOptionsDialog(NodeDuplicateOptionsDialog dialog);

// Kind 3 searches the 2D mesh, any other kind the 3D mesh. Quiet asks nothing in the 2D search and
// always removes; the 3D search asks for the options whatever quiet says. Returns the duplicates
// found (0 when refused or cancelled).
int cmFindDuplicateNodes(meshrec& mesh, elementlisttype& elements, int kind, bool quiet);
