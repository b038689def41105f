#pragma once
// Delaunay tetrahedralization of the points of a vertex list by incremental insertion (Bowyer and
// Watson, 1981). A first tetrahedron is made from four well-spread points near the corners of the
// bounding box; the others go in a biased randomised order along a space-filling curve
// (InsertionOrder.h). Each is located by walking from the previous one's tetrahedron, and either lies
// inside, where the tetrahedra whose circumspheres hold it are replaced by a star around it, or
// outside, where it is joined to the hull faces it sees and to the tetrahedra behind them whose
// circumspheres hold it. Usual cost O(n log n) for scattered points.
//
// A run works in coordinates centred on the bounding box, by a shift that moves every point exactly
// (an axis whose points come near zero is not shifted), so the result is that of the points as
// given. The side tests of the walk and of the hull and the in-sphere test that grows each cavity are
// exact (TetraPredicates.h), points on a circumsphere counting as inside it, so the tetrahedra are
// Delaunay to the last bit. A plane tolerance of 1e-10 times the box diagonal only finds repeated
// points and a first tetrahedron that is not flat. Module state (the visit counter, the tolerance, the
// cavity array) serves one run at a time.
#include <vector>

#include "base/geom/Point3d.h"

struct vertexlistrec;
struct vertexrec;
struct tetrarec;
struct tetralistrec;

// Tetrahedralizes every point of the list into the empty tetrahedron list. Points repeating an
// earlier point are deleted from the vertex list. All points coplanar (or fewer than four): the warning
// "Error: 3D scatter points ill-defined. (All 3D scatter points are co-planar)" and no tetrahedra.
// windowPercent widens the box whose corners pick the first points. Out of memory anywhere in the
// run: the report (naming the record that could not be made, or "ttTetrate" for the run's work
// arrays), and the run ends and takes its tetrahedra back; nothing is thrown. The points and
// gmTolerance are as before when it returns, whatever happened.
void ttTetrate(vertexlistrec& list, tetralistrec& tetras, double windowPercent = 0.0);

// The building blocks, also used by the 3D natural-neighbour interpolation. They use the plane
// tolerance of the last ttTetrate (or the one set with ttSetPlaneTolerance).
void ttSetPlaneTolerance(double planeTol);
double ttPlaneTolerance();
// One more than the last value; at the largest int the warning "Error in ttIncrementFlag" and no change.
int ttIncrementFlag();
// Inserts a vertex lying inside the tetrahedralization; tetra must hold it. On return tetra is one of
// the new tetrahedra.
void ttInsertInteriorPoint(tetrarec*& tetra, vertexrec* vertex, tetralistrec& tetras);
// Inserts a vertex outside the hull; tetra is the hull tetrahedron where the location walk left. The
// tetrahedra removed are first copied into keep when it is given. On return tetra is one of the new
// tetrahedra. False, with nothing changed, when no hull face is seen from the point; false too when
// memory ran out (the tetrahedralization may then have a hole).
bool ttInsertExteriorPoint(tetrarec*& tetra, vertexrec* vertex, tetralistrec* keep, tetralistrec& tetras);
// Appends to the cavity every tetrahedron reachable from tetra through neighbours whose circumsphere
// holds the point, stamping each one visited; the caller puts tetra itself in first.
void ttTetraWithPointInsideCircumsphere(const Point3d& point, tetrarec* tetra, int stamp,
                                        std::vector<tetrarec*>& cavity);
// Point in the circumsphere or on it, decided exactly.
bool ttInsideCircumsphere(const tetrarec* tetra, const Point3d& point);
// Makes the first tetrahedron from the first four points (replacing the fourth while they are coplanar).
bool ttMakeFirstTetra(vertexlistrec& list, tetralistrec& tetras);
// Moves the points nearest the eight corners of the widened box to the head of the list.
void ttMoveExtremePointsFirst(vertexlistrec& list, double windowPercent);
// Inserts every point not yet inserted, in the insertion order, with a progress display; stops when
// memory runs out.
void ttiInsertPoints(tetralistrec& tetras, vertexlistrec& list);
