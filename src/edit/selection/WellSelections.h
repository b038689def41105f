#pragma once
// The selection of the 3D mesh's FEMWATER wells: each well of the mesh's well list carries its own
// selected byte, which the FEMWATER interface reads. A well is named by its place in the list (0 is
// the head).
#include <functional>

class EDispAttSymbol;

bool seIsWellSelected(int well);
// Selects an unselected well, or unselects a selected one only with mayUnselect, drawing it when
// the mark changes; true when it changed.
bool seToggleWell(int well, bool mayUnselect);
// Selects every well at the node of that id; true when there was one.
bool seSelectWellById(int nodeId);
bool seWellWithNodeIdExists(int nodeId);
// Unselects every well, drawing each mark off unless noDraw.
void seClearSelectedWells(bool noDraw);
// Selects every well whose node is shown.
void seSelectAllWells();
// The count of selected wells; last takes the last selected one in list order (-1 for none).
int seCountSelectedWells(int* last = nullptr);
// A selected well is marked at its node by the wells' own symbol, in the colour of the interactive
// feedback lines; the scene draws the marks of the selected wells.
void dpHighlightWell(int well, bool xorFlag);
// The wells' symbol of the FEMWATER display options; the program installs it at start-up. Without it
// a selected well is marked by a point.
void seSetWellHighlightSymbol(std::function<const EDispAttSymbol&()> symbol);
void seInstallWellSelectionHighlights();
