// Building the node view of a MODFLOW coverage's arcs, as the feature-properties dialog does when it
// opens. The target: 10^5 arcs within 15x of 10^4 arcs, in the same run (ten times the work, so
// finding a node's row per arc end stays near constant time).
#include <benchmark/benchmark.h>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"

namespace {

// A chain of river arcs in a MODFLOW coverage, node i to node i + 1.
ECovAtts* riverChain(int arcs) {
  ptResetTree();
  fcDeleteAllCoverageAtts();
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  coveragerec* coverage = nullptr;
  fcInstallAttributeLayer();
  feNewFeatureCoverage(&coverage, &feCoverageList, true, item);
  // The rows are made in one pass below, not one search per new feature.
  feSetAttributeHooks(nullptr);
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  atts->SetBcTypes({"River"});
  atts->RebuildTables();
  fpointrec* previous = nullptr;
  for (int i = 0; i <= arcs; ++i) {
    fpointrec* node = nullptr;
    const Point3d at{static_cast<double>(i), 0.0, 0.0};
    feNewFeaturePoint(coverage, &node, 'n', &at);
    if (previous) {
      farcrec* arc = nullptr;
      feNewFeatureArc(coverage, &arc);
      arc->startNode = previous;
      arc->endNode = node;
      feLinkArcToNodes(arc);
    }
    previous = node;
  }
  atts->SyncRowsWithCoverage(coverage);
  atts->GetTable(FK_ARC)->SetAllStringValues(atts->GetTable(FK_ARC)->GetColumnIndex("Type"), "river");
  return atts;
}

void BM_BuildNodeTable(benchmark::State& state) {
  ECovAtts* atts = riverChain(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    EAttTable nodes;
    atts->GetNodeTable(nodes);
    benchmark::DoNotOptimize(nodes.GetNumRows());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_BuildNodeTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
