#pragma once
// Counts and lists of selected TINs, scatter sets and boreholes that come either from the project
// tree's selected items (fromTree) or from the graphics selection.
#include <vector>

struct tinrec;

int seCountSelectedTinsEx(bool fromTree);
// dimension 5 for the 2D sets, 8 for the 3D sets; 0 for any other dimension.
int seCountSelectedScatterSetsEx(bool fromTree, int dimension);
int seCountSelectedBoreholesEx(bool fromTree);
// The selected TINs in list order.
std::vector<tinrec*>& seGetSelectedTinList(std::vector<tinrec*>& tins, bool fromTree);
