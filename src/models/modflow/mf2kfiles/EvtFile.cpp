/*
 * Writes the evapotranspiration file from top to bottom: the heading, the parameter definitions,
 * then for each stress period a line of four flags and the arrays those flags announce. All rates
 * are copied first, because BuildEtParams has to see every period before the heading can be
 * written and may change the copies. The cluster tables it fills then decide for each period
 * whether the rate goes out as parameter lines or as a plain array. Closing the file gives the
 * result.
 */
#include "models/modflow/mf2kfiles/EvtFile.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "base/io/FinishWriting.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/ArealPeriodArrays.h"
#include "models/modflow/mf2kfiles/EtParams.h"
#include "models/modflow/mf2kfiles/PackageArrays.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// These numbers select the areal array in mfarealperiods and mfArealPeriodReused.
enum { kSurfaceKind = 0, kDepthKind = 1, kRateKind = 2, kLayerKind = 3 };
constexpr int kLayerOption = 2;  // NEVTOP 2: the layer the IEVT array names
constexpr int kEvtFileCatchAllKey = -999;

void writeReal(std::FILE* f, const mfarealperiod& p, int rows, int columns) {
  mfWriteLayerRealArray(f, p.values, rows, columns, p.multiplier);
}

}  // namespace

bool mfExportEVT(const EMfSimulation& s, const std::string& baseName, mfparameterarrays* zoneMult) {
  const mfevtrec* record = mfPackages().evapotranspiration.get();
  if (!record) return false;
  mfFilePtr file = mfOpenPackageFile(baseName + ".evt");
  if (!file) return false;
  std::FILE* f = file.get();
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const int periods = mfGetNumStressPeriods();
  std::vector<std::vector<double>> rates(periods);
  std::vector<double> multipliers(periods, 1.0);
  mfarealperiods surfaces(kSurfaceKind), rateKind(kRateKind), depths(kDepthKind), indicators(kLayerKind);
  for (int t = 0; t < periods; ++t) {
    const mfarealperiod& p = rateKind.Period(t);
    rates[t] = p.values;
    multipliers[t] = p.multiplier;
  }
  std::map<int, std::set<int>> clusters;
  std::map<int, std::pair<std::string, double>> names;
  std::vector<std::string> definitions;
  int npevt = 0;
  // Has to come before the heading, whose first line needs npevt, and before the period loop,
  // which writes the rates it may have altered.
  s.BuildEtParams(clusters, names, definitions, npevt, rates);
  // The ET parameter keys that the zone and multiplier writer has to tell from ordinary rates; the
  // catch-all is left out because its cells hold real rates.
  mfparamkeymap keys;
  for (const auto& [key, entry] : names)
    if (key != kEvtFileCatchAllKey) keys[key] = 0;

  // Without definitions the PARAMETER line is left out altogether and the file begins with the
  // options line.
  if (npevt > 0) std::fprintf(f, "PARAMETER %d\n", npevt);
  std::fprintf(f, "%d %d %d\n", record->option, mfArealCellByCellUnit(), record->itop);
  for (const std::string& line : definitions) std::fputs(line.c_str(), f);

  std::vector<std::string> periodLines;
  for (int t = 0; t < periods; ++t) {
    const bool surface = mfArealPeriodReused(t, kSurfaceKind), rate = mfArealPeriodReused(t, kRateKind);
    const bool depth = mfArealPeriodReused(t, kDepthKind), layer = mfArealPeriodReused(t, kLayerKind);
    int used = 0;
    periodLines.clear();
    // The clusters count periods from 1, so t = 0 asks for period 1. A reused rate takes no lines
    // and leaves used at 0.
    if (!rate && npevt > 0) mfCollectEvtPeriodParameterLines(clusters, names, periodLines, used, t + 1);
    // For each array -1 repeats the previous period. The rate's flag is otherwise the number of
    // parameters in use, so two parameters give 2, and 1 stands for a plain array when none is in
    // use.
    std::fprintf(f, "%d %d %d %d\n", surface ? -1 : 1, rate ? -1 : used > 0 ? used : 1, depth ? -1 : 1,
                 layer ? -1 : 1);
    if (!surface) writeReal(f, surfaces.Period(t), rows, columns);
    if (!rate && used > 0) {
      for (const std::string& line : periodLines) std::fputs(line.c_str(), f);
      // The name must match the one in the definitions' cluster lines, "EVTLAY1" for the first
      // period. Without zoneMult only the arrays are left out.
      if (zoneMult)
        mfWriteArealParameterArrays(*zoneMult, {rates[t], multipliers[t]}, rows, columns, keys,
                                    "EVTLAY" + std::to_string(t + 1));
    } else if (!rate) {
      // Writes the copy, not rateKind again: in a transient simulation the copy holds parameter
      // values where the model still holds keys.
      mfWriteLayerRealArray(f, rates[t], rows, columns, multipliers[t]);
    }
    if (!depth) writeReal(f, depths.Period(t), rows, columns);
    // The layer array follows only under the layer option, although its flag is written under
    // every option.
    if (record->option == kLayerOption && !layer) {
      const mfarealperiod& p = indicators.Period(t);
      mfWriteLayerIntArray(f, mfArealLayerCodes(p.values), p.multiplier);
    }
  }
  return ioCloseWrittenFile(file.release());
}
