/*
 * Runs the transport model's checks in a fixed order and gathers their records in one list. The
 * run starts the list, stops when there is no basic record, and then calls the check of each
 * package that is on. Cell tests go through checkCells, which passes the shared layer rule a test
 * on the cell's transport record and limits it to active cells. The solver and cometabolism checks
 * instead compare the list's count before and after their tests to decide on the closing -2.
 */
#include "models/modflow/checker/TransportCheckRun.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/TransportChecks.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

constexpr int kFiniteDifference = 1;  // the advection scheme of MIXELM 0

const mtcellrec* transportOf(int cellId) {
  const GridCellArray& cells = ge3DGrid().cells;
  // Cell ids count from 1, so id 1 is cells[0]. Id 0 and ids past the last cell give null.
  if (cellId < 1 || static_cast<std::size_t>(cellId) > cells.size()) return nullptr;
  const gridcellrec* cell = cells[static_cast<std::size_t>(cellId - 1)];
  return mtCellRecord(cell);
}

mfCheckGrid transportGrid() {
  // Only the dimensions are filled in; which cells are active is decided by activeTransportCell.
  mfCheckGrid grid;
  geGet3DGridDimensions(&grid.ni, &grid.nj, &grid.nk);
  return grid;
}

bool activeTransportCell(int cellId) {
  const mtcellrec* t = transportOf(cellId);
  // A negative ICBUND counts as active too; only 0 or a missing record leaves the cell out.
  return t && t->icbund != 0;
}

bool isNegative(double v) { return v < 0.0; }

// The layer rule over the active transport cells of the layers the filter takes (null: all); a cell
// code may be 0 (HTOP).
bool checkCells(mcErrorList& list, const mfCheckGrid& grid, int cellCode, int layerCode,
                const std::function<bool(const mtcellrec&)>& fails, const std::function<bool(int k)>& layers = nullptr) {
  // The value for a cell that passes cannot be 0, since 0 is a real cell code. The test
  // dereferences the transport record, so it may be asked only about cells that
  // activeTransportCell accepts.
  constexpr int kNone = -1;
  return mfiCheckByLayer(
      list, grid, layers, [&](int id) { return fails(*transportOf(id)) ? cellCode : kNone; },
      [layerCode](const std::vector<mcErrorRecord>&) { return layerCode; }, activeTransportCell, kNone);
}

bool modflowHasSourceOrSink() {
  if (!mfSimulationExists()) return false;
  const mfiunitslots& slots = mfIunitSlots();
  // Only river, recharge, well and general head packages count here. Failing those, one
  // constant-head cell (negative IBOUND) is enough.
  for (int slot : {slots.riv1, slots.rch1, slots.wel1, slots.ghb1})
    if (mfIsPackageOn(slot)) return true;
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  for (int32_t v : ibound)
    if (v < 0) return true;
  return false;
}

bool nonlinearSorption() {
  const mtsimulationrec& sim = mtSimulation();
  // When the MT3DMS reaction record exists it alone decides, and the RT3D record is not looked at.
  // Sorption types 0 and 1 do not count as nonlinear.
  if (sim.mt3dmsReaction) return sim.mt3dmsReaction->sorptionType > 1;
  return sim.rt3dReaction && sim.rt3dReaction->sorptionType > 1;
}

}  // namespace

void mtCheckBasicTransport(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -3);
  const mfCheckGrid grid = transportGrid();
  if (!options.suppressWarnings) {
    // HTOP is tested in layer 1 only. The checks that follow use |= so that each one runs and adds
    // its records whatever was found before.
    bool found = checkCells(list, grid, 0, 1, [](const mtcellrec& t) { return mfiIsZero(t.htop); },
                            [](int k) { return k == 1; });
    found |= checkCells(list, grid, 2, 3, [](const mtcellrec& t) { return mfiIsZero(t.dz); });
    found |= checkCells(list, grid, 4, 5, [](const mtcellrec& t) { return mfiIsZero(t.prsity); });
    const mtoutputrec* out = mtSimulation().outputControl.get();
    // Missing output control is treated like concentrations not being saved. The -1 needs both
    // saved concentrations and no cell warning.
    if (!out || !out->saveConcentration)
      mcAddError(list, 6);
    else if (!found)
      mcAddError(list, -1);
  }
  bool error = checkCells(list, grid, 9, 10, [](const mtcellrec& t) { return isNegative(t.prsity); });
  // Each species has its own pass, so a cell or layer can be reported once per species. A cell
  // holding no value for the species passes.
  for (int s = 0; s < mtGetNumSpecies(); ++s)
    error |= checkCells(list, grid, 40, 41, [s](const mtcellrec& t) {
      const std::vector<double>& sconc = t.sconc();
      return static_cast<std::size_t>(s) < sconc.size() && isNegative(sconc[static_cast<std::size_t>(s)]);
    });
  if (modflowHasSourceOrSink() && !mtSimulation().packages[mtpkg::ssm]) {
    mcAddError(list, 39);
    error = true;
  }
  if (!error) mcAddError(list, -2);
}

void mtCheckAdvection(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -4);
  // There are no advection warnings to test, so -1 is added whenever warnings are wanted.
  if (!options.suppressWarnings) mcAddError(list, -1);
  const advectionrec* adv = mtSimulation().advection.get();
  // Moving more than one cell per step is an error for the finite-difference scheme alone: 1.0
  // passes and 1.5 gives code 11. Without an advection record the result is -2.
  if (adv && adv->scheme == kFiniteDifference && adv->particles.numCellsMovePerStep > 1.0)
    mcAddError(list, 11);
  else
    mcAddError(list, -2);
}

void mtCheckDispersion(mcErrorList& list, mcCheckOptions options) {
  mcAddError(list, -5);
  const mfCheckGrid grid = transportGrid();
  // The suppress test stands first so that the cell pass, which adds records as it goes, is not
  // run at all when warnings are off.
  if (!options.suppressWarnings && !checkCells(list, grid, 12, 13, [](const mtcellrec& t) { return mfiIsZero(t.al); }))
    mcAddError(list, -1);
  if (!checkCells(list, grid, 14, 15, [](const mtcellrec& t) { return isNegative(t.al); })) mcAddError(list, -2);
}

void mtCheckGcg(mcErrorList& list) {
  mcAddError(list, -8);
  // Without a solver record the default values are checked instead.
  const gcgrec empty;
  const gcgrec& gcg = mtSimulation().gcg ? *mtSimulation().gcg : empty;
  const int start = list.count();
  if (nonlinearSorption() && gcg.maxOuterIterations <= 1) mcAddError(list, 53);
  if (gcg.maxInnerIterations < 0) mcAddError(list, 54);
  if (mtiIsNegative(gcg.relaxationFactor)) mcAddError(list, 55);
  if (mtiIsNegative(gcg.convergenceCriterion)) mcAddError(list, 56);
  if (gcg.printInterval < 0) {
    mcAddError(list, 57);
    // Leaving here loses nothing: code 57 was just added, so the count has changed and -2 could
    // not follow.
    return;
  }
  if (list.count() == start) mcAddError(list, -2);
}

void mtCheckCometabolism(mcErrorList& list) {
  mcAddError(list, -11);
  const cometrec* cmt = mtSimulation().cometabolism.get();
  const int start = list.count();
  if (cmt) {
    // Each family is three consecutive values, and the record carries the offset 0 to 2. A
    // negative value at armin + 2 gives code 85 with 2.
    const struct {
      int first, code;
    } compounds[] = {{cometvalue::armin, 85}, {cometvalue::akhalfr, 86}, {cometvalue::vspmaxr, 87}, {cometvalue::trcap, 88}};
    for (const auto& family : compounds)
      for (int c = 0; c < 3; ++c)
        if (mtiIsNegative((*cmt)[static_cast<std::size_t>(family.first + c)])) mcAddError(list, family.code, c);
    const struct {
      int value, code;
    } growth[] = {{cometvalue::growthHaldaneConst, 89}, {cometvalue::growthHalfSatConst, 90},
                  {cometvalue::aerobeDeathRate, 91}, {cometvalue::fractionActive, 92}};
    for (const auto& g : growth)
      if (mtiIsNegative((*cmt)[static_cast<std::size_t>(g.value)])) mcAddError(list, g.code);
  }
  if (list.count() == start) mcAddError(list, -2);
  mcAddError(list, -1);
}

int mtRunMt3dCheck(mcErrorList& records, mcCheckOptions options) {
  if (!mcStartErrorList(records, 50, "mtRunMt3dCheck")) return 0;
  const mtsimulationrec& sim = mtSimulation();
  // Both early returns stand before the wait cursor is set; a return placed between the two
  // utWaitCursor calls would leave it on.
  if (!sim.basic) return 0;
  utWaitCursor(1);
  const auto on = [&sim](int package) { return sim.packages[package]; };
  mtCheckBasicTransport(records, options);
  if (on(mtpkg::adv)) mtCheckAdvection(records, options);
  if (on(mtpkg::dsp)) mtCheckDispersion(records, options);
  if (on(mtpkg::ssm)) mtiCheckSourceSink(records, options);
  if (on(mtpkg::rct)) {
    if (sim.flavour == kRt3d)
      mtiCheckRT3DReaction(records);
    else
      mtiCheckReaction(records, options);
  }
  if (on(mtpkg::gcg)) mtCheckGcg(records);
  if (on(mtpkg::npl)) mtiCheckNAPL(records);
  if (on(mtpkg::cmt)) mtCheckCometabolism(records);
  if (on(mtpkg::rdp)) mtiCheckReductiveDechlorination(records);
  if (on(mtpkg::bio)) mtiCheckBiodegradation(records);
  utWaitCursor(0);
  // The count includes header and closing records, so it is above 0 even when no check found a
  // problem.
  return records.count();
}
