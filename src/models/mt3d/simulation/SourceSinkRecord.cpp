/*
 * Creates and frees the source/sink record, and fills and reads the areal concentration arrays
 * that live in the shared stress-period data. Recharge and evapotranspiration run through the same
 * code, with the kind choosing the list inside a period and the species the array inside that
 * list. The record has to be installed before the arrays are filled, because its presence is one
 * of the conditions for giving them content. An empty list means that the period has no value, and
 * the readers treat it so.
 */
#include "models/mt3d/simulation/SourceSinkRecord.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "base/Messages.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/mt3d/TransportPreferences.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// Boundary-condition list types of the shared stress-period data.
constexpr int kSourceSinkRecordBcRiver = 0, kSourceSinkRecordBcGeneralHead = 2, kSourceSinkRecordBcWell = 3;

int countMaxPointSourceSinks() {
  if (!mfSimulationExists()) return mtSsmPreferences().maxPointSourceSinks;
  int rows = 0, columns = 0, layers = 0;
  const int cells = geGet3DGridDimensions(&rows, &columns, &layers);
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  // The scan stops at the shorter of the grid and the IBOUND vector, so a length mismatch cannot
  // run past the end.
  const auto end = ibound.begin() + std::min<std::ptrdiff_t>(cells, static_cast<std::ptrdiff_t>(ibound.size()));
  // A negative IBOUND marks a constant-head cell in MODFLOW.
  int count = static_cast<int>(std::count_if(ibound.begin(), end, [](int32_t v) { return v < 0; }));
  if (const EMfModelData* data = mfModelData().get())
    for (int type : {kSourceSinkRecordBcRiver, kSourceSinkRecordBcWell, kSourceSinkRecordBcGeneralHead}) count += data->GetNumBcs(type);
  // The counts are summed without looking for overlap: 10 constant heads, 3 rivers and 2 wells
  // give 15 even where they share cells.
  return count;
}

// Any kind other than recharge selects the evapotranspiration list.
std::vector<EArrayControl>& sourceSinkRecordArraysOf(mfperiodrec& period, int kind) {
  return kind == kRechargeConcentration ? period.rechargeConcentration : period.etConcentration;
}

int initializeConcentrations(int kind) {
  EMfModelData* data = mfModelData().get();
  const mfgriddata* flow = mfGetGridData();
  // Arrays get content only with the transport record, the MODFLOW grid data and the matching flow
  // package all present.
  const bool inUse = mtSimulation().sourceSink && flow &&
                     (kind == kRechargeConcentration ? flow->rechargeInUse : flow->evtInUse);
  const std::size_t species = mtSpecies().size();
  EArrayControl zeros;
  if (inUse) {
    int rows = 0, columns = 0;
    geGet3DGridDimensions(&rows, &columns, nullptr);
    // Done before any period is touched, so a failure here leaves the existing arrays and flags as
    // they were. Columns go before rows in this call, the reverse of the grid query above.
    if (!zeros.createAndInitCells(0.0, columns, rows)) return 0;
    // Kept in the compact form: the values stored, the matrix released.
    zeros.FlushValues();
    // Must come after the flush, which takes the values out of the matrix released here.
    zeros.freeCells();
  }
  if (!data) return 1;
  for (int i = 0; i < data->GetNumStressPeriods(); ++i) {
    // Period 0 has no predecessor to repeat, so its flag is 0; each later period starts out
    // reusing the one before it.
    mfperiodrec& period = *data->Period(i);
    (kind == kRechargeConcentration ? period.rechargeConcFlag : period.etConcFlag) = i > 0;
    std::vector<EArrayControl>& arrays = sourceSinkRecordArraysOf(period, kind);
    arrays.clear();
    // The zero array is built once and copied for each species; when not in use, the list stays
    // empty from the clear above.
    if (inUse) arrays.assign(species, zeros);
  }
  return 1;
}

}  // namespace

int mtInitializeSourceSink() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.sourceSink) return 1;
  try {
    auto rec = std::make_unique<mtsourcesinkrec>();
    rec->fileName = mtPackageFileName(".ssm");
    rec->streamSourceSink = mtOutputPreferences().streamSourceSink;
    rec->maxPointSourceSinks = countMaxPointSourceSinks();
    sim.sourceSink = std::move(rec);
  } catch (const std::bad_alloc&) {
    sim.sourceSink.reset();
    utOutOfMemory("mtInitializeSourceSink");
    return 0;
  }
  // These calls look for the record in the simulation, so they come after it is installed; before
  // that they would only empty the lists.
  mtiInitializeEtConcentrations();
  mtiInitializeRechargeConcentrations();
  return 1;
}

void mtDeleteSourceSink() {
  // The stress-period data belongs to the MODFLOW side and stays, so its transport content is
  // emptied separately; without that data only the record goes.
  if (EMfModelData* data = mfModelData().get()) {
    data->FreeMt3dPointSources();
    data->FreeRechargeConcArrays();
    data->FreeEtConcArrays();
  }
  mtSimulation().sourceSink.reset();
}

int mtiInitializeRechargeConcentrations() { return initializeConcentrations(kRechargeConcentration); }

int mtiInitializeEtConcentrations() { return initializeConcentrations(kEtConcentration); }

int mtGetNumStressPeriods() { return mfModelData() ? mfModelData()->GetNumStressPeriods() : 0; }

void mtGetCellConcentrationsByPeriod(double* values, int kind, int column, int row, int species) {
  EMfModelData* data = mfModelData().get();
  if (!data || species < 0 || (kind != kRechargeConcentration && kind != kEtConcentration)) return;
  for (int i = 0; i < data->GetNumStressPeriods(); ++i) {
    std::vector<EArrayControl>& arrays = sourceSinkRecordArraysOf(*data->Period(i), kind);
    // A period lacking the species' array leaves its entry in values untouched, so the caller
    // should fill the entries beforehand if it must recognise them.
    if (static_cast<std::size_t>(species) < arrays.size()) arrays[static_cast<std::size_t>(species)].GetValue(row, column, values[i]);
  }
}

bool mtGetCellConcentration(int kind, int period, int column, int row, int species, double& value) {
  EMfModelData* data = mfModelData().get();
  // The period is checked before it is used as an index; with 3 periods only 0, 1 and 2 pass.
  if (!data || species < 0 || period < 0 || period >= data->GetNumStressPeriods()) return false;
  const std::vector<EArrayControl>& arrays = sourceSinkRecordArraysOf(*data->Period(period), kind);
  return static_cast<std::size_t>(species) < arrays.size() &&
         arrays[static_cast<std::size_t>(species)].GetValue(row, column, value);
}

void mtGetSpeciesConcentrationArrays(int kind, std::vector<EArrayControl>& out, int species) {
  out.clear();
  EMfModelData* data = mfModelData().get();
  if (!data || species < 0) return;
  for (int i = 0; i < data->GetNumStressPeriods(); ++i) {
    std::vector<EArrayControl>& arrays = sourceSinkRecordArraysOf(*data->Period(i), kind);
    // Stops instead of skipping, so that entry i of out belongs to period i. Species 2 needs a
    // list of at least 3 arrays.
    if (arrays.size() < static_cast<std::size_t>(species) + 1) return;
    out.push_back(arrays[static_cast<std::size_t>(species)]);
  }
}
