// Crossing lists under every column of a 200 x 200 grid through a closed solid whose top is a wavy
// surface of m x m cells: the bucket index should keep the time per column nearly flat as m grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/geometry/TriList.h"
#include "data/tree/ProjectTree.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"

namespace {

constexpr double kSize = 1000.0;
constexpr int kColumns = 200;

void addTriangle(trilistrec& list, int a, int b, int c) {
  trianglerec t;
  t.corner[0] = a, t.corner[1] = b, t.corner[2] = c;
  list.triangles.push_back(t);
}

// A closed body over [0, kSize]^2: a wavy top and a flat bottom of m x m cells each, joined by walls.
trilistrec* wavyBlock(int m) {
  trilistrec* list = soInitTriList();
  const int row = m + 1;
  for (int layer = 0; layer < 2; ++layer)
    for (int j = 0; j <= m; ++j)
      for (int i = 0; i <= m; ++i) {
        const double x = kSize * i / m, y = kSize * j / m;
        list->points.push_back({x, y, layer == 0 ? 100.0 + 10.0 * std::sin(x / 50.0) * std::cos(y / 70.0) : 0.0});
      }
  auto at = [&](int layer, int i, int j) { return layer * row * row + j * row + i; };
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < m; ++i) {
      addTriangle(*list, at(0, i, j), at(0, i + 1, j), at(0, i + 1, j + 1));
      addTriangle(*list, at(0, i, j), at(0, i + 1, j + 1), at(0, i, j + 1));
      addTriangle(*list, at(1, i, j), at(1, i + 1, j + 1), at(1, i + 1, j));
      addTriangle(*list, at(1, i, j), at(1, i, j + 1), at(1, i + 1, j + 1));
    }
  // The walls: each boundary edge of the top joined to the one below it.
  std::vector<std::pair<int, int>> edges;
  for (int k = 0; k < m; ++k) {
    edges.push_back({at(0, k, 0), at(0, k + 1, 0)});
    edges.push_back({at(0, m, k), at(0, m, k + 1)});
    edges.push_back({at(0, k + 1, m), at(0, k, m)});
    edges.push_back({at(0, 0, k + 1), at(0, 0, k)});
  }
  const int below = row * row;
  for (const auto& [a, b] : edges) {
    addTriangle(*list, a, b + below, b);
    addTriangle(*list, a, a + below, b + below);
  }
  list->numPoints = static_cast<int>(list->points.size());
  list->numTriangles = static_cast<int>(list->triangles.size());
  return list;
}

void BM_IntersectionListsPerColumn(benchmark::State& state) {
  ptResetTree();
  soDeleteAllSolids();
  soInstallSolidTreeItems();
  solidrec* solid = soNewSolid(true, "", "", nullptr);
  soSetSolidTriList(solid, wavyBlock(static_cast<int>(state.range(0))));
  soUpdateSolidMeasures(solid);
  goiBuildSolidTriangleIndex(nullptr);
  for (auto _ : state)
    for (int j = 0; j < kColumns; ++j)
      for (int i = 0; i < kColumns; ++i) {
        solidintersectlist list;
        benchmark::DoNotOptimize(
            goiBuildSolidIntersectList(list, kSize * (i + 0.5) / kColumns, kSize * (j + 0.5) / kColumns));
        goiFreeIntersectList(list);
      }
  state.SetItemsProcessed(state.iterations() * kColumns * kColumns);
  state.counters["triangles"] = soGetSolidTriangleCount(solid);
  goiFreeSolidTriangleIndex();
  soDeleteAllSolids();
  ptResetTree();
}

}  // namespace

BENCHMARK(BM_IntersectionListsPerColumn)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);
