#pragma once
// Map -> FEMWATER when a SEEP2D simulation exists: the points and arcs of the coverages become SEEP2D
// node conditions on the 2D mesh (head, flow rate, or exit face for every other type); polygons give
// nothing. Every earlier node condition goes first, and the first feature that reaches a node decides
// it: a coverage's points before its arcs, earlier coverages before later ones.
#include <vector>

class ETreeItem;

// items: the explorer's selection, or empty for the conceptual model of the active coverage. False
// when there was nothing to map or making a condition failed (conditions made before stay).
bool fmMapToSEEP2D(const std::vector<ETreeItem*>& items);
