#pragma once
// Finding the TIN triangle that holds a point and the vertex nearest a point. The walk moves from
// triangle to triangle towards the point, usually crossing O(sqrt n) triangles; the linear search is
// the fallback when the walk leaves the TIN.
#include "base/geom/TinAccess.h"

// Walks from start (-1: the first triangle) towards (x, y): the first edge whose inner side the point
// is not on (gmPointOnSideOfLine with gmTolerance, edges 0, 1, 2) is crossed. Returns the triangle that
// holds the point, or -1 with notFound set when the walk steps off the hull or, in a TIN where it would
// go round in circles, after as many steps as there are triangles.
int trWalkToPoint(const trTinAccess& tin, int start, double x, double y, bool& notFound);
// trWalkToPoint that also tells whether the walk stepped off the hull: over a convex triangulation the
// point then lies outside it, and no other triangle needs a look.
int trWalkToPoint(const trTinAccess& tin, int start, double x, double y, bool& notFound, bool& steppedOffHull);
// The first triangle in list order that holds the point (trContainsPoint), or -1 with notFound set.
int trFindTriangleLinear(const trTinAccess& tin, double x, double y, bool& notFound);
// trWalkToPoint from the first triangle, then trFindTriangleLinear when the walk fails.
int trFindTriangle(const trTinAccess& tin, double x, double y, bool& notFound);

// The vertex nearest in plan by linear search (the first of equally near ones), or -1 without vertices.
int vrNearestVertex(const trTinAccess& tin, double x, double y);
// Walks from the remembered triangle (the first when none) to the point; found, the triangle is
// remembered and its nearest vertex returned, else vrNearestVertex.
int tnFindNearestVertex(const trTinAccess& tin, double x, double y);
// The TIN calls this whenever it deletes triangles, and a new project calls it.
void tnForgetRememberedTriangle();
