// Writing and reading a coverage of 10^5 arcs (a chain of nodes, one vertex per arc) through its
// HDF5 group, against writing and reading the same arrays with the format library's array calls.
#include <benchmark/benchmark.h>
#include <hdf5.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "io/project/groups/CoverageGroupReader.h"
#include "io/project/groups/CoverageGroupWriter.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "paired_timing.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// A chain coverage is written and read through its group, while Columns holds the same numbers as
// flat vectors for the plain array calls. timeAgainstReference takes both sides as pairs of a
// preparing and a working function. The reading benchmark first writes both files once and then
// only opens them read-only.
constexpr int kArcs = 100000;

// The process id in the name keeps two runs at the same time from writing over each other's files.
std::string benchFile(const char* name) { return "/tmp/" + std::string(name) + std::to_string(getpid()) + ".h5"; }

coveragerec* makeChain() {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, nullptr, false, nullptr);
  fpointrec* previous = nullptr;
  // The loop includes kArcs because a chain has one node more than it has arcs: i = 0 makes only a
  // node, and each later i makes a node and the arc back to the previous one, 100001 nodes and
  // 100000 arcs.
  for (int i = 0; i <= kArcs; ++i) {
    fpointrec* node = nullptr;
    const Point3d at{static_cast<double>(i), 0.0, 1.0};
    feNewFeaturePoint(coverage, &node, 'n', &at);
    if (previous) {
      farcrec* arc = nullptr;
      feNewFeatureArc(coverage, &arc);
      arc->startNode = previous, arc->endNode = node;
      auto* link = new fvertexlink;
      // The bend lies midway between the two nodes in x and half a unit off their line: for i = 1,
      // between x = 0 and x = 1, it is at (0.5, 0.5).
      const Point3d bend{i - 0.5, 0.5, 1.0};
      feNewFeaturePoint(coverage, &link->vertex, 'v', &bend);
      arc->vertices = link;
      // Linking comes after both end nodes are set on the arc.
      feLinkArcToNodes(arc);
    }
    previous = node;
  }
  return coverage;
}

// The arrays the coverage group holds, as plain columns.
struct Columns {
  // The node columns get one entry per node and the others one per arc. The constructor reads both
  // end nodes and the first vertex of each arc without a test, so it suits only coverages such as
  // makeChain's, where every arc has them.
  std::vector<int> nodeIds, arcIds, node1, node2, vertexArcs;
  std::vector<double> nodeX, nodeY, nodeZ, vertexX, vertexY, vertexZ;
  explicit Columns(const coveragerec* c) {
    for (const fpointrec* p = c->nodes.head; p; p = p->next)
      if (p->info) nodeIds.push_back(p->info->id), nodeX.push_back(p->x), nodeY.push_back(p->y), nodeZ.push_back(p->z);
    for (const farcrec* a = c->arcs.head; a; a = a->next) {
      arcIds.push_back(a->id), node1.push_back(a->startNode->info->id), node2.push_back(a->endNode->info->id);
      const fpointrec* v = a->vertices->vertex;
      vertexArcs.push_back(a->id), vertexX.push_back(v->x), vertexY.push_back(v->y), vertexZ.push_back(v->z);
    }
  }
  // The pointers refer to this object's own vectors, so the list is good only while the object
  // lives. They are not const because the reading benchmark fills the same vectors again.
  std::vector<std::pair<const char*, std::vector<int>*>> ints() {
    return {{"n_id", &nodeIds}, {"a_id", &arcIds}, {"a_n1", &node1}, {"a_n2", &node2}, {"v_arc", &vertexArcs}};
  }
  std::vector<std::pair<const char*, std::vector<double>*>> doubles() {
    return {{"n_x", &nodeX}, {"n_y", &nodeY}, {"n_z", &nodeZ}, {"v_x", &vertexX}, {"v_y", &vertexY}, {"v_z", &vertexZ}};
  }
};

// H5F_ACC_TRUNC empties a file that already exists, so every writing round starts from an empty
// file instead of meeting the arrays of the round before.
H5Handle newFile(const std::string& path) {
  return {H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT), H5Fclose};
}
H5Handle openFile(const std::string& path) { return {H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose}; }

void BM_WriteCoverage(benchmark::State& state) {
  coveragerec* coverage = makeChain();
  Columns columns(coverage);
  const std::string mine = benchFile("coverage-write-"), plain = benchFile("coverage-arrays-");
  timeAgainstReference(
      state, [] {}, [&] { feWriteCoverageHdf5(newFile(mine).get(), coverage, "Coverage1", -1, false); }, [] {},
      [&] {
        const H5Handle file = newFile(plain);
        for (auto& [name, values] : columns.ints())
          zqWriteIntArray(file.get(), name, static_cast<int>(values->size()), values->data(), -1);
        for (auto& [name, values] : columns.doubles())
          zqWriteDoubleArray(file.get(), name, static_cast<int>(values->size()), values->data(), -1);
      });
  std::remove(mine.c_str());
  std::remove(plain.c_str());
  feDeleteCoverage(coverage, nullptr);
}
BENCHMARK(BM_WriteCoverage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadCoverage(benchmark::State& state) {
  coveragerec* source = makeChain();
  Columns columns(source);
  const std::string mine = benchFile("coverage-read-"), plain = benchFile("coverage-arrays-read-");
  feWriteCoverageHdf5(newFile(mine).get(), source, "Coverage1", -1, false);
  {
    // The block ends the handle's life here, before the timed rounds open the same path for
    // reading.
    const H5Handle file = newFile(plain);
    for (auto& [name, values] : columns.ints())
      zqWriteIntArray(file.get(), name, static_cast<int>(values->size()), values->data(), -1);
    for (auto& [name, values] : columns.doubles())
      zqWriteDoubleArray(file.get(), name, static_cast<int>(values->size()), values->data(), -1);
  }
  // Columns holds copies of the numbers, so the source coverage can go before the reference reads
  // use them.
  feDeleteCoverage(source, nullptr);
  coveragerec* target = nullptr;
  timeAgainstReference(
      state,
      [&] {
        // Each round reads into a new, empty coverage; without this the features of one round
        // would be added to those of the last.
        feDeleteCoverage(target, nullptr);
        feNewFeatureCoverage(&target, nullptr, false, nullptr);
      },
      [&] {
        const H5Handle file = openFile(mine);
        // The group is declared after the file, so it is destroyed first, while the file is still
        // open.
        const H5Handle group = h5OpenGroup(file.get(), "Coverage1");
        feReadCoverageFeaturesHdf5(group.get(), target, false);
      },
      [] {},
      [&] {
        const H5Handle file = openFile(plain);
        for (auto& [name, values] : columns.ints())
          zqReadIntArray(file.get(), name, static_cast<int>(values->size()), values->data());
        for (auto& [name, values] : columns.doubles())
          zqReadDoubleArray(file.get(), name, static_cast<int>(values->size()), values->data());
      });
  // The preparing step deletes only the coverage of the round before, so the last one is left for
  // this call.
  feDeleteCoverage(target, nullptr);
  std::remove(mine.c_str());
  std::remove(plain.c_str());
}
BENCHMARK(BM_ReadCoverage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
