#include "models/modflow/import/mf2k/ArealParameterImport.h"

#include <algorithm>
#include <vector>

#include "base/io/TokenReader.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/mf2k/Mf2kPackageImport.h"
#include "models/modflow/import/mf2k/ParameterClusters.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

const mf2karealparameters kRchParameters = {"RCH", 4, kParamRecharge, true, false};
const mf2karealparameters kEvtParameters = {"EVT", 2, kParamET, false, true};

namespace {

// The rates' period-1 array as one layer of the grid's rows and columns, with its multiplier.
class periodonearray {
 public:
  periodonearray(const mf2kpackagefile& in, int kind) : kind_(kind) {
    const size_t rows = static_cast<size_t>(in.rows), columns = static_cast<size_t>(in.columns);
    layers_.assign(1, mfRealLayer(rows, std::vector<double>(columns, 0.0)));
    std::vector<double> cells;
    if (EMfModelData* data = mfModelData().get(); !data || !data->GetArealPeriodArray(0, kind, &cells, &multiplier_))
      return;
    if (cells.size() != rows * columns) return;
    for (size_t r = 0; r < rows; ++r)
      for (size_t c = 0; c < columns; ++c) layers_[0][r][c] = cells[r * columns + c];
  }
  mfrealarray3d& layers() { return layers_; }
  void Store() const {
    if (EMfModelData* data = mfModelData().get()) data->SetArealPeriodArray(0, kind_, layers_[0], multiplier_);
  }

 private:
  int kind_;
  double multiplier_ = 1.0;
  mfrealarray3d layers_;
};

constexpr int kAllCells = -999;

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
                            const mf2karealparameters& package, EMfFileProgress* progress) {
  std::string line, name, partyp;
  double value = 0.0;
  int clusters = 0;
  if (!in.line(line) || !ioReadToken(line, name) || !ioReadToken(line, partyp) ||
      !mfSameWord(partyp, package.typeName) || !ioReadDouble(line, value) || !ioReadInt(line, clusters) ||
      clusters > kMaxClusters)
    return false;
  periodonearray target(in, package.valueKind);
  for (int c = 0; c < clusters; ++c) {
    std::string multiplierName, zoneName;
    std::vector<int> zones;
    if (!in.line(line) || !ioReadToken(line, multiplierName) || !ioReadToken(line, zoneName) ||
        !mf2kReadClusterZones(line, zoneName, zones) ||
        !mf2kApplyCluster(simulation, multiplierName, zoneName, 1.0, zones, &target.layers(), 0))
      return false;
    recordParameter(simulation, package, name, value, zones);
    if (progress) progress->Line();
  }
  target.Store();
  return true;
}
