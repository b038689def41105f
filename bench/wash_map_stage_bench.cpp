// The 2D pass of Map -> WASH123D over a 200 x 200-node mesh with 400 "spec. stage" arcs of ten nodes
// each, against 400 passes over the nodes that only test each against a box. The target: the pass
// within 3x of the box tests, in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/tree/TreeLookups.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/WashMapDrivers.h"

namespace {

constexpr int kSide = 200;
constexpr int kArcs = 400;

fpointrec* node(coveragerec* c, double x, double y) {
  fpointrec* p = nullptr;
  const Point3d at{x, y, 0.0};
  feNewFeaturePoint(c, &p, 'n', &at);
  return p;
}

// The mesh's nodes, and a 2D coverage of a WASH123D model whose arcs each run along ten nodes of a row.
coveragerec* model() {
  static coveragerec* coverage = [] {
    meshrec& mesh = me2DMesh();
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        noderec* n = noNewListNode(&mesh.nodes, true, true);
        n->x = i, n->y = j;
      }
    wsSimulation = std::make_unique<EWsSimulation>();
    wsSimulation->initialised = true;
    ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
    item->GetModel()->m_model = "WASH123D";
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, item);
    if (!fcGetCoverageAtts(c)) fcNewCoverageAtts(c);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.m_coverageType = "2D";
    atts.SetBcTypes({"Specified Stage"});
    atts.RebuildTables();
    for (int a = 0; a < kArcs; ++a) {
      const double y = a % kSide, x0 = (a / kSide) * 100.0;
      farcrec* arc = nullptr;
      feNewFeatureArc(c, &arc);
      arc->startNode = node(c, x0, y);
      arc->endNode = node(c, x0 + 9.0, y);
      feLinkArcToNodes(arc);
      atts.AddFeatureRow(arc->id, FK_ARC);
      atts.SetStringValue(FK_ARC, arc->id, "Flow bc", "spec. stage");
      atts.SetDoubleValue(FK_ARC, arc->id, "Node1 Stage", 1.0);
      atts.SetDoubleValue(FK_ARC, arc->id, "Node2 Stage", 2.0);
    }
    feSetActiveCoverage(c, false);
    return c;
  }();
  return coverage;
}

void MapStageArcs(benchmark::State& state) {
  coveragerec* c = model();
  for (auto _ : state) {
    benchmark::DoNotOptimize(fmMapWash2DBoundaryConditions({c->treeItem}, wsSimulation->bc2D));
    if (wsSimulation->bc2D.Entries(WS2D_STAGE).size() != std::size_t(kArcs) * 10) state.SkipWithError("nodes missed");
  }
}
BENCHMARK(MapStageArcs)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BoxTestPasses(benchmark::State& state) {
  model();
  for (auto _ : state) {
    int inside = 0;
    for (int a = 0; a < kArcs; ++a) {
      const double y = a % kSide, x0 = (a / kSide) * 100.0, tolerance = 1e-6;
      for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
        inside +=
            !(n->x < x0 - tolerance || n->y < y - tolerance || n->x > x0 + 9.0 + tolerance || n->y > y + tolerance);
    }
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BoxTestPasses)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
