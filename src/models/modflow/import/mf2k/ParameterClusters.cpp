/*
 * Turns the cluster lines of a parameter definition into per-cell values. The zones come off the
 * line first, then the cluster is laid over a layer of cells that gathers a sum, a count of covers
 * and perhaps a key. Layers of several parameters can be added together before each cell is
 * reduced to one number. That number is the key where it can stand for the whole cell, otherwise
 * the sum.
 */
#include "models/modflow/import/mf2k/ParameterClusters.h"

#include <algorithm>
#include <cmath>

#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int kParameterClustersAllCells = -999;

// The tolerance scales with the zone: at -999 it is about 4.4e-13, so a whole-number zone matches
// at -999 alone.
bool isCatchAll(double zone) { return std::fabs(zone + 999.0) <= std::fabs((zone - 999.0) * 2.220446049250313e-16); }

}  // namespace

bool mf2kReadClusterZones(std::string& line, const std::string& zoneName, std::vector<int>& zones) {
  // As MODFLOW-2000 reads a cluster: up to ten zones, ended early by a 0 or by no number.
  constexpr std::size_t kMostZones = 10;
  int zone = 0;
  // The line "3 5 0 7" gives 3 and 5; the 0 ends the list and the 7 is not read.
  for (std::size_t read = 0; read < kMostZones && ioReadInt(line, zone) && zone != 0; ++read) zones.push_back(zone);
  if (!zones.empty()) return true;
  if (!mfSameWord(zoneName, "ALL")) return false;
  zones.push_back(kParameterClustersAllCells);
  return true;
}

mf2kclusterlayer mf2kClusterLayer(int rows, int columns) {
  return mf2kclusterlayer(static_cast<size_t>(std::max(rows, 0)),
                          std::vector<mf2kclustercell>(static_cast<size_t>(std::max(columns, 0))));
}

bool mf2kApplyCluster(const EMfSimulation& simulation, const std::string& multiplierName,
                      const std::string& zoneName, double parameterValue, const std::vector<int>& zones,
                      std::optional<int> key, bool pinned, mf2kclusterlayer& layer) {
  const bool allCells = mfSameWord(zoneName, "ALL");
  const mfmatrix* zoneArray = allCells ? nullptr : simulation.GetZoneArray(zoneName);
  if (!zoneArray && !allCells) return false;
  const bool noMultiplier = mfSameWord(multiplierName, "NONE");
  const mfmatrix* multiplier = noMultiplier ? nullptr : simulation.GetMultiplierArray(multiplierName);
  if (!multiplier && !noMultiplier) return false;
  for (size_t r = 0; r < layer.size(); ++r)
    for (size_t c = 0; c < layer[r].size(); ++c) {
      // A cell beyond the zone array counts as zone 0, which a list from mf2kReadClusterZones
      // cannot contain. Over ALL the zone is -999, so such a cluster adds its value but sets no
      // key.
      const double zone = zoneArray ? (r < zoneArray->size() && c < (*zoneArray)[r].size() ? (*zoneArray)[r][c] : 0.0)
                                    : kParameterClustersAllCells;
      const double factor =
          multiplier ? (r < multiplier->size() && c < (*multiplier)[r].size() ? (*multiplier)[r][c] : 0.0) : 1.0;
      mf2kclustercell& cell = layer[r][c];
      // Over ALL every cell is covered once; else once for each listed zone that is the cell's.
      for (size_t n = 0; n < zones.size(); ++n) {
        // A zone listed twice covers its cells twice: zones 2 2, multiplier 0.5 and value 10 add 5
        // + 5 and leave covers at 2.
        if (zoneArray && zones[n] != zone) continue;
        cell.value += factor * parameterValue;
        ++cell.covers;
        if (key && !isCatchAll(zone) && (pinned || factor == 1.0)) cell.key = key;
        cell.pinned = cell.pinned || (pinned && cell.key);
        if (!zoneArray) break;
      }
    }
  return true;
}

void mf2kAddClusterLayer(mf2kclusterlayer& into, const mf2kclusterlayer& more) {
  for (size_t r = 0; r < into.size() && r < more.size(); ++r)
    for (size_t c = 0; c < into[r].size() && c < more[r].size(); ++c) {
      mf2kclustercell& cell = into[r][c];
      const mf2kclustercell& other = more[r][c];
      if (other.covers == 0) continue;
      cell.value += other.value;
      cell.covers += other.covers;
      // A plain key does not displace a pinned one, while a later pinned key does.
      if (other.key && (other.pinned || !cell.pinned)) cell.key = other.key;
      cell.pinned = cell.pinned || other.pinned;
    }
}

double mf2kClusterCellValue(const mf2kclustercell& cell, double uncovered) {
  if (cell.covers == 0) return uncovered;
  // With two covers a plain key would drop one contribution, so the sum is kept instead.
  if (cell.key && (cell.pinned || cell.covers == 1)) return *cell.key;
  return cell.value;
}
