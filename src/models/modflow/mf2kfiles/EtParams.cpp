// The EVT parameter definitions: clusters of stress periods per ET parameter key.
#include "models/modflow/mf2kfiles/EtParams.h"

#include <algorithm>
#include <cstdio>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/ArealPeriodArrays.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

constexpr int kEtRateKind = 2, kEtLayerKind = 3;
constexpr int kEtLayerOption = 2;  // ET from the layer the indicator array names

// What stays the same from period to period during one gathering, read once by gatherClusters and
// passed to each scanPeriod call.
struct EtScan {
  int rows = 0, columns = 0;
  std::vector<int32_t> ibound;
  bool byIndicator = false;
};

// Adds the period to the set of each key an active cell carries as its rate, ordinary rates to the
// catch-all; a short rate array or no active-cell array ends the scan where it runs out.
void scanPeriod(const EtScan& scan, int period, const std::vector<double>& rates, const std::vector<double>& indicator,
                std::map<int, std::set<int>>& clusters) {
  for (int c = 0; c < scan.columns; ++c)
    for (int r = 0; r < scan.rows; ++r) {
      // The arrays run row by row: row 2, column 3 (from 0) in a grid of 10 columns is element 2 *
      // 10 + 3 = 23.
      const size_t n = static_cast<size_t>(r) * static_cast<size_t>(scan.columns) + static_cast<size_t>(c);
      if (n >= rates.size() || scan.ibound.empty()) return;
      // Without the indicator option, or past the end of a short indicator array, the cell of
      // layer 1 decides whether the place is active.
      const int layer = scan.byIndicator && n < indicator.size() ? static_cast<int>(indicator[n]) : 1;
      const gridcellrec* cell = geGet3DCell(r + 1, c + 1, layer);
      // Cell ids count from 1 and ibound from 0, hence the - 1. Missing cells, ids outside the
      // array and inactive cells contribute nothing to the clusters.
      if (!cell || cell->id() < 1 || cell->id() > scan.ibound.size() || scan.ibound[cell->id() - 1] == 0) continue;
      const double rate = rates[n];
      auto found = clusters.end();
      // The rate must equal the key exactly: with key 30, a rate of 30.0 joins cluster 30 and 30.5
      // goes to the catch-all. The catch-all key itself is passed over in the search.
      for (auto it = clusters.begin(); it != clusters.end() && found == clusters.end(); ++it)
        if (it->first != kEtCatchAllKey && rate == it->first) found = it;
      (found != clusters.end() ? found->second : clusters[kEtCatchAllKey]).insert(period);
    }
}

// Only keys already in the map can be matched, so the caller must enter the parameter keys first;
// otherwise their cells would count as ordinary rates.
void gatherClusters(std::map<int, std::set<int>>& clusters, const std::vector<std::vector<double>>& rates) {
  EtScan scan;
  int layers = 0;
  geGet3DGridDimensions(&scan.rows, &scan.columns, &layers);
  mfGetIboundVector(scan.ibound);
  const mfevtrec* evt = mfPackages().evapotranspiration.get();
  scan.byIndicator = evt && evt->option == kEtLayerOption;
  const EMfModelData* data = mfModelData().get();
  for (size_t p = 0; p < rates.size(); ++p) {
    // A reused period has no rate array of its own in the file and therefore takes no parameter
    // lines, so it joins no cluster.
    if (mfArealPeriodReused(static_cast<int>(p), kEtRateKind)) continue;
    std::vector<double> indicator;
    double multiplier = 1.0;
    if (scan.byIndicator && data) data->GetArealPeriodArray(static_cast<int>(p), kEtLayerKind, &indicator, &multiplier);
    // Periods count from 0 in the array calls but from 1 in the clusters and in the file's names.
    scanPeriod(scan, static_cast<int>(p) + 1, rates[p], indicator, clusters);
  }
}

// The periods of each ET parameter key and of the catch-all; false, with nothing to define, when no
// key is in an active cell's rate while ordinary rates are.
bool gatherParameterClusters(std::map<int, std::set<int>>& clusters, const std::vector<std::vector<double>>& rates) {
  // Makes sure the catch-all has an entry, with an empty set at first.
  clusters[kEtCatchAllKey];
  gatherClusters(clusters, rates);
  bool anyParameter = false;
  // With key 30 in period 1 and ordinary rates in period 2 the result is true. Ordinary rates
  // alone give false. No active cell at all gives true with every set empty, which is why the
  // callers test each set again.
  for (const auto& [key, periods] : clusters) anyParameter = anyParameter || (key != kEtCatchAllKey && !periods.empty());
  return anyParameter || clusters[kEtCatchAllKey].empty();
}

}  // namespace

std::set<int> mfEtParameterKeysDefined(const EMfSimulation& s) {
  std::set<int> keys;
  std::map<int, std::set<int>> clusters;
  for (const EMf2kParam& param : s.parameters)
    if (param.type == kParamET) clusters[param.key];
  // Leaves before any array is fetched when there is no ET parameter or the simulation is
  // transient, the same two cases in which BuildEtParams defines none.
  if (clusters.empty() || s.steadyState == 0) return keys;
  // A negative period count is raised to 0, as the conversion to size_t would turn it into a huge
  // size.
  std::vector<std::vector<double>> rates(static_cast<size_t>(std::max(mfGetNumStressPeriods(), 0)));
  mfarealperiods rateKind(kEtRateKind);
  for (size_t t = 0; t < rates.size(); ++t) rates[t] = rateKind.Period(static_cast<int>(t)).values;
  if (!gatherParameterClusters(clusters, rates)) return keys;
  for (const auto& [key, periods] : clusters)
    if (!periods.empty()) keys.insert(key);
  return keys;
}

// Expects empty maps. On return either clusters, names and lines describe the parameters to
// define, or both maps are empty and npevt is 0, and the caller writes plain arrays. The rates
// change only in the transient branch.
void EMfSimulation::BuildEtParams(std::map<int, std::set<int>>& clusters,
                                  std::map<int, std::pair<std::string, double>>& names,
                                  std::vector<std::string>& lines, int& npevt,
                                  std::vector<std::vector<double>>& rates) const {
  lines.clear();
  npevt = 0;
  for (const EMf2kParam& param : parameters) {
    if (param.type != kParamET) continue;
    clusters[param.key];
    names[param.key] = {param.name, param.currentValue};
  }
  if (clusters.empty()) return;
  // A rate that is exactly a key becomes that parameter's current value. The cast only finds the
  // candidate: 30.5 truncates to 30 and finds key 30, but fails the comparison and stays 30.5.
  if (steadyState == 0) {
    utMessage(2, std::string("KVX does not support transient ET parameters. ") +
                     "No ET parameters will be saved to the EVT file. " +
                     "All ET parameter starting values will be directly saved " + "to the starting value arrays.");
    // Only the written arrays take the values: the model keeps its keys for the next writing.
    for (std::vector<double>& period : rates)
      for (double& rate : period)
        if (auto it = names.find(static_cast<int>(rate)); it != names.end() && rate == it->first)
          rate = it->second.second;
    // Empty maps tell the caller that no parameter is left, so it writes the changed rates as
    // ordinary arrays.
    clusters.clear();
    names.clear();
    return;
  }
  // Ordinary rates stand in the multiplier array themselves, so the catch-all needs the value 1.0
  // to leave them unchanged.
  names[kEtCatchAllKey] = {"ET_999", 1.0};
  if (!gatherParameterClusters(clusters, rates)) {
    clusters.clear();
    names.clear();
    return;
  }
  char line[512];
  for (const auto& [key, periods] : clusters) {
    // A parameter whose key is in no active cell gets no definition and is not counted, which
    // keeps npevt equal to the definitions written.
    if (periods.empty()) continue;
    ++npevt;
    const auto& [name, value] = names[key];
    // The last number announces the cluster lines that follow. A key 30 found in periods 1 and 3
    // gives a count of 2, then "EVTLAY1 EVTLAY1 30" and "EVTLAY3 EVTLAY3 30".
    std::snprintf(line, sizeof line, "%s EVT %s %d\n", name.c_str(), mfFormatReal(value).c_str(),
                  static_cast<int>(periods.size()));
    lines.emplace_back(line);
    for (int n : periods) {
      // Multiplier array, zone array and zone number. The EVT writer must store the period's
      // arrays under this same name, or the cluster would refer to nothing.
      std::snprintf(line, sizeof line, "EVTLAY%d EVTLAY%d %d\n", n, n, key);
      lines.emplace_back(line);
    }
  }
}

void mfCollectEvtPeriodParameterLines(const std::map<int, std::set<int>>& clusters,
                                      const std::map<int, std::pair<std::string, double>>& names,
                                      std::vector<std::string>& lines, int& count, int period) {
  lines.clear();
  count = 0;
  // Walks names rather than clusters because the line needs the parameter's name; the ordered map
  // puts -999 ahead of a key such as 30.
  for (const auto& [key, entry] : names) {
    const auto cluster = clusters.find(key);
    // A key that has a name but no cluster, or no cells in this period, is skipped and not
    // counted.
    if (cluster == clusters.end() || !cluster->second.count(period)) continue;
    ++count;
    lines.push_back(entry.first + (entry.first == "ET_999" ? " 20\n" : " 0\n"));
  }
}
