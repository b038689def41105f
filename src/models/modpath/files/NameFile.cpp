/*
 * Writes the MODPATH name file and, along the way, the main data, starting locations and time data
 * files it lists. The names come from mpGetFileName with an empty base, so mpBaseFileName must
 * already be set to the particle set being written. The main data file takes its grid, heads and
 * stress periods from the MODFLOW simulation and its porosities from either the materials or the
 * porosity array. Each file is held by a FilePtr until it is released to the function that closes
 * it and reports errors.
 */
#include "models/modpath/files/NameFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/text/FormatReal.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/ParameterUtilities.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/PorosityArrays.h"
#include "models/modpath/files/StartingLocations.h"
#include "models/modpath/files/TimeDataFile.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr create(const std::string& path) {
  FilePtr file(std::fopen(path.c_str(), "w"));
  if (!file) utMessage(MSG_ERROR, "Error opening file: " + path);
  return file;
}

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

std::string fileName(int kind, int withFolder) {
  std::string name;
  return mpGetFileName(name, kind, withFolder, "");
}

bool transient() { return mfSimulation() && mfSimulation()->steadyState == 0; }

// With a simulation present this is the same choice that materialPackage makes for the porosity
// command; the two must stay in step, or the user would edit porosities that are not the ones
// written.
bool porosityFromMaterials() {
  return (mfSimulation() && mfSimulation()->UsesHUF()) || (mfBcfRecord() && mfBcfRecord()->dataArraysOrMaterials);
}

// Writes IBOUND for every layer first and the porosities of all layers after it. Both loops go
// from the top of the layer count at 1 or 0 upward, so the layers keep the same order in the two
// parts.
void writeArrays(std::FILE* file, const std::string& path) {
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  const mfarraytarget target{path};
  for (int k = 1; k <= nlay; ++k) {
    // Cells without a MODFLOW record keep the 1 filled in here. The grid counts rows, columns and
    // layers from 1 and the layer array from 0, hence the shifted indices below.
    mfIntLayer ibound(static_cast<size_t>(nrow), std::vector<int>(static_cast<size_t>(ncol), 1));
    for (int i = 1; i <= nrow; ++i)
      for (int j = 1; j <= ncol; ++j) {
        const gridcellrec* cell = geGet3DCell(i, j, k);
        if (mfCellRecord(cell)) ibound[i - 1][j - 1] = mfCellRecord(cell)->ibound;
      }
    mfWrite2DIntArray(file, ibound, 1, false, "", true, 0, target);
  }
  if (porosityFromMaterials()) {
    // Two steps: each cell's material id is collected, then the ids are turned into that
    // material's porosity.
    mfintarray3d ids = mfNewIntArray3D(0);
    mfFillIntArray3DFromCells(kArrayMaterialIds, ids, false);
    mfrealarray3d values = mfNewRealArray3D(0.0);
    mfFillRealArray3DFromMaterials(kArrayAquiferPorosity, ids, values);
    for (int k = 0; k < nlay; ++k) {
      mfRealLayer layer(static_cast<size_t>(nrow), std::vector<double>(static_cast<size_t>(ncol), 0.0));
      // The 3D array is indexed by layer, column, row, while the writer takes row, column:
      // values[0][2][1] goes to layer[1][2].
      for (int i = 0; i < nrow; ++i)
        for (int j = 0; j < ncol; ++j) layer[i][j] = values[k][j][i];
      mfWrite2DRealArray(file, layer, 1.0, false, "", true, 0, target);
    }
    return;
  }
  mpWritePorosityArrays(file, false, "", target);
}

}  // namespace

int mpWriteMainDataFile(const std::string& path) {
  FilePtr file = create(path);
  if (!file) return 0;
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  const mpGeneralOptions* general = mpGetGeneralOptions();
  // Without a basic package there is no stored no-flow head, and -999.0 stands in for it.
  const double noFlow = mfPackages().basic ? mfPackages().basic->noFlowHead : -999.0;
  std::fprintf(file.get(), "%d %s %s %d %d %d\n", general ? general->maxSize : 0, real(noFlow).c_str(),
               real(mfGetDryCellHead()).c_str(), 0, 1, 1);
  std::fprintf(file.get(), "COMPACT BINARY\n");
  for (int k = 1; k <= nlay; ++k) {
    // The line is broken before layers 20, 40 and so on, so 45 layers come out as lines of 19, 20
    // and 6 values.
    if (k % 20 == 0) std::fputc('\n', file.get());
    std::fprintf(file.get(), "%2d", mfGetLayerType(k) != 0 ? 1 : 0);
  }
  std::fputc('\n', file.get());
  writeArrays(file.get(), path);
  if (transient()) {
    const EMfModelData* periods = mfModelData().get();
    // Runs from step 1 of period 1 to the last step of the last period. The period index passed
    // counts from 0: with 3 periods and 10 steps in the last, the line is "1 1 3 10".
    const int n = periods ? periods->GetNumStressPeriods() : 1;
    std::fprintf(file.get(), "0.0\n%d %d %d %d\n", 1, 1, n, periods ? periods->GetNumTimeSteps(n - 1) : 1);
  }
  // Closing is where the last buffered output can still fail, so it decides the return value.
  // release() gives the file up, which keeps FilePtr from closing it a second time.
  return ioCloseWrittenFileOrReport(file.release(), path) ? 1 : 0;
}

int mpWriteNameFile(const std::string& path) {
  FilePtr file = create(path);
  if (!file) return 0;
  const mpFileData* units = mpGetFileData();
  const mpOutputOptions* output = mpGetOutputOptions();
  const mpParticleOptions* particles = mpGetParticleOptions();
  if (!units || !output || !particles) return 1;
  // MODPATH 4 takes double quotes as part of a name and reads no more than 80 characters of a line:
  // the names go without them (in single quotes when they hold a blank), those of other folders
  // relative to the name file's.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  auto line = [&](const char* type, int unit, int kind, int withFolder) {
    std::string name = fileName(kind, withFolder);
    // With the name file in "/tmp/a", heads at "/data/run.hed" are listed as "../../data/run.hed".
    // Names asked for without a folder are left bare, and mpRunModpath starts MODPATH in the
    // response file's folder, where they are looked up.
    if (withFolder == 1 && !folder.empty()) name = std::filesystem::path(name).lexically_relative(folder).string();
    std::fprintf(file.get(), "%s %d %s\n", type, unit, mfNameFileWord(name).c_str());
  };
  line("list", units->listUnit, kMpListing, 0);
  line("main", units->mainUnit, kMpMainData, 0);
  mpWriteMainDataFile(fileName(kMpMainData, 1));
  line("dis", 19, kMpDiscretization, 1);
  line("locations", units->locationsUnit, kMpLocations, 0);
  // The locations file is listed in either case, but an existing one chosen by the user is not
  // overwritten.
  if (!particles->oldLocationsFile) mpWriteStartingLocationsFile(fileName(kMpLocations, 1));
  // Time data is needed for mode 2, the time series, and for mode 1, the pathlines, when atTimes
  // is set; in both cases only with timeOption 1.
  if (((output->mode == 1 && output->atTimes) || output->mode == 2) && output->timeOption == 1) {
    line("time", units->timeUnit, kMpTimeData, 1);
    mpWriteTimeDataFile(fileName(kMpTimeData, 1));
  }
  if (transient()) line("cbf", units->cbfUnit, kMpCompositeBudget, 0);
  line("endpoint", units->endpointUnit, kMpEndpoints, 0);
  if (output->mode == 1) line("pathline", units->pathlineUnit, kMpPathlines, 0);
  if (output->mode == 2) line("time-series", units->timeSeriesUnit, kMpTimeSeries, 0);
  if (mfoutputrec* oc = mfPackages().output.get()) {
    // The unit in the MODFLOW record itself is made positive, not just the number printed: a
    // stored -30 becomes 30 and stays so. The flow package's unit is treated alike below.
    oc->headUnit = std::abs(oc->headUnit);
    line("head(binary)", oc->headUnit, kMpHeads, 1);
  }
  // The budget file is listed only when a flow record exists and its cellByCellOption is 0.
  if (mfbcfrec* flow = mfBcfRecord().get(); flow && flow->cellByCellOption == 0) {
    flow->fileUnit = std::abs(flow->fileUnit);
    line("budget", flow->fileUnit, kMpCellFlows, 1);
  }
  return ioCloseWrittenFileOrReport(file.release(), path) ? 1 : 0;
}
