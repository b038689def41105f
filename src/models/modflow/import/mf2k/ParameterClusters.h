#pragma once
// The cluster lines of the MODFLOW-2000 parameter definitions (LPF, RCH, EVT): their zone values and
// the key values they put into the cells of the zones they name.
#include <string>
#include <vector>

#include "models/modflow/simulation/CellArrays.h"

class EMfSimulation;

// The most parameter definitions, and cluster lines of one definition, a package file may ask for.
inline constexpr int kMaxParameters = 100000, kMaxClusters = 100000;

// Appends the zone values left on a cluster line to zones, up to ten, the end of the line, a zone 0
// or the first token that is no number. Zones still empty then are valid only over the zone array
// "ALL" (any case), and become the all-cells marker -999; false for any other zone array.
bool mf2kReadClusterZones(std::string& line, const std::string& zoneName, std::vector<int>& zones);

// Applies a cluster to layer `layer` of destination ([layer][row][column]) through the simulation's
// zone array zoneName ("ALL": -999 in every cell): zoned cells take the key, the others of an ALL
// cluster parameterValue times the multiplier array multiplierName ("NONE": 1). False, changing
// nothing, when the simulation holds no array of a name; a null destination only checks the names.
bool mf2kApplyCluster(const EMfSimulation& simulation, const std::string& multiplierName,
                      const std::string& zoneName, double parameterValue, const std::vector<int>& zones,
                      mfrealarray3d* destination, int layer);
