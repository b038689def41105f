#include "geom/scatter/interp/NaturalNeighborScheme.h"

#include <algorithm>
#include <vector>

#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/Idw2D.h"
#include "geom/scatter/interp/Idw3D.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/natneigh/BoundingWindow.h"
#include "geom/scatter/natneigh/NaturalNeighbor2D.h"
#include "geom/scatter/natneigh/NaturalNeighbor3D.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"

namespace {

// The corners of the bounding window take inverse distance weighted values over the points, with
// the natural-neighbour nodal functions just fitted, so a trend in the data carries on to the corners.
// The natural-neighbour run has no triangulation of its own here, so the search is the exhaustive one.
double cornerEstimate(vertexlistrec& vertices, double x, double y) {
  const int nodal = nbGetNodalFunction();
  if (nodal != NB_CONSTANT) {
    int point = 0;
    for (vertexrec* v = vertices.head; v; v = v->next, ++point)
      if (const double* fitted = nbNodalCoefficients2D(point)) std::copy(fitted, fitted + 5, iniCoefficients(*v));
  }
  inIdwVariables& idw = inGet2DVariables().idw;
  const int scheme = idw.weightsSearchScheme;
  idw.weightsSearchScheme = 0;
  trianglelistrec none;
  bool failed = false;
  const double value = nodal == NB_GRADIENT    ? iniIdw2DGradient(none, vertices, x, y, failed)
                       : nodal == NB_QUADRATIC ? iniIdw2DQuadratic(none, vertices, x, y, failed)
                                               : iniIdw2DConstant(none, vertices, x, y, failed);
  idw.weightsSearchScheme = scheme;
  return value;
}

// Runs towards the TIN, the 2D mesh, the 2D grid or the set itself lie in plan view.
bool planView(int targetKind) { return targetKind == 0 || targetKind == 3 || targetKind == 4 || targetKind == 5; }

bool setUp2D(vertexlistrec& vertices, trianglelistrec&, int targetKind) {
  std::vector<Point3d> points;
  std::vector<double> values;
  for (vertexrec* v = vertices.head; v; v = v->next) {
    points.push_back({v->x, v->y, v->z});
    values.push_back(v->scalarValue);
  }
  nbSetOutsideHullValue(inGetDefaultExtrapolation(), inGet2DVariables().useLog, inGetMinimumLogValue());
  nbTargetExtents target;
  const bool hasTarget = nbGetTargetExtents(targetKind, target);
  return nbSetUpNaturalNeighborInterpolation(points, values, hasTarget ? &target : nullptr, planView(targetKind),
                                             [&vertices](double x, double y) { return cornerEstimate(vertices, x, y); });
}

// Callers without a tetrahedron list of their own share this one.
tetralistrec& tetraListOr(tetralistrec* tetrahedra) {
  static tetralistrec shared;
  return tetrahedra ? *tetrahedra : shared;
}

bool setUp3D(vertexlistrec& vertices, tetralistrec* tetrahedra, int targetKind) {
  nbSetOutsideHullValue(inGetDefaultExtrapolation(), inGet3DVariables().useLog, inGetMinimumLogValue());
  nbTargetExtents target;
  const bool hasTarget = nbGetTargetExtents(targetKind, target);
  return nbSetUp3DNaturalNeighborInterpolation(vertices, tetraListOr(tetrahedra), hasTarget ? &target : nullptr,
                                               [&vertices](double x, double y, double z) {
                                                 bool failed = false;
                                                 return iniIdw3D(x, y, z, vertices, failed);
                                               });
}

}  // namespace

void inInstallNaturalNeighborScheme() {
  inSchemeHooks hooks;
  hooks.setUp2D = setUp2D;
  hooks.value2D = [](double x, double y, vertexlistrec&, trianglelistrec&, double*) {
    return nbNaturalNeighbor2D(x, y);
  };
  hooks.finish2D = [](vertexlistrec*) { nbFreeNaturalNeighborInterpolation(); };
  hooks.setUp3D = setUp3D;
  hooks.value3D = [](double x, double y, double z, vertexlistrec& vertices, tetralistrec* tetrahedra, double*) {
    return nbNaturalNeighbor3D(x, y, z, vertices, tetraListOr(tetrahedra));
  };
  hooks.finish3D = [](vertexlistrec* vertices, tetralistrec* tetrahedra) {
    if (vertices) nbFreeNaturalNeighborInterpolation3D(tetraListOr(tetrahedra), *vertices);
  };
  inSetSchemeHooks(IN_NATURAL_NEIGHBOR, hooks);
}
