// The union of two overlapping spheres at about 10^3 and about 10^4 triangles each, in one run: the
// larger should take less than 30 times the smaller (a pass over every pair of triangles gives 100).
#include <benchmark/benchmark.h>

#include "core/geometry/TriList.h"
#include "geom/solid/Primitives.h"
#include "geom/solid/setops/SetOperations.h"

namespace {

// 12 (divisions + 1)^2 triangles: 972 for 8 divisions, 10092 for 28.
trilistrec* sphere(const Point3d& centre, int divisions) {
  primitiverec p;
  p.sphere.centre = centre;
  p.sphere.radius = 10;
  prSetupPrimitive(p, PR_SPHERE);
  trilistrec* list = nullptr;
  prPrimitiveToTriList(PR_SPHERE, p, list, 2, divisions, 0, 0);
  return list;
}

void BM_UnionOfSpheres(benchmark::State& state) {
  const int divisions = static_cast<int>(state.range(0));
  trilistrec* a = sphere({0, 0, 0}, divisions);
  trilistrec* b = sphere({7.3, 4.1, 2.9}, divisions);
  for (auto _ : state) {
    trilistrec result;
    if (sgPerformOperation(a, b, 0, &result) != 0) state.SkipWithError("the union failed");
    benchmark::DoNotOptimize(result.numTriangles);
  }
  state.counters["triangles_each"] = a->numTriangles;
  soFreeTriList(a);
  soFreeTriList(b);
}
BENCHMARK(BM_UnionOfSpheres)->Arg(8)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
