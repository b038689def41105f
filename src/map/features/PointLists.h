#pragma once
// Arcs and polygons as plain arrays, for the consumers that do not walk the feature records: an
// arc's points (start node, vertices, end node), its plan length, a polygon's loops one array each,
// and a polygon with holes as one ring in which every hole is joined to the boundary by a cut.
// Loops are open rings (consecutive arcs share their joining point once) in the order and direction
// of the side lists. Nothing here changes a record. Out of memory is reported through
// utOutOfMemory and gives an empty result.
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"

struct fpointrec;
struct farcrec;
struct fpolyrec;

// A polygon's loops as coordinates: the outside loop and each inside loop (hole) in list order.
struct fpolyloopsrec {
  std::vector<Point3d> outside;
  std::vector<std::vector<Point3d>> inside;
};
// The same as point records.
struct fpolyloopfptsrec {
  std::vector<fpointrec*> outside;
  std::vector<std::vector<fpointrec*>> inside;
};

std::vector<Point3d> feGetArcMpoints(const farcrec* arc);
std::vector<fpointrec*> feGetArcFpoints(const farcrec* arc);
// The growable-array form: the vector holds only the arc's sequence afterwards.
void feGetArcFpointVector(const farcrec* arc, std::vector<fpointrec*>& points, int* count);
// Sum of the plan distances between consecutive points.
double feGetArcLength(const farcrec* arc);
// Null after an out-of-memory report.
std::unique_ptr<fpolyloopsrec> feGetPolygonMpointArrays(const fpolyrec* polygon);
std::unique_ptr<fpolyloopfptsrec> feGetPolygonFpointArrays(const fpolyrec* polygon);
// Releases the loops and nulls the reference; a null one is left alone.
void feFreePolygonMpointArrays(std::unique_ptr<fpolyloopsrec>& loops);
// One ring with every hole spliced in at its globally closest vertex pair (ties: the lower loop,
// then the lower vertex); a hole of m points adds m + 2. Empty for the universal polygon. Quadratic
// in the number of points; the status bar says which polygon meanwhile.
std::vector<Point3d> feGetPolygonMpoints(const fpolyrec* polygon);
// The first other arc at the node (which must be a node) that has the polygon on a side.
farcrec* feFindPolygonArcAtNode(const farcrec* arc, const fpointrec* node, const fpolyrec* polygon);
