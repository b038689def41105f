#pragma once
// Vectors at the nodes of a grid from its active vector dataset, and the current step's range of
// vector magnitudes. A cell-centred grid maps its cells' vectors to the nodes as its scalars are
// mapped (without clamping); a mesh-centred grid gives node i vector i.
#include <vector>

#include "data/VectorValue.h"

class EGrid3DNodeCells;

struct NodeVector {
  EVector3f vector;
  bool active = false;  // cell-centred: at least one active cell touches the node
};

// Node i - 1 for node id i, from the current step of the 3D grid's active vector dataset (its working
// vectors when it has them); empty without a dataset or values. When the step has no activity flags
// and the dataset no working vectors, the step's range is recomputed over the grid's active cells or
// nodes (fnUpdateVectorStepRange).
std::vector<NodeVector> noMap3DGridVectorsToNodes(const EGrid3DNodeCells& grid);
// The 2D twin, for the 2D grid's active vector dataset; the grid gives its locations in its plane,
// where the distances to the cell centres are measured.
std::vector<NodeVector> noMap2DGridVectorsToNodes(const EGrid3DNodeCells& grid);

// The refresh of the 2D (module kind 4) or 3D (7) grid's active vector dataset: a current step without
// activity flags, of a dataset without working vectors, takes its range from the magnitudes of the
// vectors of the grid's active cells (cell-centred) or active nodes, which scale the arrows and the
// vector legend. Nothing for other kinds or without a dataset.
void fnRefreshGridVectorStepRange(int moduleKind);

// The current-step maximum and minimum of the active vector dataset of the 2D (module kind 4) or 3D
// (7) grid become the largest and smallest magnitude of the active vectors, and widen the dataset's
// range. Vectors are per cell (cell-centred) or per node; null: the dataset's current step. Active
// flags per vector, empty when all are active. Other module kinds change nothing.
void fnUpdateVectorStepRange(const std::vector<EVector3f>* vectors, int moduleKind,
                             const std::vector<unsigned char>& active);
