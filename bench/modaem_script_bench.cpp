// The MODAEM script of 20000 wells inside a boundary of 100 vertices. The target: the whole write
// within 3x of formatting the wells' lines alone, in the same run (so the attribute look-ups and
// the inside tests cost no more than the text itself).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "models/modaem/AemModelCoverages.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemScriptText.h"

namespace {

// Builds a conceptual model in the project tree and times writing its MODAEM input files; a second
// benchmark formats just one line of text per well. buildModel puts a boundary coverage and a
// wells coverage under one model item and returns the coverages found beneath it, which
// aemWriteInputFiles receives in each iteration. Both benchmarks use the same number of wells at
// the same positions, so their times and their items per second can be compared directly.
constexpr int kWells = 20000;
constexpr int kBoundaryVertices = 100;

struct Model {
  ETreeItem* item = nullptr;
  std::vector<ETreeItem*> coverages;
};

// The boundary flag and the condition types are set before RebuildTables, so that the attribute
// tables are built from the final settings. Rows and values are added to them only afterwards.
coveragerec* newCoverage(ETreeItem* model, std::set<std::string> bcs, bool boundary) {
  coveragerec* c = nullptr;
  feNewFeatureCoverage(&c, &feCoverageList, true, model);
  ECovAtts& atts = *fcGetCoverageAtts(c);
  atts.m_defineBoundary = boundary;
  atts.SetBcTypes(std::move(bcs));
  atts.RebuildTables();
  return c;
}

// A square boundary of one arc from a node round through its vertices, and a grid of wells in it.
Model buildModel() {
  // The benchmark function may be entered several times while the library settles the iteration
  // count, so each build starts from a reset tree.
  ptResetTree();
  fcInstallAttributeLayer();
  Model model;
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  item->GetModel()->m_model = "MODAEM";
  model.item = item;
  coveragerec* boundary = newCoverage(item, {"Specified Head"}, true);
  fpointrec* start = nullptr;
  const Point3d origin{0.0, 0.0, 0.0};
  feNewFeaturePoint(boundary, &start, 'n', &origin);
  farcrec* ring = nullptr;
  feNewFeatureArc(boundary, &ring);
  // One node serves as both ends, which closes the arc into a ring.
  ring->startNode = ring->endNode = start;
  fvertexlink* last = nullptr;
  // Starts at 1 because the node at the origin already takes the place of vertex 0.
  for (int i = 1; i < kBoundaryVertices; ++i) {
    // Integer division picks the side and the remainder gives the distance along it, 25 steps of
    // 40 to a side. For i = 30, side is 1 and t is 200, giving the point (1000, 200); i = 99 gives
    // (0, 40), one step short of the start node.
    const int side = i * 4 / kBoundaryVertices;
    const double t = (i * 4.0 / kBoundaryVertices - side) * 1000.0;
    const Point3d corners[] = {{t, 0, 0}, {1000, t, 0}, {1000 - t, 1000, 0}, {0, 1000 - t, 0}};
    const Point3d at = corners[side];
    fpointrec* v = nullptr;
    feNewFeaturePoint(boundary, &v, 'v', &at);
    // The new link points back to the previous one and is then hooked on at the tail. For the
    // first vertex last is null, so the link becomes the head of the arc's list.
    auto* link = new fvertexlink{v, nullptr, last};
    (last ? last->next : ring->vertices) = link;
    last = link;
  }
  feLinkArcToNodes(ring);
  fpolyrec* polygon = nullptr;
  feNewFeaturePoly(boundary, &polygon);
  // The polygon is bounded by a single arc side. That record lives inside the arc, so the pointer
  // taken to it next is valid only as long as the arc is.
  ring->side1 = farcsiderec{polygon, ring, kSideAlong, nullptr, {0, 0}};
  polygon->outside = &ring->side1;
  coveragerec* wells = newCoverage(item, {"Wells"}, false);
  ECovAtts& atts = *fcGetCoverageAtts(wells);
  EAttTable& table = *atts.GetTable(FK_POINT);
  for (int n = 0; n < kWells; ++n) {
    fpointrec* p = nullptr;
    // Rows of 200 wells, 100 rows in all. The last one, n = 19999, lies at (994.01, 981.1), so all
    // of them fall inside the 1000 x 1000 boundary.
    const Point3d at{1.0 + (n % 200) * 4.99, 1.0 + (n / 200) * 9.9, 0.0};
    feNewFeaturePoint(wells, &p, 'p', &at);
    // Attribute rows are found by the feature's id, so the point has to exist before its values
    // can be set.
    table.SetStringValueByName(table.FindRowById(p->info->id), "Type", "well");
    atts.SetDoubleValue(FK_POINT, p->info->id, "Flow rate", 0.5);
  }
  ptFindItemsOfKind(item, TI_COVER, model.coverages);
  aemComputeOffset(model.coverages);
  return model;
}

void BM_WriteScriptOfWells(benchmark::State& state) {
  // Built ahead of the loop, so making the 20000 points is not part of the measured time.
  const Model model = buildModel();
  AemElementMaps maps;
  std::string folder;
  for (auto _ : state) aemWriteInputFiles(folder, model.coverages, false, maps);
  state.SetItemsProcessed(state.iterations() * kWells);
}

void BM_FormatWellLinesAlone(benchmark::State& state) {
  std::vector<Point3d> wells;
  for (int n = 0; n < kWells; ++n) wells.push_back({1.0 + (n % 200) * 4.99, 1.0 + (n / 200) * 9.9, 0.0});
  for (auto _ : state) {
    std::size_t size = 0;
    for (int n = 0; n < kWells; ++n) {
      const std::string line = "    " + aemPlanPoint(wells[n].x, wells[n].y) + " " + aemReal(-0.5) + " " +
                               aemReal(0.1) + " " + std::to_string(n + 1);
      // Adding up the lengths gives each string a use, so that the formatting is not optimised
      // away.
      size += line.size();
    }
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * kWells);
}

}  // namespace

// The two run separately and no ratio counter is set; the target is checked by dividing the two
// reported times.
BENCHMARK(BM_WriteScriptOfWells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatWellLinesAlone)->Unit(benchmark::kMillisecond);
