#pragma once
// The selection of the 3D mesh's wells (the FEMWATER point sources/sinks): each well's own selected
// mark, a well named by its place in the mesh's well list.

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
