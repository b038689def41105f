/*
 * Makes the surfaces consistent with one another and builds the 2D mesh that is later extruded.
 * IntersectSurfaces works on a flattened copy of the primary TIN whose vertices index the rows of
 * surfaces. It splits triangles where two surfaces cross, orders the values, applies the coverage
 * limits to vertices the splits added, and finally meshes the TIN. The offset it sets is needed
 * afterwards by BuildLayeredMesh.
 */
#include <cmath>

#include "app/horizons/Horizons.h"
#include "base/progress/Progress.h"
#include "geom/meshgen/MeshFromTin.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexList.h"

namespace {

// A corner crosses when the lower surface lies above the upper one beyond 5 * 2^-22 relative.
bool crosses(float lower, float upper) { return lower - upper > std::fabs((lower + upper) * 1.1920929e-6f); }

// The modified TIN lives for the step only, whatever way the step ends.
struct ModifiedTin {
  tinrec* tin = nullptr;
  ~ModifiedTin() {
    if (tin) tnDeleteTin(tin);
  }
};

}  // namespace

bool EHorizons::IntersectSurfaces(int n, bool buildWorking2DMesh) {
  EProgress progress;
  progress.Begin("Intersecting surfaces...", 0.01);
  ModifiedTin modified;
  modified.tin = tnCopyTin(primaryTin, nullptr);
  if (!modified.tin) throw HorException(HorException::kAbort);
  tinrec& tin = *modified.tin;
  tnSetTinVisible(&tin, true, false);
  tnSetTinName(&tin, "Modified TIN");
  vrNumberVertices(tin.vertices);
  // Coordinates are taken relative to the first vertex, which keeps them small; world positions
  // are recovered by adding offset again.
  offset = tin.vertices.head ? Point3d{tin.vertices.head->x, tin.vertices.head->y, 0.0} : Point3d{0, 0, 0};
  for (vertexrec* v = tin.vertices.head; v; v = v->next) v->x -= offset.x, v->y -= offset.y, v->z = 0.0;
  vrForgetExtents(tin.vertices);
  const int primaryCount = primaryTin->vertices.count;

  if (options.intersectSurfaces) {
    HorizonSplitEdgeMap splitEdges;
    const double pairs = n * (n - 1) / 2.0;
    int done = 0;
    for (int i = 0; i < n; ++i) {
      for (int k = i + 1; k < n; ++k) {
        if (buildWorking2DMesh) {
          // The list grows while it is walked: triangles made by a split are tested too.
          for (tintrianglerec* t = tin.triangles.head; t; t = t->next) {
            float lower[3], upper[3];
            int mask = 0;
            for (int c = 0; c < 3; ++c) {
              // Vertex ids start at 1 and the surface rows at 0. This needs the numbering done
              // above.
              const size_t index = static_cast<size_t>(t->corner[c]->id - 1);
              lower[c] = surfaces[i][index], upper[c] = surfaces[k][index];
              if (crosses(lower[c], upper[c])) mask |= 1 << c;
            }
            // Masks 0 and 7 mean that no corner or every corner crosses, so no edge needs a split.
            // With only corner 0 crossing, mask is 1 and the split receives 6, the corners in
            // proper order.
            if (mask != 0 && mask != 7) SplitCrossingTriangle(&tin, t, ~mask & 7, lower, upper, i, k, splitEdges);
          }
        }
        std::vector<float>& low = surfaces[i];
        std::vector<float>& up = surfaces[k];
        for (size_t v = 0; v < low.size(); ++v) {
          // The last surface is the top and cuts those below it; otherwise the lower surface
          // pushes the upper one up. Values 5 below and 3 above become 5 and 5, or 3 and 3 against
          // the top.
          if (k == n - 1 && up[v] < low[v])
            low[v] = up[v];
          else if (up[v] < low[v])
            up[v] = low[v];
        }
        progress.Update(++done / pairs);
      }
    }
  }

  if (options.useConceptualModel) {
    std::vector<Point3d> points;
    for (const vertexrec* v = tin.vertices.head; v; v = v->next)
      points.push_back({v->x + offset.x, v->y + offset.y, 0});
    runningTop = surfaces[0];
    for (int k = 1; k <= n - 2; ++k) {
      int horizon = 0;
      for (const auto& [id, position] : horizonPositions)
        if (id != 0 && position == k - 1) horizon = id;
      currentCoverage = FindHorizonCoverage(horizon);
      // The row is passed as a copy because StoreSurfaceRow overwrites surfaces[k] with the
      // running top before it reads the values. Starting at primaryCount leaves the original
      // vertices as they are.
      if (currentCoverage) StoreSurfaceRow(points, std::vector<float>(surfaces[k]), k, primaryCount);
    }
  }

  if (buildWorking2DMesh) {
    vrBuildVertexElevationFunction(tin.vertices, nullptr);
    if (!bmBuild2DMeshFromTin(tin, true, false)) throw HorException(HorException::kAbort);
    working2DMesh = true;
  }
  progress.Update(1.0);
  return true;
}
