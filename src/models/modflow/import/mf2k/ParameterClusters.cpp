#include "models/modflow/import/mf2k/ParameterClusters.h"

#include "base/io/TokenReader.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int kAllCells = -999;

mfmatrix filledLayer(double value) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  return mfmatrix(static_cast<size_t>(rows), std::vector<double>(static_cast<size_t>(columns), value));
}

}  // namespace

bool mf2kReadClusterZones(std::string& line, const std::string& zoneName, std::vector<int>& zones) {
  // As MODFLOW-2000 reads a cluster: up to ten zones, ended early by a 0 or by no number.
  constexpr std::size_t kMostZones = 10;
  int zone = 0;
  for (std::size_t read = 0; read < kMostZones && ioReadInt(line, zone) && zone != 0; ++read) zones.push_back(zone);
  if (!zones.empty()) return true;
  if (!mfSameWord(zoneName, "ALL")) return false;
  zones.push_back(kAllCells);
  return true;
}

bool mf2kApplyCluster(const EMfSimulation& simulation, const std::string& multiplierName,
                      const std::string& zoneName, double parameterValue, const std::vector<int>& zones,
                      mfrealarray3d* destination, int layer) {
  const mfmatrix* zoneArray = simulation.GetZoneArray(zoneName);
  if (!zoneArray && !mfSameWord(zoneName, "ALL")) return false;
  const mfmatrix filled = filledLayer(1.0);
  const mfmatrix* multiplier =
      mfSameWord(multiplierName, "NONE") ? &filled : simulation.GetMultiplierArray(multiplierName);
  if (!multiplier) return false;
  if (!destination) return true;
  // Cells the cluster gives no key take what MODFLOW-2000 puts there: the multiplier times the value.
  mfmatrix scaled = *multiplier;
  for (auto& row : scaled)
    for (double& v : row) v *= parameterValue;
  // A cluster over ALL zones covers every cell with the catch-all value.
  const mfmatrix everywhere = filledLayer(kAllCells);
  std::vector<std::vector<int>> zoneValues;
  for (const auto& row : zoneArray ? *zoneArray : everywhere) zoneValues.emplace_back(row.begin(), row.end());
  mfApplyZoneCluster(*destination, zoneValues, scaled, zones, layer);
  return true;
}
