#pragma once
// The selection of the 3D mesh's wells, kept by each well's place in the well list. The FEMWATER
// interface owns the list and installs the node id of each of its wells.
#include <functional>
#include <vector>

using seWellNodes = std::function<std::vector<int>()>;
void seSetWellNodes(seWellNodes nodes);

bool seIsWellSelected(int well);
// Selects an unselected well, or unselects a selected one only with mayUnselect, drawing it when
// the mark changes; true when it changed.
bool seToggleWell(int well, bool mayUnselect);
// Selects every well at the node of that id; true when there was one.
bool seSelectWellById(int nodeId);
bool seWellWithNodeIdExists(int nodeId);
void seClearSelectedWells();
// Selects every well whose node is shown.
void seSelectAllWells();
// The count of selected wells; last takes the last selected one in list order (-1 for none).
int seCountSelectedWells(int* last = nullptr);
