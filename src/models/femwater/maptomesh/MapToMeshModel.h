#pragma once
// Map -> FEMWATER (command 37400): maps the coverages to SEEP2D when a SEEP2D simulation exists,
// else to WASH123D when its simulation exists, else to FEMWATER, then shows once the arcs whose ends
// mix constant and transient values.
#include <vector>

class ETreeItem;

// items: the explorer's selected items when the command came from its menu, else empty. True when
// the chosen model's mapping succeeded.
bool fmMapToMeshModel(const std::vector<ETreeItem*>& items);
