#pragma once
// Taking boundary-condition cells out of the current simulation's list packages.
#include <string>
#include <vector>

// The cells of those 3D cell ids leave the list package of the type index (0 river, 1 drain,
// 2 general head, 3 well, 4 stream, 5 specified head); nothing without ids or a simulation.
void mfRemoveBcCellsById(const std::vector<int>& ids, int type);
// The same for the package named "river", "drain", "gen. head", "well" or "spec. head".
void mfRemoveBcCellsByName(const std::vector<int>& ids, const std::string& packageName);
// Cells a grid merge takes away leave every list package (drain, river, general head, well,
// stream, specified head) and the transport point sources.
void mfRemoveCellsFromModel(const std::vector<int>& ids);
