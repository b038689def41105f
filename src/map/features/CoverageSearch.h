#pragma once
// Searches and comparisons shared across the map: the point nearest a position, coincidence of two
// positions (1e-8 per coordinate), overlap of two arc boxes (within 0.0001), an arc's plan extents,
// a polygon's neighbours, and the busy hook through which the application brackets bulk changes.
#include <list>
#include <vector>

#include "base/geom/Point3d.h"

class coveragerec;
struct fpointrec;
struct farcrec;
struct fpolyrec;

// The free point, node or vertex nearest (x, y), free points first; coordinate differences below
// 1e-8 count as zero, and a record within 1e-8 in every coordinate is returned at once with 0. A
// null coverage is the active one. Without points the record is null and the result the square
// root of the largest double.
double feFindNearestPoint2D(double x, double y, fpointrec** out, const coveragerec* coverage);
double feFindNearestPoint3D(double x, double y, double z, fpointrec** out, const coveragerec* coverage);
// Widens min and max by every node and vertex of the coverage; false, both untouched, without any.
bool feGetNodeBounds(const coveragerec* coverage, Point3d& max, Point3d& min);
bool fePointsCoincide2D(double x1, double y1, double x2, double y2);
bool fePointsCoincide3D(double x1, double y1, double z1, double x2, double y2, double z2);
// Boxes {min x, max x, min y, max y}.
bool feArcBoundsOverlap(const double a[4], const double b[4]);
// Nothing for a null arc.
void feGetArcExtents2D(const farcrec* arc, Point2d& min, Point2d& max);
// The distinct polygons other than itself and the universal one that share an arc with it, in
// the order of its loops.
int feGetAdjacentPolygons(const fpolyrec* polygon, std::vector<fpolyrec*>& adjacent);
// The same as a list, emptied first.
void feGetAdjacentPolygonList(const fpolyrec* polygon, std::list<fpolyrec*>& adjacent);

// The routine the coverages call with 1 before and 0 after a bulk rebuild; the program sets it once
// at start-up (a later call replaces it).
using feBusyHookRoutine = int (*)(int);
void feSetHookRoutine(feBusyHookRoutine hook);
// The hook's answer; 0 without one.
int feCallBusyHook(int busy);
