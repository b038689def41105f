#pragma once
// Plan-view geometry of 2D mesh elements: predicates with the global tolerance, a sub-triangle view
// of mixed elements, and the walk that finds the element holding a point. A 3-node element is one
// sub-triangle; any other 2D element has one per node position k: node k, node k + 1 and the
// element's centroid, so side 0 of such a sub-triangle is a piece of the element's boundary.
#include "base/geom/Point3d.h"
#include "geom/mesh/ElementRecords.h"

// One sub-triangle of a 2D element.
struct mehandle {
  elementrec* element = nullptr;
  int position = 0;
};

// Within the tolerance of the line through a and b (a and b closer than the tolerance: p equals a).
bool mePointOnLine(const Point3d& a, const Point3d& b, const Point3d& p);
bool meThreePointsColinear(const Point3d& p0, const Point3d& p1, const Point3d& p2);
// Strictly left of a to b; for three colinear points, p not nearer to a than b is.
bool mePointLeftOfLine(const Point3d& a, const Point3d& b, const Point3d& p);
// On the line ab within the tolerance, or strictly on r's side of it.
bool mePointOnLineOrSameSide(const Point3d& a, const Point3d& b, const Point3d& r, const Point3d& p);
// Positive for counter-clockwise corners.
double meTriangleSignedArea(const Point3d& p0, const Point3d& p1, const Point3d& p2);

// Area of the triangle of position 1 and the next two corners over the square of its longest side.
double meTriangleAreaRatio(const elementrec* element);
// Plan crossing of segments a1-a2 and b1-b2 (ends included), with the z of each segment there.
struct meSegmentCrossing {
  bool found = false;
  double x = 0.0, y = 0.0, zOnA = 0.0, zOnB = 0.0;
};
meSegmentCrossing meIntersectSegments(const Point3d& a1, const Point3d& a2, const Point3d& b1, const Point3d& b2);

mehandle meFirstHandle(const elementlisttype& list);
// The next sub-triangle of the element, else position 0 of the next element.
mehandle meNextHandle(const mehandle& handle);
// The three corners; the third of a non-triangle is the centroid.
void meHandleCorners(const mehandle& handle, Point3d corners[3]);
// Node i (0 to 2) of the sub-triangle; the centroid corner of a non-triangle is no node (null, and
// the flag set).
noderec* meHandleNode(const mehandle& handle, int i, bool* none);
// The first i whose node is the given one; the flag is set when none is.
int meHandleNodeIndex(const mehandle& handle, const noderec* node, bool* notFound);
// The corners with the nodes' cached values in z; a centroid corner carries the mean of every node's.
void meHandleCornersWithValues(const mehandle& handle, Point3d corners[3]);
double meHandleSignedArea(const mehandle& handle);
// The plane a x + b y + c w + d = 0 through the corners, w their z or their cached values.
void meHandlePlane(const mehandle& handle, double* a, double* b, double* c, double* d);
void meHandleValuePlane(const mehandle& handle, double* a, double* b, double* c, double* d);
// z of the corners' plane at (x, y).
double meHandleZAtPoint(const mehandle& handle, double x, double y);
// The element in which node a of the element directly follows node b (it holds the edge b to a),
// at b's position; empty on the mesh boundary.
mehandle meElementAcrossEdge(const elementrec* element, int a, int b);
mehandle meHandleAcrossSide(const mehandle& handle, int side);
// The 2D neighbour across the element's side that ends at the node (before) or starts at it (after);
// null on the mesh boundary or when the node is not the element's.
elementrec* meiElementAcrossEdgeBeforeNode(const elementrec* element, const noderec* node);
elementrec* meiElementAcrossEdgeAfterNode(const elementrec* element, const noderec* node);
// A boundary node next to the node (for quadratic elements the midside node beside it); null for an
// interior node.
noderec* meNextBoundaryNode(const noderec* node);
// Inside or on a side.
bool mePointInHandle(const mehandle& handle, double x, double y);
bool mePointInElement(elementrec* element, mehandle* handle, double x, double y);

// Walks from the handle (the first element when it is empty) to the sub-triangle holding the point.
// Not found when the walk leaves the mesh or its 999 tests run out, so callers fall back to a scan.
void meWalkToPoint(const elementlisttype& list, mehandle* handle, double x, double y, bool* notFound);
// The walk from the remembered handle, then a scan of every sub-triangle; the scan's find becomes the
// remembered handle.
void meFindElementAtPoint(const elementlisttype& list, mehandle* handle, double x, double y, bool* notFound);
// The element under the mouse cursor of the graphics window: the elements around the node nearest
// to the cursor's world point are tested. x and y are the world point.
void meFindElementUnderCursor(const elementlisttype& list, const nodelistrec& nodes, mehandle* handle, double* x,
                              double* y, bool* notFound);
// Deleting the remembered handle's element forgets it; code that rebuilds 2D elements forgets it too.
void meForgetRememberedHandle();
