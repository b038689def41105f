#pragma once
// The cluster lines of the MODFLOW-2000 parameter definitions (LPF, RCH, EVT): their zone values and
// what they give the cells of the zones they name. MODFLOW-2000 sums, cell by cell, each covering
// cluster's multiplier times its parameter's value; the model keeps a parameter's key in the cells
// only one plain cluster covers, and MODFLOW-2000's value in the others.
#include <optional>
#include <string>
#include <vector>

class EMfSimulation;

// The most parameter definitions, and cluster lines of one definition, a package file may ask for.
inline constexpr int kMaxParameters = 100000, kMaxClusters = 100000;

// Appends the zone values left on a cluster line to zones, up to ten, the end of the line, a zone 0
// or the first token that is no number. Zones still empty then are valid only over the zone array
// "ALL" (any case), and become the all-cells marker -999; false for any other zone array.
bool mf2kReadClusterZones(std::string& line, const std::string& zoneName, std::vector<int>& zones);

// What the clusters of a property layer have given one cell so far.
struct mf2kclustercell {
  double value = 0.0;      // MODFLOW-2000's value: the covering clusters' multiplier times value, summed
  int covers = 0;          // how many times a cluster covered the cell
  std::optional<int> key;  // the parameter key of the last cluster that covered it at multiplier 1
  bool pinned = false;     // a scaled ("sc") parameter's key: the cell keeps it however often covered
};
using mf2kclusterlayer = std::vector<std::vector<mf2kclustercell>>;  // [row][column]

mf2kclusterlayer mf2kClusterLayer(int rows, int columns);

// One cluster through the simulation's zone array zoneName ("ALL": every cell) and multiplier array
// multiplierName ("NONE": 1) into layer: each covered cell adds multiplier times parameterValue, and
// takes key (when given) where the multiplier is 1 and the zone is not the catch-all -999. Pinned
// marks the cells with the key whatever the multiplier. False, changing nothing, when the
// simulation holds no array of a name.
bool mf2kApplyCluster(const EMfSimulation& simulation, const std::string& multiplierName,
                      const std::string& zoneName, double parameterValue, const std::vector<int>& zones,
                      std::optional<int> key, bool pinned, mf2kclusterlayer& layer);

// Adds what more's clusters gave each cell to into's, as MODFLOW-2000 adds the parameters of a layer.
void mf2kAddClusterLayer(mf2kclusterlayer& into, const mf2kclusterlayer& more);

// The value the model keeps for the cell: the key of a pinned cell or of a cell one keyed cluster
// covers, MODFLOW-2000's value for any other covered cell, uncovered where no cluster came.
double mf2kClusterCellValue(const mf2kclustercell& cell, double uncovered);
