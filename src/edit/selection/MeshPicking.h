#pragma once
// Finding, clicking, boxing and polygon selection of the nodes and elements of the 2D and 3D mesh for
// the mesh modules' select tools ("Select Nodes" and "Select Elements" of each), and "Select Thin
// Triangles". The 2D node tool works on the 2D mesh, every other tool on the 3D mesh, where the
// element display method decides which nodes take part: 1 only nodes on the mesh shell, 0 every
// shown node, other values none.
#include "base/geom/Point3d.h"

struct elementlisttype;
struct elementrec;
struct meshrec;
struct noderec;

// The mesh the current tool selects in.
meshrec& seToolMesh();
bool seIsMeshNodeEligible(const meshrec& mesh, const noderec& node);

// The shown node nearest to the click (8 pixels each way; a node in front wins near ties); null and
// found false when there is none. With "Select Boundary Nodes" current only shown boundary nodes count.
noderec* seFindClosestMeshNode(int x, int y, bool* found, meshrec& mesh);
// The shown, drawn boundary node of the 3D mesh nearest to the click, whatever the tool.
noderec* seFindClosestBoundaryNode(int x, int y, bool* found);
// Adds the eligible node under the click to its mesh's selection; false when there is none.
bool sePickMeshNode(int x, int y, meshrec& mesh);
// Takes the node under the click out of the selection.
void seUnmarkNodeAt(int x, int y, meshrec& mesh);
// Tracks a box; true when it was a click, else adds the eligible nodes in it (bounds included).
bool seDragSelectMeshNodes(int x, int y);
// Adds the eligible nodes strictly inside the polygon (world or screen, as the area tests take it).
void seSelectMeshNodesInPoly(const Point3d* world, const IntPoint2d* screen, int count);

// 0 when a shown element of the list holds the view point (the first in list order; a quadratic
// element is tested by its corner nodes), 1 otherwise.
int seFindElementAtPoint(const elementlisttype& list, double x, double y, elementrec** element);
// True when a drawn boundary face of a shown 3D element holds the click (the first in list order).
bool seFind3DElementAtPoint(int x, int y, elementrec** element);
// The element under the click in the mesh: 2D by its projected corners, 3D by its drawn boundary faces.
elementrec* seFindMeshElementUnder(int x, int y, meshrec& mesh);
// Toggles the element under the click in the current tool's mesh; answers it (null for none).
elementrec* sePickElement(int x, int y);
// Track a box; true for a click. 2D: elements whose nodes all lie in it; 3D: whose centroid does.
bool seDragSelect2DMeshElements(int x, int y);
bool seDragSelect3DMeshElements(int x, int y);
// 2D: elements with no node outside the polygon; 3D: whose centroid lies strictly inside.
void seSelect2DMeshElementsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
void seSelect3DMeshElementsInPoly(const Point3d* world, const IntPoint2d* screen, int count);

// Tracks a rubber line; every shown element of the current tool's mesh with an edge the line crosses
// is added.
void seSelectElementsByLine(int x, int y);

// Selects the 2D triangle when its thinness (area over longest side squared) is at most the
// preference's threshold; quadrilaterals never. flag: mark it tested. True when it was selected.
bool seSelectThinElement(elementrec* element, bool flag);
// "Select Thin Triangles" over the whole 2D mesh.
void seSelectThinElements();
