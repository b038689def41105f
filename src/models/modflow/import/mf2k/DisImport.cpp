// The discretization file of a MODFLOW-2000 name file: units, the grid and its widths, the layer
// tops and bottoms, and the stress periods.
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/units/Units.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/BasicPackageImport.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

struct discounts {
  int layers = 0, rows = 0, columns = 0, periods = 0, timeUnit = 0, lengthUnit = 0;
};

bool readCounts(mf2kpackagefile& in, discounts& d) {
  std::string line;
  if (!in.line(line)) return false;
  if (!mf2kReadCount(line, d.layers, kMaxGridAxisCells) || !mf2kReadCount(line, d.rows, kMaxGridAxisCells) ||
      !mf2kReadCount(line, d.columns, kMaxGridAxisCells) ||
      !mf2kReadCount(line, d.periods, static_cast<int>(kMaxImportStressPeriods)) || d.periods < 1)
    return false;
  if (static_cast<long long>(d.layers) * d.rows * d.columns > kMaxGridCells) return false;
  if (!ioReadInt(line, d.timeUnit)) d.timeUnit = 0;
  if (!ioReadInt(line, d.lengthUnit)) d.lengthUnit = 0;
  return true;
}

void setUnits(const discounts& d) {
  // A time code outside MODFLOW's table keeps the current unit, as 0 does.
  if (d.timeUnit >= 1 && d.timeUnit <= 5) gnSetTimeUnits(5 - d.timeUnit);
  constexpr int kLengthIndex[] = {-1, 0, 2, 3};
  if (d.lengthUnit >= 1 && d.lengthUnit <= 3) gnSetLengthUnits(kLengthIndex[d.lengthUnit]);
}

// LAYCBD as MODFLOW-2000 reads it, list-directed: the values may run over several lines. Any value
// but 0 above the last layer is a confining bed, which the grid cannot hold; so is a 1 on the last.
bool readConfiningBeds(mf2kpackagefile& in, int layers) {
  std::string line;
  for (int k = 0; k < layers; ++k) {
    int laycbd = 0;
    while (!ioReadInt(line, laycbd)) {
      std::string rest;
      if (ioReadToken(line, rest) || !in.line(line)) return false;
    }
    if (laycbd == 1 || (laycbd != 0 && k + 1 < layers)) {
      utMessage(MSG_WARNING, "KVX doesn't support quasi-3D confined beds.");
      return false;
    }
  }
  return true;
}

bool matchGrid(const discounts& d) {
  int rows = 0, columns = 0, layers = 0;
  if (ge3DGrid().exists()) {
    geGet3DGridDimensions(&rows, &columns, &layers);
    if (rows != d.rows || columns != d.columns || layers != d.layers) {
      bool ok = false;
      utMessageOkCancel(MSG_WARNING,
                        std::string("The number of rows, columns, and layers in the discrete ") +
                            "file does not match those of the current grid.  Delete " + "existing grid?",
                        &ok);
      if (!ok) return false;
      daDelete3DGridData(1);
      if (!fdiBuildUnit3DGrid(d.rows, d.columns, d.layers)) return false;
    }
  } else if (mtSimulationExists() || !fdiBuildUnit3DGrid(d.rows, d.columns, d.layers)) {
    return false;  // a transport simulation keeps the project without a grid
  }
  orSetOrthoMode(1);
  geGet3DGridDimensions(&rows, &columns, &layers);
  return rows > 0 && columns > 0 && layers > 0;
}

// A width of 0 counts as 1; a negative or unreadable one, or edges past the largest real, would give
// the grid edges that do not increase, so the file is refused before any edge moves.
bool readWidths(mf2kpackagefile& in, int axis, int count, bool reversed) {
  std::vector<double> widths;
  double multiplier = 1.0;
  if (!in.realValues(widths, count, multiplier) || static_cast<int>(widths.size()) < count) return false;
  double extent = 0.0;
  for (int i = 0; i < count; ++i) {
    double& width = widths[static_cast<size_t>(i)];
    width *= multiplier;
    if (!(width >= 0.0)) return false;
    extent += width == 0.0 ? 1.0 : width;
  }
  if (!std::isfinite(extent)) return false;
  for (int i = 1; i <= count; ++i)
    mfiAddGridAxisWidth(axis, i, widths[static_cast<size_t>(reversed ? count - i : i - 1)]);
  return true;
}

bool readElevations(mf2kpackagefile& in, EMfSimulation& simulation, int layers, EMfFileProgress& progress) {
  mfrealarray3d tops(static_cast<size_t>(layers)), bottoms(static_cast<size_t>(layers));
  std::vector<double> topMultipliers(static_cast<size_t>(layers), 1.0), bottomMultipliers = topMultipliers;
  bool binary = false;
  if (!in.realLayer(tops[0], topMultipliers[0], &binary)) return false;
  if (binary) simulation.useBinary = true;
  for (int k = 0; k < layers; ++k) {
    const size_t at = static_cast<size_t>(k);
    if (!in.realLayer(bottoms[at], bottomMultipliers[at])) return false;
    progress.Array();
    if (k + 1 < layers) {
      tops[at + 1] = bottoms[at];
      topMultipliers[at + 1] = bottomMultipliers[at];
    }
  }
  mfStoreImportedRealArray(kArrayTop, tops, topMultipliers, 0, true);
  mfStoreImportedRealArray(kArrayBottom, bottoms, bottomMultipliers, 0, true);
  return true;
}

bool readStressPeriods(mf2kpackagefile& in, EMfSimulation& simulation, int periods) {
  // Until this file's periods are read, the stress-period table holds the periods there are: a
  // simulation just made for the import counts as steady, and would answer one period whatever a
  // transport simulation beside it has.
  simulation.steadyState = 0;
  mfiReconcileTransportPeriods(periods);
  if (!mfModelData()) mfSetNumStressPeriods(periods);
  else if (mfGetNumStressPeriods() != periods) mfSetNumStressPeriods(periods);
  int steps = 0;
  for (int p = 0; p < periods; ++p) {
    std::string line, word;
    mfstressperiodrec record;
    record.transportStepSize = 0.0;
    record.maxTransportSteps = 1000;
    record.transportStepMultiplier = 1.0;
    record.maxTransportStepSize = 0.0;
    if (!in.line(line) || !ioReadDouble(line, record.length) || !ioReadInt(line, steps) || steps < 1 ||
        !ioReadDouble(line, record.multiplier) || !ioReadToken(line, word))
      return false;
    record.numTimeSteps = steps;
    record.steadyState = mfSameWord(word, "SS") ? 1 : 0;
    mfSetStressPeriod(p, kCallerModflow, record);
  }
  // One steady period of one step makes a steady simulation; a transient one keeps its length and
  // storage, as MODFLOW-2000 runs it.
  simulation.steadyState = periods == 1 && steps == 1 && mfModelData() && mfModelData()->IsSteadyState(0) ? 1 : 0;
  return true;
}

}  // namespace

bool EMfSimulation::ImportDIS(const mfnamefile& table) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "DIS")) {
    utMessage(MSG_WARNING, "Could not find/open the Discretization file.");
    return false;
  }
  EMfFileProgress progress(entry.file.get());
  mf2kpackagefile in(table, entry);
  discounts d;
  if (!readCounts(in, d)) return false;
  setUnits(d);
  if (!readConfiningBeds(in, d.layers) || !matchGrid(d)) return false;
  in.Refresh();
  if (!mfInitializeCellData(d.rows * d.columns * d.layers)) return false;
  if (!mfBcfRecord() && !mfInitializeBCF()) return false;
  if (!readWidths(in, 1, d.columns, false) || !readWidths(in, 0, d.rows, true)) return false;
  if (!readElevations(in, *this, d.layers, progress)) return false;
  if (!mfPackages().basic && !mfInitializeBasic(mfPackages().basic)) return false;
  if (!readStressPeriods(in, *this, d.periods)) return false;
  progress.Finish();
  return true;
}
