// The 2D-to-3D node links (one column per 2D node, the nearest top-surface node found in its grid
// cell, written to the link file in blocks) for a 400 x 250-node 2D mesh over a top surface of as
// many nodes, with both point-location grids built, against building the grids and searching each
// 2D node's nearest top node alone. The target: the links within 3x of the searches, in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/NodeBuckets.h"
#include "data/NodeList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"

namespace {

constexpr int kColumns = 400, kRows = 250;

struct Meshes {
  nodelistrec top;
  std::vector<noderec*> topNodes;
};

// The 2D mesh's nodes on a unit grid and, one above each, the top surface's.
Meshes& meshes() {
  static Meshes* m = [] {
    auto* made = new Meshes;
    meshrec& mesh = me2DMesh();
    for (int j = 0; j < kRows; ++j)
      for (int i = 0; i < kColumns; ++i) {
        noderec* n = noNewListNode(&mesh.nodes, true, true);
        n->x = i, n->y = j;
        noderec* t = noNewListNode(&made->top, true, true);
        t->x = i + 0.1, t->y = j + 0.1, t->z = 1.0;
        made->topNodes.push_back(t);
      }
    return made;
  }();
  return *m;
}

const std::string& linkPath() {
  static const std::string path = (std::filesystem::temp_directory_path() / "zelt-bench-wash-links.h5").string();
  return path;
}

void SurfaceNodeLinks(benchmark::State& state) {
  Meshes& m = meshes();
  for (auto _ : state) {
    NodePointLocator grid2D, top;
    noBuildMeshPointLocator(&me2DMesh().nodes, grid2D);
    noBuildPointLocator(m.topNodes, top, false);
    hid_t file = -1, linking = -1, group = -1;
    zqCreateFile(linkPath(), &file, true);
    zqCreateGenericGroup(file, "Linking Data", &linking);
    zqCreateGenericGroup(linking, "CO2", &group);
    std::vector<bool> linked(static_cast<std::size_t>(kColumns) * kRows, false);
    FmWashSurfaceMap surface;
    if (!fmiWashSurfaceNodeLinks(top, surface, group, linked)) state.SkipWithError("write failed");
    zqCloseGroup(group);
    zqCloseGroup(linking);
    zqCloseFile(file);
    std::size_t found = 0;
    for (const noderec* n : surface) found += n != nullptr;
    if (found != linked.size()) state.SkipWithError("nodes missed");
  }
  std::filesystem::remove(linkPath());
}
BENCHMARK(SurfaceNodeLinks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void GridsAndNearestSearches(benchmark::State& state) {
  Meshes& m = meshes();
  for (auto _ : state) {
    NodePointLocator grid2D, top;
    noBuildMeshPointLocator(&me2DMesh().nodes, grid2D);
    noBuildPointLocator(m.topNodes, top, false);
    std::size_t found = 0;
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      found += noFindNearestNode(top, n->x, n->y, n->z) != nullptr;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(GridsAndNearestSearches)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
