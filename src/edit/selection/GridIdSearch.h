#pragma once
// Finding grid cells and nodes by their indices for the Find Cell and Find Node dialogs: an index of
// 0 stands for every index in that direction, so a row, column or layer can be found at once.
#include <functional>
#include <string>
#include <vector>

// The cell (or, with isCell false, node) counts of the grid along i, j and k in its current
// numbering; k is 1 for the 2D grid.
void seGridIndexCounts(bool is2D, bool isCell, int counts[3]);
// -1, 0 or 1 as a lies below, at or above b: the order in which found ids are listed.
int seCompareInts(int a, int b);
// The ascending ids of the cells or nodes with the indices (0: every index of that direction).
std::vector<int> seGetGridIdsInRange(bool is2D, bool isCell, int i, int j, int k);
// The i, j, k of the cell or node with that id; false for an id outside the grid.
bool seGridIndicesOfId(bool is2D, bool isCell, int id, int ijk[3]);
// "%d," for each id but the last; when fits refuses the text, characters are removed from its end
// until it fits, it is cut after its last comma and "..." ends it.
std::string seGridIdListText(const std::vector<int>& ids, const std::function<bool(const std::string&)>& fits);
// Selects each found id: nodes join their grid's node selection; cells that are eligible and not yet
// selected are marked and drawn.
void seSelectFoundGridIds(bool is2D, bool isCell, const std::vector<int>& ids);
