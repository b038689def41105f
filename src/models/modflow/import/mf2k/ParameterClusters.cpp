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
  int zone = 0;
  while (ioReadInt(line, zone)) zones.push_back(zone);
  if (!zones.empty()) return true;
  if (!mfSameWord(zoneName, "ALL")) return false;
  zones.push_back(kAllCells);
  return true;
}

bool mf2kApplyCluster(const EMfSimulation& simulation, const std::string& multiplierName,
                      const std::string& zoneName, double noneValue, const std::vector<int>& zones,
                      mfrealarray3d* destination, int layer) {
  const mfmatrix* zoneArray = simulation.GetZoneArray(zoneName);
  if (!zoneArray && !mfSameWord(zoneName, "ALL")) return false;
  const mfmatrix filled = filledLayer(noneValue);
  const mfmatrix* multiplier =
      mfSameWord(multiplierName, "NONE") ? &filled : simulation.GetMultiplierArray(multiplierName);
  if (!multiplier) return false;
  if (!destination) return true;
  // A cluster over ALL zones covers every cell with the catch-all value.
  const mfmatrix everywhere = filledLayer(kAllCells);
  std::vector<std::vector<int>> zoneValues;
  for (const auto& row : zoneArray ? *zoneArray : everywhere) zoneValues.emplace_back(row.begin(), row.end());
  mfApplyZoneCluster(*destination, zoneValues, *multiplier, zones, layer);
  return true;
}
