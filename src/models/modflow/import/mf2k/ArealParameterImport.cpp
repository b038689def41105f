#include "models/modflow/import/mf2k/ArealParameterImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "base/io/TokenReader.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/import/mf2k/ParameterClusters.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

const mf2karealparameters kRchParameters = {"RCH", 4, kParamRecharge, true, false};
const mf2karealparameters kEvtParameters = {"EVT", 2, kParamET, false, true};

namespace {

constexpr int kAllCells = -999;

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The definition's record, keyed by the cluster's first zone that is not the all-cells marker (the
// first zone only, for EVT); none when the list holds a parameter of the name. The key the
// cluster's cells take: the record's of the name (pinned for an array parameter), or, for the
// recharge pilot-point names that keep no record, the zone's, pinned; none otherwise.
std::optional<int> recordParameter(EMfSimulation& simulation, const mf2karealparameters& package,
                                   const std::string& name, double value, const std::vector<int>& zones, bool& pinned) {
  const size_t considered = package.everyClusterZone ? zones.size() : std::min<size_t>(zones.size(), 1);
  std::optional<int> zone;
  for (size_t n = 0; n < considered && !zone; ++n)
    if (zones[n] != kAllCells) zone = zones[n];
  pinned = !package.scaledNamesKept && name.rfind("sc", 0) == 0;
  if (pinned) return zone;
  const EMf2kParam* record = EMf2kParam::FindByName(simulation.parameters, name);
  if (!record && zone) {
    EMf2kParam::Append(simulation.parameters, EMf2kParam(name, package.parameterType, *zone, value));
    record = EMf2kParam::FindByName(simulation.parameters, name);
  }
  if (!record || record->type != package.parameterType) return std::nullopt;
  // An array parameter's multiplier is its data set, which the record keeps.
  pinned = record->arrayType != kArrayTypeNone;
  return record->key;
}

}  // namespace

bool mf2kReadArealOptions(const mf2kpackagefile& in, int& count, int& option) {
  std::string line, word;
  count = 0;
  if (!in.line(line) || !ioReadToken(line, word)) return false;
  if (mfSameWord(word, "PARAMETER")) {
    if (!ioReadInt(line, count) || count > kMaxParameters || !in.line(line) || !ioReadToken(line, word)) return false;
  }
  return ioReadInt(word, option);
}

bool mf2kReadArealParameter(const mf2kpackagefile& in, EMfSimulation& simulation,
                            const mf2karealparameters& package, mf2karealparameterlayers& layers,
                            EMfFileProgress* progress) {
  std::string line, name, partyp;
  double value = 0.0;
  int clusters = 0;
  if (!in.line(line) || !ioReadToken(line, name) || !ioReadToken(line, partyp) ||
      !mfSameWord(partyp, package.typeName) || !ioReadDouble(line, value) || !ioReadInt(line, clusters) ||
      clusters > kMaxClusters)
    return false;
  // A time-varying parameter: INSTANCES and their count, then each instance's name and clusters.
  std::string word;
  int instances = 0;
  const bool timeVarying = ioReadToken(line, word) && mfSameWord(word, "INSTANCES");
  if (timeVarying && (!ioReadInt(line, instances) || instances < 1 || instances > kMaxParameters)) return false;
  for (int n = 0; n < (timeVarying ? instances : 1); ++n) {
    std::string instance;
    if (timeVarying && (!in.line(line) || !ioReadToken(line, instance))) return false;
    const std::string layerName = upper(name) + (timeVarying ? " " + upper(instance) : "");
    // A second definition of a name adds its cells to the first one's.
    const auto defined = layers.find(layerName);
    mf2kclusterlayer target = defined != layers.end() ? defined->second : mf2kClusterLayer(in.rows, in.columns);
    for (int c = 0; c < clusters; ++c) {
      std::string multiplierName, zoneName;
      std::vector<int> zones;
      if (!in.line(line) || !ioReadToken(line, multiplierName) || !ioReadToken(line, zoneName) ||
          !mf2kReadClusterZones(line, zoneName, zones))
        return false;
      // A time-varying parameter leaves its rates in the cells and no record: the model holds a
      // parameter's key in the same cells in every period.
      bool pinned = false;
      const std::optional<int> key =
          timeVarying ? std::nullopt : recordParameter(simulation, package, name, value, zones, pinned);
      if (!mf2kApplyCluster(simulation, multiplierName, zoneName, value, zones, key, pinned, target)) return false;
      if (progress) progress->Array();
    }
    layers[layerName] = std::move(target);
  }
  return true;
}

bool mf2kReadArealParameterUse(const mf2kpackagefile& in, int count, const mf2karealparameterlayers& layers,
                               mfRealLayer& rates) {
  mf2kclusterlayer used = mf2kClusterLayer(in.rows, in.columns);
  std::string line, name;
  for (int n = 0; n < count; ++n) {
    if (!in.line(line) || !ioReadToken(line, name)) return false;
    // A time-varying parameter's line names its instance too.
    std::string instance;
    auto found = layers.find(upper(name));
    if (found == layers.end() && ioReadToken(line, instance)) found = layers.find(upper(name) + " " + upper(instance));
    if (found == layers.end()) return false;
    mf2kAddClusterLayer(used, found->second);
  }
  rates.assign(used.size(), {});
  for (size_t r = 0; r < used.size(); ++r)
    for (const mf2kclustercell& cell : used[r]) rates[r].push_back(mf2kClusterCellValue(cell, 0.0));
  return true;
}
