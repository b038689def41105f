/*
 * Runs the MODPATH section of the model check and appends its findings as coded records to the
 * caller's list. Control goes from the start of the list through a snapshot of the grid and the
 * data guard to the header record, then to the optional warnings and last the errors. The
 * per-layer tests share one bundle that refers to the list, the snapshot and a scratch buffer, so
 * these three must outlive it. Each half closes with its own "nothing found" record when its tests
 * append nothing.
 */
#include <cstdlib>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"

namespace {

// Largest magnitude accepted for a zone code: 1000 passes, 1001 and -1001 are reported.
constexpr int kMaxZoneCode = 1000;

// The per-layer test with one cell and one layer code, in the run's scratch list.
struct layertest {
  mcErrorList& list;
  const mfCheckGrid& grid;
  std::vector<mcErrorRecord>& scratch;

  // The plain test function is wrapped so that it sees the same grid the layers are walked on. The
  // result tells the caller whether this test reported something.
  bool operator()(int cellCode, int layerCode, bool (*fails)(const mfCheckGrid&, int id)) const {
    return mfiCheckByLayer(list, grid, cellCode, layerCode, [&](int id) { return fails(grid, id); }, scratch);
  }
};

bool topZero(const mfCheckGrid& g, int id) { return mfiIsZero(g.Cell(id).top); }
bool bottomZero(const mfCheckGrid& g, int id) { return mfiIsZero(g.Cell(id).bottom); }
bool porosityZero(const mfCheckGrid& g, int id) { return mfiIsZero(g.Cell(id).porosity); }
bool porosityNegative(const mfCheckGrid& g, int id) { return g.Cell(id).porosity < 0.0; }
// Cell ids start at 1 and ibound is indexed from 0, so id 1 reads ibound[0].
bool zoneOutOfRange(const mfCheckGrid& g, int id) {
  return std::abs(g.ibound[static_cast<size_t>(id - 1)]) > kMaxZoneCode;
}

// The tests are joined with |= and not ||, because || would skip the later tests once one had
// reported.
void addWarnings(const layertest& byLayer) {
  bool warned = false;
  // A convertible first layer takes its tops from the heads, so they need no value.
  if (mfGetLayerType(1) != 1) warned |= byLayer(2, 3, topZero);
  warned |= byLayer(0, 1, bottomZero);
  warned |= byLayer(4, 5, porosityZero);
  if (!warned) mcAddError(byLayer.list, -1);
}

// Takes the list's length first, so that warnings already in the list do not hide the no-errors
// record. Null option records skip their tests.
void addErrors(const layertest& byLayer) {
  mcErrorList& list = byLayer.list;
  const int start = list.count();
  byLayer(12, 13, porosityNegative);
  const mpGeneralOptions* general = mpGetGeneralOptions();
  const mpOutputOptions* output = mpGetOutputOptions();
  if (output && output->mode != 0 && mpModflowParticles().GetNumParticles() == 0) mcAddError(list, 20);
  // The tolerance matters only when budgets are computed; 0.0 itself is reported.
  if (general && general->computeBudgets && general->budgetTolerance <= 0.0) mcAddError(list, 21);
  byLayer(22, 23, zoneOutOfRange);
  if (general && general->stopAtTime && general->maxTrackingTime <= 0.0) mcAddError(list, 24);
  if (output && output->timeOption == 0 && output->timeInterval <= 0.0) mcAddError(list, 25);
  // A missing basic record counts as output control being off, while a missing flow record below
  // raises nothing.
  const mfbasicrec* basic = mfPackages().basic.get();
  if (!basic || basic->iunit[mfIunitSlots().out1] == 0) mcAddError(list, 28);
  const mfbcfrec* flow = mfBcfRecord().get();
  if (flow && flow->cellByCellOption != 0) mcAddError(list, 30);
  if (list.count() == start) mcAddError(list, -2);
}

}  // namespace

int mpRunModpathCheck(mcErrorList& records, mcCheckOptions options) {
  if (!mcStartErrorList(records, 50, "mpRunModpathCheck")) return 0;
  const mfCheckGrid grid = mfiReadCheckGrid();
  if (!mpGetFileData()) return 0;
  EWaitCursor busy;
  busy.Begin();
  mcAddError(records, -3);
  // Every per-layer test collects a layer's cells here; without room for them none can run.
  std::vector<mcErrorRecord> scratch;
  try {
    // Both factors are widened before the product, so a large layer does not overflow int.
    scratch.reserve(static_cast<size_t>(grid.ni) * static_cast<size_t>(grid.nj));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mpRunModpathCheck");
    // The header is already in the list, so the caller gets a section without findings and without
    // closing records.
    return records.count();
  }
  // Cells without their MODFLOW records have no values to test: only the option tests run.
  mfCheckGrid tested = grid;
  // Zero layers turns off the per-layer tests without a second path through the code; the copy
  // leaves the snapshot as it was read.
  if (!grid.complete) tested.nk = 0;
  const layertest byLayer{records, tested, scratch};
  if (!options.suppressWarnings) addWarnings(byLayer);
  addErrors(byLayer);
  return records.count();
}
