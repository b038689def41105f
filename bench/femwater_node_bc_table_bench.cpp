// The node table's round (the selected nodes, their table, the edited table back on the mesh as
// constant heads) beside daRead3DMeshBCData reading as many heads, on one 999 x 99 x 9 hexahedron 3D
// mesh (10^6 nodes) whose first 10^5 boundary nodes are selected, in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "hexahedron_lattice.h"
#include "models/femwater/FemwaterBcDataFile.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterBcTables.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int kHeads = 100000;

void meshWithSelection() {
  static const bool built = [] {
    meshrec& mesh = me3DMesh();
    buildHexahedronLattice(mesh, 999, 99, 9);
    mesh.UpdateIds();
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
    int n = 0;
    for (bdnoderec* b = mesh.boundaryNodes; b && n < kHeads; b = b->next, ++n) b->node->flags |= NODE_SELECTED;
    return true;
  }();
  (void)built;
}

// The table as the user leaves it: every row a constant head of its own.
EAttTable editedTable(const std::vector<noderec*>& nodes) {
  EAttTable table = fwBuildNodeBcTable(nodes, 0);
  for (int row = 0; row < table.GetNumRows(); ++row) {
    table.SetIntValueByName(row, fwcol::kHeadBc, 1);
    table.SetDoubleValueByName(row, fwcol::kHeadConst, 100.0 + row * 0.001);
  }
  return table;
}

RecordingUserInterface& quiet() {
  static RecordingUserInterface ui;
  return ui;
}

void BM_FemwaterNodeBcTableApply(benchmark::State& state) {
  quiet();
  meshWithSelection();
  const EAttTable edited = editedTable(fwSelectedNodes());
  for (auto _ : state) {
    state.PauseTiming();
    fwFreeBcData();
    state.ResumeTiming();
    const std::vector<noderec*> nodes = fwSelectedNodes();
    benchmark::DoNotOptimize(fwBuildNodeBcTable(nodes, 0));
    fwApplyNodeBcTable(edited, nodes);
  }
}

void BM_FemwaterBcDataFileReadHeads(benchmark::State& state) {
  quiet();
  meshWithSelection();
  fwFreeBcData();
  fwApplyNodeBcTable(editedTable(fwSelectedNodes()), fwSelectedNodes());
  const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-table.3bc")).string();
  fwWriteBCDataFile(path);
  for (auto _ : state) {
    state.PauseTiming();
    fwFreeBcData();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    state.ResumeTiming();
    daRead3DMeshBCData(file);
    std::fclose(file);
  }
  std::filesystem::remove(path);
}

BENCHMARK(BM_FemwaterNodeBcTableApply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FemwaterBcDataFileReadHeads)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
