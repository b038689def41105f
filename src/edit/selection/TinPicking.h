#pragma once
// Click and box selection of the TIN module's and the scatter modules' select tools: vertices (TIN
// vertices and scatter points share the vertex routines), triangles, TINs and scatter sets. Clicks
// toggle; boxes only add. x and y are window pixels.
#include "base/geom/Point3d.h"
#include "edit/selection/MouseGestures.h"

struct scatterlisttype;
struct tintrianglerec;
struct trianglelistrec;
struct vertexlistrec;
struct vertexrec;

// By the current tool: the active TIN's vertices (Select Vertices; the TIN shown and not empty), or
// the points of the active 2D or 3D scatter set (its Select Scatter Points; the set shown and not
// empty); null otherwise.
vertexlistrec* seGetCurrentVertexList();
// Active vertices; every vertex with the TIN tool, and inactive scatter points too when their module
// draws them.
bool seIsEligibleVertex(const vertexrec& vertex);
// The eligible vertex of the current list within 8 pixels of the click in x and y that is closest in
// the view plane (the first on a tie); null when none.
vertexrec* seFindClosestVertex(int x, int y);
// The same over a given list.
vertexrec* seFindClosestVertexIn(vertexlistrec& list, int x, int y);
// Adds the list's eligible vertices and sets the all-vertices-selected flag.
void seSelectAllVertices(vertexlistrec& list);
// Toggles the closest vertex; true when there was one.
bool sePickVertex(int x, int y);
// Adds the list's eligible vertices whose screen point lies in the rectangle, highlighted at once.
void seSelectVerticesInRect(vertexlistrec& list, const ScreenRect& rect);
// Tracks a box from the press point and adds the eligible vertices in it; true when the gesture was
// a click (nothing selected).
bool seDragSelectVertices(int x, int y);

// Polygon selection: one of the two polygons is given (the other null), a world polygon tested in
// plan x and y, or a screen polygon in window pixels; count is its number of points (closed
// implicitly). Only added, never removed.
// Eligible vertices strictly inside.
void seSelectVerticesInPoly(vertexlistrec& list, const Point3d* world, const IntPoint2d* screen, int count);
// Triangles of the active TIN with no corner outside (a corner on the outline counts as inside).
void seSelectTrianglesInPoly(const Point3d* world, const IntPoint2d* screen, int count);
// A rubber line from the click: every triangle of the active TIN an edge of which the line crosses
// is toggled, in list order, until a toggle fails. Nothing without triangles.
void seLineSelectTriangles(int x, int y);
// TINs whose centre marker is strictly inside; each new one becomes active in turn.
void seSelectTinsInPoly(const Point3d* world, const IntPoint2d* screen, int count);
// Sets of the list whose centre marker is strictly inside.
void seSelectScatterSetsInPoly(scatterlisttype& list, const Point3d* world, const IntPoint2d* screen, int count);

// 0 when a triangle of the list contains the click in view coordinates (the first in list order, on
// a shared edge too), stored in triangle; 1 when none does.
int seFindTriangle(const trianglelistrec& triangles, int x, int y, tintrianglerec*& triangle);
// Toggles the active TIN's triangle under the click; true when one changed.
bool sePickTriangle(int x, int y);
// Box of the active TIN's triangles whose three corners lie in it; the click flag as for vertices.
bool seDragSelectTriangles(int x, int y);
// Box of TINs by their centre markers; each new one becomes active in turn. Click flag.
bool seDragSelectTins(int x, int y);
// Box of the list's sets by their centre markers. Click flag.
bool seDragSelectScatterSets(int x, int y, scatterlisttype& list);
