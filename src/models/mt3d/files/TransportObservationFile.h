#pragma once
// The transport observation (TOB) package file: concentrations at the observation points of the
// MODFLOW conceptual models' coverages, one per point and species, and mass fluxes through the
// flow-observation groups of the head-dependent and specified-head boundaries, one block per group
// and species.
#include <string>
#include <vector>

struct mttransportobsrec;

// One group of source/sink cells whose mass flux is observed.
struct mtfluxobsgrouprec {
  int numCells = 0;
  int ssType = -2;  // the simulator's source/sink type code
  std::vector<int> layers, rows, cols;
  std::string key;  // "chdf", "drnf", "rivf" or "ghbf"
  std::string name;
};

// Kinds 0 specified head, 1 drain, 2 river, 3 general head; the groups in name order.
std::vector<mtfluxobsgrouprec>& mtiGetMassFluxObsGroups(std::vector<mtfluxobsgrouprec>& groups, int kind);
// False, after "Error opening file: " and the path, when the file cannot be written. A point whose
// species matches no transport species is left out.
bool mtExportTransportObs(const mttransportobsrec& options, const std::string& path);
