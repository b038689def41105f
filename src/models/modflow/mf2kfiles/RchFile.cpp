#include "models/modflow/mf2kfiles/RchFile.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "base/io/FinishWriting.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/ArealPeriodArrays.h"
#include "models/modflow/mf2kfiles/PackageArrays.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/RealizationMultArrays.h"
#include "models/modflow/mf2kfiles/RchParameterDefinitions.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kRateKind = 4, kLayerKind = 5;
constexpr int kLayerOption = 2;  // NRCHOP 2: the layer the IRCH array names
constexpr int kParameterLineWidth = 19;

std::string periodArrayName(int period) { return "RCHLAY" + std::to_string(period + 1); }
// The catch-all's instance of a period (from 0).
std::string instanceName(int period) { return "SP" + std::to_string(period + 1); }

mfRealLayer layerOf(const std::vector<double>& values, int rows, int columns) {
  mfRealLayer layer(rows, std::vector<double>(columns, 0.0));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (const std::size_t n = static_cast<std::size_t>(r) * columns + c; n < values.size()) layer[r][c] = values[n];
  return layer;
}

// Some cell's rate is the key of no recharge parameter.
bool periodUncovered(const std::vector<double>& values, const std::vector<const EMf2kParam*>& parameters) {
  for (double v : values) {
    bool keyed = false;
    for (const EMf2kParam* p : parameters) keyed = keyed || mfMatchesKeyValue(v, p->key);
    if (!keyed) return true;
  }
  return false;
}

// The period's parameter name lines, as the name writer puts them.
std::string periodNames(const mfparameterlist& parameters, int period) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&text, &size);
  if (!memory) return {};
  mfWriteRchPeriodParameterNames(parameters, memory, period);
  std::fclose(memory);
  std::string names(text, size);
  std::free(text);
  return names;
}

int lineCount(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

void writeParameterLine(std::FILE* f, int count) {
  std::fprintf(f, "%-*s\n", kParameterLineWidth, ("PARAMETER " + std::to_string(count)).c_str());
}

}  // namespace

bool mfExportRCH(const EMfSimulation& s, const std::string& baseName, int runIndex, mfparameterarrays* zoneMult) {
  const mfrchrec* record = mfPackages().recharge.get();
  if (!record) return false;
  mfFilePtr file = mfOpenPackageFile(baseName + ".rch");
  if (!file) return false;
  std::FILE* f = file.get();
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const int periods = mfGetNumStressPeriods();
  std::vector<mfarealperiod> rates;
  mfarealperiods rateKind(kRateKind), layerKind(kLayerKind);
  for (int t = 0; t < periods; ++t) rates.push_back(rateKind.Period(t));
  std::vector<const EMf2kParam*> parameters;
  for (const EMf2kParam& p : s.parameters)
    if (p.type == kParamRecharge) parameters.push_back(&p);
  mfparamkeymap keys;
  s.GetArrayTypesByKey(kParamRecharge, keys);
  const bool withParameters = !parameters.empty();
  // The cells of array parameters take their dataset's values (on the top layer's cells), and the
  // periods' keys are kept for the realisations of a stochastic run.
  const mfparamkeyvalues values =
      withParameters && zoneMult
          ? mfLayerKeyValues(mfRealizationKeyValues(s, runIndex > 0 ? runIndex - 1 : 0), 1, rows, columns)
          : mfparamkeyvalues{};
  int nprch = static_cast<int>(parameters.size());

  if (withParameters) writeParameterLine(f, nprch);
  std::fprintf(f, "%d %d %d\n", record->option, mfArealCellByCellUnit(), record->itop);
  bool catchAll = false, catchAllInstances = false;
  std::set<int> catchAllPeriods;  // the periods whose rates the catch-all gives
  if (withParameters) {
    std::vector<mfRealLayer> keyArrays;
    for (const mfarealperiod& t : rates) keyArrays.push_back(layerOf(t.values, rows, columns));
    // The definitions' own flags also mark covered cells (the one after a match, the cells of other
    // parameters), so which periods need the catch-all is read from the rates themselves.
    std::vector<int> flags(periods, 0), counts(periods, 0);
    nprch = mfWriteRchParameterDefinitions(s.parameters, f, flags, counts, keyArrays, rows, columns, periods,
                                           zoneMult);
    if (nprch < 0) return false;
    std::vector<int> needing;
    for (int t = 0; t < periods; ++t)
      if ((t == 0 || !mfArealPeriodReused(t, kRateKind)) && periodUncovered(rates[t].values, parameters))
        needing.push_back(t);
    catchAll = !needing.empty();
    // Each period takes the catch-all of its own rates: over several periods it varies in time, with
    // an instance for each.
    catchAllInstances = needing.size() > 1;
    if (catchAllInstances) {
      std::fprintf(f, "RCH_999 RCH 1.0 1 INSTANCES %d\n", static_cast<int>(needing.size()));
      for (int t : needing)
        std::fprintf(f, "%s\n%s %s -999\n", instanceName(t).c_str(), periodArrayName(t).c_str(),
                     periodArrayName(t).c_str());
    } else if (catchAll) {
      std::fprintf(f, "RCH_999 RCH 1.0 1\n%s %s -999\n", periodArrayName(needing[0]).c_str(),
                   periodArrayName(needing[0]).c_str());
    }
    if (catchAll) ++nprch;
    for (int t : needing) catchAllPeriods.insert(t);
  }

  for (int t = 0; t < periods; ++t) {
    const bool ratesReused = mfArealPeriodReused(t, kRateKind);
    const bool layerReused = mfArealPeriodReused(t, kLayerKind);
    const int inirch = layerReused ? -1 : 1;
    if (withParameters && ratesReused) {
      std::fprintf(f, "-1 %d\n", inirch);
    } else if (withParameters) {
      // INRECH counts the names listed: a parameter is named in every period its key occurs in.
      const std::string names = periodNames(s.parameters, t);
      const bool takesCatchAll = catchAllPeriods.count(t) != 0;
      std::fprintf(f, "%d %d\n", lineCount(names) + (takesCatchAll ? 1 : 0), inirch);
      std::fputs(names.c_str(), f);
      if (takesCatchAll && catchAllInstances)
        std::fprintf(f, "RCH_999 %s 20\n", instanceName(t).c_str());
      else if (takesCatchAll)
        std::fprintf(f, "RCH_999 20\n");
      if (zoneMult)
        mfWriteArealParameterArrays(*zoneMult, rates[t], rows, columns, keys, periodArrayName(t),
                                    values.empty() ? nullptr : &values);
    } else {
      std::fprintf(f, "%d %d\n", ratesReused ? -1 : 1, inirch);
      if (!ratesReused) mfWriteLayerRealArray(f, rates[t].values, rows, columns, rates[t].multiplier);
    }
    if (record->option == kLayerOption && !layerReused) {
      const mfarealperiod& layer = layerKind.Period(t);
      mfWriteLayerIntArray(f, mfArealLayerCodes(layer.values), layer.multiplier);
    }
  }
  if (withParameters) {
    std::rewind(f);
    writeParameterLine(f, nprch);
  }
  return ioCloseWrittenFile(file.release());
}
