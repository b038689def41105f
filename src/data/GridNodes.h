#pragma once
// The node records of the finite-difference grids. A grid keeps one pointer per node id (position
// id - 1); the records carry the node's z and its current scalar value, which the dataset code keeps
// at the value of the grid's active scalar dataset. Vectors are not kept: the few that read them map
// the active vector dataset to the nodes (a vector in every record cost a 4000^2 grid 256 MB). The
// records come from their grid's node arena (base/memory/RecordArena.h), which spares a grid of
// millions of nodes the heap's overhead on each and gives them all back with the grid: free them only
// through the routines here.
#include <cstdint>
#include <memory>
#include <vector>

class RecordArena;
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

// What a node allocation needs of its grid: the storage of its nodes (required) and the datasets
// bound to the old geometry, which go on the first new node of a rebuild.
struct GridNodeOwner {
  RecordArena* records = nullptr;
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
  unsigned char* dataBound = nullptr;
  unsigned char* geometryChanged = nullptr;
};

// The grid's node storage, which frees what is left in it with the grid.
std::unique_ptr<RecordArena> noNewGridNodeArena();
// A new node record (flags 3), or null when memory runs out. While the owner's dataBound is set it
// first deletes every dataset of both lists, clears dataBound and sets geometryChanged.
gridnoderec* noNewGridNode(const GridNodeOwner& owner);
// That first step alone: while dataBound is set, the datasets go and the geometry counts as changed.
void noReleaseBoundDataSets(const GridNodeOwner& owner);
// Frees the node and clears the pointer; the datasets bound to the old geometry go first, as above.
void noFreeGridNode(const GridNodeOwner& owner, gridnoderec** node);
// A build starts from empty dataset lists, neither bound nor changed. Datasets still listed belong
// to a geometry that is gone: they are deleted with their explorer nodes.
void noInitGridNodeList(const GridNodeOwner& owner);
// Frees the first count records (fewer when the array is shorter) and empties the array.
void noFreeGridNodes(RecordArena& records, std::vector<gridnoderec*>& nodes, int count);
