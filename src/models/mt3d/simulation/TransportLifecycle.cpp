/*
 * Builds the transport simulation on the 3D grid, takes it apart again, and keeps the cell values
 * in step with the species and reaction parameter lists. mtNewSimulation settles the grid's
 * orientation and the fate of an old simulation first, then fills the cell records, the basic
 * record and the output control, each stage running only when the one before it reported success.
 * The simulation counts as existing once mtInitializeBasic has finished. The functions that write
 * or free ICBUND codes also empty the grid's cached active cells, because the drawing follows
 * those codes.
 */
#include "models/mt3d/simulation/TransportLifecycle.h"

#include <cstdint>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridRenumber.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "map/conmod/records/ReactionParameterRecord.h"
#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/mt3d/TransportCellRecords.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportPreferences.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportArrayValues.h"
#include "models/mt3d/simulation/TransportGridEdits.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The orientation test and the renumbering both use these three codes, so a grid renumbered with
// them is judged by the same values.
constexpr int kTransportI = -2, kTransportJ = 1, kTransportK = -3;

// Cells without a transport record are skipped, not given one, so the resets below only touch
// cells that mtInitializeCellData or mtCopyTransportCell has already equipped.
template <class F>
void forEachTransportCell(F f) {
  for (gridcellrec* cell : ge3DGrid().cells)
    if (mtcellrec* t = mtCellRecord(cell)) f(*t, *cell);
}

// The grid draws inactive cells from cached bits that follow ICBUND: a changed code empties them.
void icbundChanged() { ge3DGrid().activeCells.clear(); }

std::string creationDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64] = {};
  std::strftime(text, sizeof text, "%d %B %Y", &local);
  return text;
}

// LAYCON 1 where the MODFLOW layer is of type 1; without MODFLOW only the top layer.
int layerType(int b) {
  // b counts from 0. A missing BCF record, or a layer beyond its list, gives 0; so does a MODFLOW
  // layer of a type other than 1.
  if (!mfSimulationExists()) return b == 0 ? 1 : 0;
  const mfbcfrec* bcf = mfBcfRecord().get();
  if (!bcf || b >= static_cast<int>(bcf->layers.size())) return 0;
  return bcf->layers[static_cast<std::size_t>(b)].layerType == 1 ? 1 : 0;
}

// One default real array record per species in every layer.
void resetLayerConcentrations(std::vector<mtlayerrec>& layers) {
  // assign replaces the whole list, so earlier starting concentrations are dropped even when the
  // number of species stays the same.
  const std::size_t n = mtSpecies().size();
  for (mtlayerrec& layer : layers) {
    layer.sconc.assign(n, arrayrec{});
    for (arrayrec& a : layer.sconc) mtSetDefaultArrayRecord(a, kRealArray);
  }
}

void mtiInitializeBasicLayers(std::vector<mtlayerrec>& layers, int nlay) {
  // A zero or negative layer count leaves an empty list, and the loop below then does nothing.
  layers.assign(static_cast<std::size_t>(nlay > 0 ? nlay : 0), mtlayerrec{});
  for (std::size_t b = 0; b < layers.size(); ++b) {
    mtlayerrec& layer = layers[b];
    layer.laycon = layerType(static_cast<int>(b));
    mtSetDefaultArrayRecord(layer.icbund, kIntegerArray);
    for (arrayrec* a : {&layer.dz, &layer.htop, &layer.prsity}) mtSetDefaultArrayRecord(*a, kRealArray);
  }
  // The starting concentrations and the porosity of every cell in one pass over the cells.
  resetLayerConcentrations(layers);
  // Species count and Modpath state are read once here, before the pass over the cells. Porosity
  // comes from the MODFLOW cell only when a Modpath model exists and the cell has a MODFLOW
  // record; otherwise it is 0.3.
  const std::size_t n = mtSpecies().size();
  const bool modpath = fdiGridModelExists(GridModel::Modpath);
  forEachTransportCell([n, modpath](mtcellrec& t, gridcellrec& cell) {
    // A cell without lists stays without them while there are no species.
    if (n > 0 || !std::as_const(t).sconc().empty()) t.sconc().assign(n, 0.0);
    t.prsity = modpath && mfCellRecord(&cell) ? mfCellRecord(&cell)->porosity : 0.3;
  });
}

// Answers the reorientation questions; true when the grid is (now) in the transport numbering.
bool reorientGrid() {
  // Stays false unless the user agrees, so a dismissed question counts as a refusal.
  bool reorient = false;
  utAskYesNo(MSG_WARNING, "Current orientation does not match mt3d format.  Reorient grid?", &reorient, nullptr);
  if (!reorient) return false;
  gridrec& grid = ge3DGrid();
  // Scalar and vector sets are counted together: one of each brings up the second question, a
  // single set of either kind does not.
  if (grid.scalarData.count() + grid.vectorData.count() >= 2) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Reorienting grid will delete all data sets.", &ok);
    if (!ok) return false;
  }
  // The result is tested again instead of assumed, so the caller goes on only when the axes really
  // have the transport codes.
  geRenumber3DGrid(kTransportI, kTransportJ, kTransportK, grid.iAxis, grid.jAxis, grid.kAxis);
  return mtIsGridInTransportOrientation();
}

// Steps that replace any simulation by a fresh one; false when the user keeps the present one.
bool replaceSimulation() {
  mtsimulationrec& sim = mtSimulation();
  if (!sim.exists) return true;
  // A basic record still marked new is kept without a question, and the caller then builds
  // nothing.
  if (sim.basic && sim.basic->isNew) return false;
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "This will delete all current MT3D data ", &ok);
  if (!ok) return false;
  mtDeleteSimulation();
  return true;
}

// A new reaction parameter's layer records: MODFLOW's default real array, one per grid layer.
std::vector<arrayrec> reactionParameterLayers() {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  std::vector<arrayrec> records;
  mfInitializeArrayControl(records, layers, kRealArray);
  return records;
}

}  // namespace

// The hooks read mtSimulation() when they are called, not when they are installed, so existence
// and flavour are current at each query. This can therefore run before any simulation exists.
void mtInstallTransportModel() {
  fcSetReactionParameterLayerMaker(reactionParameterLayers);
  fdiSetGridModelHooks(GridModel::Transport, {[] { return mtSimulation().exists; }, mtDeleteSimulation});
  fdiSetGridModelArrayValues(GridModel::Transport, mtTransportArrayValue);
  fdiSetTransportPickerNames(mtTransportPickerNames);
  // Any flavour other than RT3D and SEAM3D is reported as MT3DMS.
  fdiSetTransportKindQuery([] {
    switch (mtSimulation().flavour) {
      case kRt3d: return TransportKind::Rt3d;
      case kSeam3d: return TransportKind::Seam3d;
      default: return TransportKind::Mt3dms;
    }
  });
  mtInstallGridEditObserver();
  mfSetTransportConcArraysPreparer([](bool et) {
    if (et)
      mtiInitializeEtConcentrations();
    else
      mtiInitializeRechargeConcentrations();
  });
  // The species and reaction parameters outlive the simulation but not the project.
  daRegisterDeletion(DeletionStep::TransportSpecies, [](int) {
    // Only the project reset empties these lists. mtDeleteSimulation leaves them alone, so a new
    // simulation starts with the species already defined.
    mtSpecies().clear();
    mtReactionParameters().clear();
    mtDeleteSeam3DDefineSpecies();
  });
}

void mtCopyTransportCell(const gridcellrec& target, const gridcellrec& source) {
  // A source without a record leaves the target as it was, including any record the target already
  // has. ICBUND may change with the copy, hence the cache is emptied at the end.
  const mtcellrec* from = mtCellRecord(&source);
  if (!from) return;
  if (!mtCellRecord(&target)) mtSetCellRecord(&target, mtNewCellRecord());
  mtCopyMT3DCellAtts(*mtCellRecord(&target), *from);
  icbundChanged();
}

bool mtIsGridInTransportOrientation() {
  const gridrec& grid = ge3DGrid();
  return grid.iAxis == kTransportI && grid.jAxis == kTransportJ && grid.kAxis == kTransportK;
}

void mtNewSimulation() {
  if (!ge3DGrid().exists() || !mfSimulationExists()) return;
  // These are read before a possible reorientation, which can exchange the axes. Only their
  // product is used below, and that does not depend on the axis order; mtInitializeBasic reads the
  // separate dimensions afresh afterwards.
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  // The order matters: a user who refuses the reorientation is never asked to delete the present
  // simulation, and keeps it.
  if ((mtIsGridInTransportOrientation() || reorientGrid()) && replaceSimulation()) {
    EWaitCursor wait;
    wait.Begin();
    mtsimulationrec& sim = mtSimulation();
    if (mtInitializeCellData(rows * columns * layers) && mtInitializeBasic(sim.basic)) mtInitializeOutput();
    // mtInitializeBasic has set four switches from the preferences; this turns them off again, so
    // a simulation made by this command starts with no package on.
    for (bool& on : sim.packages) on = false;
    mtSetSuperFileName("");
    setProjectModifiedFlags(PM_TRANSPORT, 1);
  }
  drRequestRedraw(0);
}

int mtInitializeBasic(std::unique_ptr<mtbasicrec>& slot) {
  // An occupied slot is left untouched and counts as success; the package switches are not reset
  // either.
  if (slot) return 1;
  mtsimulationrec& sim = mtSimulation();
  try {
    slot = std::make_unique<mtbasicrec>();
    mtbasicrec& basic = *slot;
    basic.subtitle = creationDate();
    geGet3DGridDimensions(&basic.nrow, &basic.ncol, &basic.nlay);
    const mtbasicprefs& prefs = mtBasicPreferences();
    basic.cinact = prefs.inactiveConcentration;
    // All switches are cleared first, so packages other than the four below start off whatever an
    // earlier simulation used.
    for (bool& on : sim.packages) on = false;
    sim.packages[mtpkg::adv] = prefs.advection;
    sim.packages[mtpkg::dsp] = prefs.dispersion;
    sim.packages[mtpkg::ssm] = prefs.sourceSinkMixing;
    sim.packages[mtpkg::rct] = prefs.chemicalReaction;
    mtiInitializeBasicLayers(basic.layers, basic.nlay);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeBasic");
    return 0;
  }
  // Set last, so that code testing the flag does not meet a basic record whose layers are still
  // being filled.
  sim.exists = true;
  return 1;
}

void mtiDeleteBasic(std::unique_ptr<mtbasicrec>& slot) {
  slot.reset();
  mtSimulation().exists = false;
  mtSimulation().superFileWritten = false;
  if (!mfSimulationExists()) mfDeleteStressPeriodsIfUnused(kCallerTransport);
}

// Existing records are reused: only ICBUND, thickness and top are rewritten, and their other
// values stay.
int mtInitializeCellData(int numCells) {
  std::vector<int32_t> ibound;
  const bool modflow = mfSimulationExists();
  if (modflow) mfGetIboundVector(ibound);
  const GridCellArray& cells = ge3DGrid().cells;
  const mtcellsizes sizes = mtGetCellRecordSizes();
  try {
    // The smaller of numCells and the cell list's size ends the loop, and empty entries in the
    // list are passed over.
    for (int i = 0; i < numCells && i < static_cast<int>(cells.size()); ++i) {
      gridcellrec* cell = cells[static_cast<std::size_t>(i)];
      if (!cell) continue;
      if (!mtCellRecord(cell)) mtSetCellRecord(cell, mtNewCellRecord(sizes));
      mtcellrec& t = *mtCellRecord(cell);
      const mfcellrec* flow = mfCellRecord(cell);
      // With MODFLOW, an IBOUND of -1 becomes 1, while 0 and 2 are taken over as they are. A cell
      // beyond the end of the IBOUND vector keeps the code its record has.
      if (!modflow)
        t.icbund = elIsGridCellActive(cell) ? 1 : 0;
      else if (static_cast<std::size_t>(i) < ibound.size())
        t.icbund = ibound[static_cast<std::size_t>(i)] < 0 ? 1 : ibound[static_cast<std::size_t>(i)];
      t.dz = 0.0;
      t.htop = modflow && flow ? flow->top : 0.0;
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeCellData");
    // Needed on failure too, since the cells before the failing one may already have new codes.
    icbundChanged();
    return 0;
  }
  icbundChanged();
  return 1;
}

void mtResetStartingConcentrations() {
  const std::size_t n = mtSpecies().size();
  // The layer records exist only with a basic record, but the cell lists are reset either way.
  if (mtbasicrec* basic = mtSimulation().basic.get()) resetLayerConcentrations(basic->layers);
  forEachTransportCell([n](mtcellrec& t, gridcellrec&) { t.sconc().assign(n, 0.0); });
}

void mtDeleteSimulation() {
  mtsimulationrec& sim = mtSimulation();
  // Cleared before any record is freed, so a function called during the teardown that tests the
  // flag already finds no simulation.
  sim.exists = false;
  mtDeleteSourceSink();
  mtDeleteMt3dmsChemical();
  mtrtDeleteChemical();
  mtDeleteDispersion();
  mtDeleteMt3dmsGCG();
  mtDeleteAdvection();
  sim.transportObservation.reset();
  mtDeleteOutput();
  mtiDeleteBasic(sim.basic);
  mtDeleteSeam3DNAPLPackage();
  mtDeleteSeam3DBiodegradationPackage();
  mtDeleteSeam3DCometPackage();
  mtDeleteSeam3DReductPackage(sim.reductiveDechlorination);
  mtDeleteCellData();
  mtCloseImportArrayFiles();
  gdMt3dDisp.gdSetMt3dDisplayDirty(true);
}

void mtDeleteCellData() {
  mtClearCellRecords();
  icbundChanged();
}

void mtResetCellParameterValues(bool values) {
  // Passing false gives size 0, which empties the lists. Passing true also discards old values;
  // mtReplaceReactionParameters is the one that keeps them.
  const std::size_t n = values ? mtReactionParameters().size() : 0;
  forEachTransportCell([n](mtcellrec& t, gridcellrec&) { t.reactionParams().assign(n, 0.0); });
}

void mtReplaceReactionParameters(const std::vector<EMtReactionParameter>& parameters) {
  // The positions must be worked out before the list is overwritten. With old names a, b, c and
  // new names c, x, a they are 2, -1, 0, and a cell holding 1, 2, 3 ends with 3, 0, 1.
  const std::vector<EMtReactionParameter> old = mtReactionParameters();
  // For each new parameter, the position of its name in the old list; -1 for a new name.
  std::vector<int> from;
  for (const EMtReactionParameter& p : parameters) {
    int at = -1;
    // The search stops at the first match, so of two old parameters with the same name the earlier
    // one supplies the value.
    for (std::size_t o = 0; o < old.size() && at < 0; ++o)
      if (old[o].name == p.name) at = static_cast<int>(o);
    from.push_back(at);
  }
  mtReactionParameters() = parameters;
  forEachTransportCell([&from](mtcellrec& t, gridcellrec&) {
    // The new list is built apart and moved in at the end, because the old values are still being
    // read by position. A cell whose list is too short for a position gets 0.0 there.
    std::vector<double> values(from.size(), 0.0);
    for (std::size_t n = 0; n < from.size(); ++n)
      if (from[n] >= 0 && static_cast<std::size_t>(from[n]) < t.reactionParams().size())
        values[n] = t.reactionParams()[static_cast<std::size_t>(from[n])];
    t.reactionParams() = std::move(values);
  });
}

void mtResetCellReactionArrays() {
  if (mtSpecies().empty()) return;
  const bool rt3d = mtSimulation().flavour == kRt3d;
  // With five species of which three are mobile, RT3D gets three entries in sp1 and sp2 and none
  // in the other lists; the other flavours get five in all of them.
  const std::size_t c = static_cast<std::size_t>(rt3d ? mtGetNumMobileSpecies() : mtGetNumSpecies());
  forEachTransportCell([c, rt3d](mtcellrec& t, gridcellrec&) {
    t.sp1().assign(c, 0.0);
    t.sp2().assign(c, 0.0);
    const std::size_t rates = rt3d ? 0 : c;
    for (std::vector<double>* v : {&t.srconc(), &t.rc1(), &t.rc2()}) v->assign(rates, 0.0);
  });
}

void mtCloseImportArrayFiles() { mtFreeExternalUnits(); }
