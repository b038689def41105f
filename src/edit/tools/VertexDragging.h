#pragma once
// Moving the selected vertices of the active TIN or of the active 2D or 3D scatter set, by a mouse
// drag or by a location typed into the coordinate bar.
#include "base/geom/Point3d.h"

struct tinrec;
struct vertexrec;

// kind: the tool block of the object (0x8100 TIN vertices, 0x8600 2D, 0x8900 3D scatter points).
// With a point the typed location is applied once: one selected vertex takes the point, several keep
// their x and y and take its z. Without one the vertices follow the mouse (in plan view) until the
// left button is released. 0 when the vertices moved; 1 when nothing was done or the move was refused
// (locked, or two vertices of the object ending at one location: every vertex then goes back). A TIN
// vertex used by no triangle that lands inside the triangulation splits the triangle it lands in; a
// typed z of 2D scatter points becomes their value in the active dataset.
int ewDragVertices(int control, const Point3d* point, int kind);
// True when moving the vertex to (x, y) leaves one of its triangles with a signed area (counter-
// clockwise positive, the vertex first) below ten times the geometric tolerance.
bool ewiMoveFoldsTriangles(const vertexrec& vertex, double x, double y);
// The selected vertices of the active TIN take the new z, as their z and their value in the TIN's
// elevation dataset (its second active one, else its active one); while that dataset is the one
// shown, the new z is also their value. The dataset's range is updated from the old z (each vertex's
// own value when the old z is the null value -9999). Drops the TIN's contours and labels. Returns 0.
int ewiSetTinVerticesElevation(double newZ, float oldZ);
// The triangles that use the vertex are drawn anew: the TIN's triangle and face lists are rebuilt at
// the redraw it asks for. Nothing for a vertex without triangles.
void ewiRedrawVertexTriangles(const vertexrec& vertex, tinrec& tin);
