#pragma once
// The node records of the finite-difference grids. A grid keeps its nodes in one array by id
// (position id - 1); the records carry the node's z and its current scalar value, which the dataset
// code keeps at the value of the grid's active scalar dataset. Vectors are not kept: the few that
// read them map the active vector dataset to the nodes (a vector in every record cost a 4000^2 grid
// 256 MB).
#include <cstddef>
#include <cstdint>

#include "base/memory/RecordArray.h"

class functionlisttype;

inline constexpr unsigned char GRID_NODE_ACTIVE = 0x01;  // a cell around the node is active
inline constexpr unsigned char GRID_NODE_SHOWN = 0x02;
inline constexpr unsigned char GRID_NODE_SELECTED = 0x04;

// One record per node, so every byte counts (8 bytes cost a 4000^2 grid 128 MB): the node's
// (i, j, k) follow from its id and its grid (geGetNodeIndices), and the flags share the id's word.
inline constexpr int kGridNodeIdBits = 29;
inline constexpr int kMaxGridNodes = (1 << (kGridNodeIdBits - 1)) - 1;  // the largest id the field holds
struct gridnoderec {
  double z = 0.0;
  float scalar = 0.0f;
  int32_t id : kGridNodeIdBits = -1;
  uint32_t flags : 32 - kGridNodeIdBits = GRID_NODE_ACTIVE | GRID_NODE_SHOWN;
};
static_assert(sizeof(gridnoderec) == 16, "a field added or moved opened a padding hole");

// A grid's nodes by id, made as id -1, flags 3.
using GridNodeArray = RecordArray<gridnoderec>;

// What a node allocation needs of its grid: the datasets bound to the old geometry go on the first
// new nodes of a rebuild.
struct GridNodeOwner {
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
  unsigned char* dataBound = nullptr;
  unsigned char* geometryChanged = nullptr;
};

// count new node records (flags 3) in place of the array's, false when memory runs out. While the
// owner's dataBound is set it first deletes every dataset of both lists, clears dataBound and sets
// geometryChanged.
bool noNewGridNodes(const GridNodeOwner& owner, GridNodeArray& nodes, std::size_t count);
// That first step alone: while dataBound is set, the datasets go and the geometry counts as changed.
void noReleaseBoundDataSets(const GridNodeOwner& owner);
// A build starts from empty dataset lists, neither bound nor changed. Datasets still listed belong
// to a geometry that is gone: they are deleted with their explorer nodes.
void noInitGridNodeList(const GridNodeOwner& owner);
// Frees the node records and empties the array.
void noFreeGridNodes(GridNodeArray& nodes);
