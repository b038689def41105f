#pragma once
// The coverages of the MODAEM model that holds the active coverage, and the plan offset and size
// computed from their points and nodes before MODAEM files are written.
#include <vector>

class ETreeItem;

// Emptied, then the coverage items (in tree order) of the conceptual model above the active
// coverage; empty without an active coverage, its tree item or such a model.
void aemGetModelCoverages(std::vector<ETreeItem*>& items);
// aemModelOffset: the plan centre of the box of every feature point and node, z 0; aemModelSize:
// the box's plan diagonal. (0, 0, 0) and 1 in debug mode.
void aemComputeOffset(const std::vector<ETreeItem*>& items);
