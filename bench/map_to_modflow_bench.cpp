// Map -> MODFLOW of one river polygon over 300 x 300 x 1 cells against handing the same 90,000 cached
// river cells to the store in the same run: finding the cells and their values should stay within 3x
// of the store's own work.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/tree/TreeLookups.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/PolygonBuilding.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/maptomf/MapToModflow.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "paired_timing.h"

namespace {

// Times the Map to MODFLOW command on one conceptual model coverage against flushing an already
// filled river cache into the same boundary condition store. riverCoverage builds the input once,
// and the grid and simulation must exist before it is mapped. Each side of the pair is handed over
// as a preparation and a piece of work, and both preparations empty the store, so neither side
// meets cells left by the other. One last mapping into an empty store checks the cell count before
// everything is torn down.
constexpr int kSide = 300;
// 10 length units a cell: 10 x 300 = 3000 on each side, so a cell covers 10 x 10 = 100 in plan.
constexpr double kLength = 10.0 * kSide;

// A MODFLOW coverage holding one river polygon over the whole grid.
coveragerec* riverCoverage() {
  fcInstallAttributeLayer();
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  coveragerec* c = nullptr;
  feNewFeatureCoverage(&c, &feCoverageList, true, model);
  ECovAtts& atts = *fcGetCoverageAtts(c);
  atts.SetBcTypes({"River"});
  atts.RebuildTables();
  std::vector<fpointrec*> corners;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {kLength, 0.0}, {kLength, kLength}, {0.0, kLength}}) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'n', &at);
    corners.push_back(p);
  }
  for (std::size_t n = 0; n < corners.size(); ++n) {
    farcrec* a = nullptr;
    feNewFeatureArc(c, &a);
    a->startNode = corners[n];
    // The modulo closes the ring: for n = 3, (3 + 1) % 4 = 0 leads back to the first corner.
    a->endNode = corners[(n + 1) % corners.size()];
    feLinkArcToNodes(a);
  }
  // Polygons come from the closed ring of arcs, and the attribute tables are synchronised after
  // that, so that the loop below finds a row for each polygon id.
  feBuildPolygonsFromArcs(true, c);
  atts.SyncWithCoverage(c);
  for (fpolyrec* p = c->polygons.head; p; p = p->next) {
    EAttTable& table = *atts.GetTable(FK_POLYGON);
    // The string setter takes a row index, hence the lookup by id; the double setters below take
    // the polygon id itself.
    table.SetStringValueByName(table.FindRowById(p->id), "Type", "river");
    atts.SetDoubleValue(FK_POLYGON, p->id, "Cond.", 0.01);
    atts.SetDoubleValue(FK_POLYGON, p->id, "Head-Stage", 9.0);
  }
  return c;
}

void clearStore() {
  EMfModelData& data = *mfModelData();
  data.BeginBcAccess();
  data.GetBcStore()->ClearCells();
  data.EndBcAccess();
}

void BM_MapRiverPolygonAgainstStoringItsCells(benchmark::State& state) {
  gridcreaterec p;
  p.lengthX = p.lengthY = kLength, p.lengthZ = 10.0;
  p.numCellsX = p.numCellsY = kSide, p.numCellsZ = 1;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  mfInstallModflowModel();
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  // A positive ibound marks a cell active in MODFLOW, so every cell of the grid can take a river.
  for (gridcellrec* cell : ge3DGrid().cells) mfCellRecord(cell)->ibound = 1;
  coveragerec* coverage = riverCoverage();
  bool mapped = true;
  auto cache = std::make_unique<EMfBcCacheRiv>();
  // The mapping stands to the left of &&, so it still runs after a failure while the failure stays
  // recorded in mapped.
  timeAgainstReference(
      state, clearStore, [&] { mapped = mfiRunMapToModflow({coverage}) && mapped; },
      [&] {
        clearStore();
        cache = std::make_unique<EMfBcCacheRiv>();
        // The values the polygon should give each cell: stage 9.0, and conductance 0.01 per unit
        // area x 100 = 1.0.
        const double values[3] = {9.0, 1.0, 0.0};
        for (int id = 1; id <= kSide * kSide; ++id) cache->AddCell(id, 100.0, "", "river", values);
      },
      [&] { cache->Flush(); });
  // The reference flush also fills the store, so the check maps once more from empty and expects
  // 300 x 300 = 90,000 cells.
  clearStore();
  mapped = mfiRunMapToModflow({coverage}) && mapped;
  if (!mapped || mfModelData()->GetNumBcs(0) != kSide * kSide) state.SkipWithError("the river cells were not mapped");
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}

BENCHMARK(BM_MapRiverPolygonAgainstStoringItsCells)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
