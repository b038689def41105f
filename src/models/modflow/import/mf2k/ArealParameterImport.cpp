#include "models/modflow/import/mf2k/ArealParameterImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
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
// first zone only, for EVT); none when the list holds a parameter of the name.
void recordParameter(EMfSimulation& simulation, const mf2karealparameters& package, const std::string& name,
                     double value, const std::vector<int>& zones) {
  if (!package.scaledNamesKept && name.rfind("sc", 0) == 0) return;
  const size_t considered = package.everyClusterZone ? zones.size() : std::min<size_t>(zones.size(), 1);
  for (size_t n = 0; n < considered; ++n) {
    if (zones[n] == kAllCells) continue;
    if (!EMf2kParam::FindByName(simulation.parameters, name))
      EMf2kParam::Append(simulation.parameters, EMf2kParam(name, package.parameterType, zones[n], value));
    return;
  }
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
  // A second definition of a name adds its cells to the first one's.
  const std::vector<double> nothing(static_cast<size_t>(in.columns), std::numeric_limits<double>::quiet_NaN());
  const auto defined = layers.find(upper(name));
  mfrealarray3d target(1, defined != layers.end() ? defined->second
                                                  : mfRealLayer(static_cast<size_t>(in.rows), nothing));
  for (int c = 0; c < clusters; ++c) {
    std::string multiplierName, zoneName;
    std::vector<int> zones;
    if (!in.line(line) || !ioReadToken(line, multiplierName) || !ioReadToken(line, zoneName) ||
        !mf2kReadClusterZones(line, zoneName, zones) ||
        !mf2kApplyCluster(simulation, multiplierName, zoneName, value, zones, &target, 0))
      return false;
    recordParameter(simulation, package, name, value, zones);
    if (progress) progress->Line();
  }
  layers[upper(name)] = std::move(target[0]);
  return true;
}

bool mf2kReadArealParameterUse(const mf2kpackagefile& in, int count, const mf2karealparameterlayers& layers,
                               mfRealLayer& rates) {
  rates.assign(static_cast<size_t>(in.rows), std::vector<double>(static_cast<size_t>(in.columns), 0.0));
  std::string line, name;
  for (int n = 0; n < count; ++n) {
    if (!in.line(line) || !ioReadToken(line, name)) return false;
    const auto found = layers.find(upper(name));
    if (found == layers.end()) return false;
    for (size_t r = 0; r < rates.size() && r < found->second.size(); ++r)
      for (size_t c = 0; c < rates[r].size() && c < found->second[r].size(); ++c)
        if (!std::isnan(found->second[r][c])) rates[r][c] = found->second[r][c];
  }
  return true;
}
