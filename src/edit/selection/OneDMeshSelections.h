#pragma once
// The select tools of the 1D mesh: nodes (38652), elements (38653) and branches (38687), a branch
// being the reach of elements through the picked one up to where the network forks or ends. The
// mesh keeps the selection in its own point and segment flags; every change of a mark draws the
// entity's highlight once in exclusive-or and sets the selection-changed flag. Without a 1D mesh
// every routine returns at once (finders -1, counts 0).
#include "base/geom/Point3d.h"

// The node nearest to the click within 8 pixels each way (a node in front wins near ties), or -1.
int seFind1DMeshNode(int x, int y);
// The element nearest to the click by whole screen pixels, below 5 pixels (the first on equal
// distances), or -1.
int seFind1DMeshElement(int x, int y);
int seCountSelected1DMeshNodes();
int seCountSelected1DMeshElements();

void seSelect1DMeshNode(int node);
void seUnselect1DMeshNode(int node);
// An already selected element is only redrawn, and only with redraw.
void seSelect1DMeshElement(int element, bool redraw);
void seUnselect1DMeshElement(int element);
// Every node and element of the reach through the element (direction as E1DMesh::GetReach).
void seSelect1DMeshBranch(int element, int direction, bool redraw);
void seUnselect1DMeshBranch(int element, int direction);

// Rubber boxes from the button-down point; false when the gesture was a click. Elements need both
// ends inside; a branch is taken only when every one of its elements is.
bool seDragSelect1DMeshNodes(int x, int y);
bool seDragSelect1DMeshElements(int x, int y);
bool seDragSelect1DMeshBranches(int x, int y);
// Rubber lines: the elements the line crosses, or their branches.
void seLineSelect1DMeshElements(int x, int y);
void seLineSelect1DMeshBranches(int x, int y);
// Polygons (world or screen, as the area tests take them): nodes strictly inside; for elements and
// branches an end on the outline counts as inside.
void seSelect1DMeshNodesInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelect1DMeshElementsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelect1DMeshBranchesInPoly(const Point3d* world, const IntPoint2d* screen, int count);

void seSelectAll1DMeshNodes();
void seSelectAll1DMeshElements();
// Without quiet each selected entity is drawn unselected first.
void seClearSelected1DMeshNodes(bool quiet);
void seClearSelected1DMeshElements(bool quiet);
void seClearSelected1DMesh(bool quiet);

// Installs the drawing of the 1D mesh selection into the selection drawing; start-up calls it.
void seInstall1DMeshSelectionHighlights();

// What the coordinate bar says of the selected 1D mesh nodes (the first one's place and value, shown
// greyed) and elements (the first one's length); false without a 1D mesh or a selection.
struct XYZFInfo;
bool se1DMeshNodesInfo(XYZFInfo& info);
bool se1DMeshElementsInfo(XYZFInfo& info);
