#pragma once
// The node records of the finite-difference grids. A grid keeps its nodes in one array by id
// (position id - 1), with the nodes' z and current scalar value in columns beside the records; the
// dataset code keeps the scalars at the values of the grid's active scalar dataset. Vectors are not
// kept: the few that read them map the active vector dataset to the nodes (a vector in every record
// cost a 4000^2 grid 256 MB).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/memory/HugePageAllocator.h"
#include "base/memory/RecordArray.h"

class functionlisttype;

inline constexpr unsigned char GRID_NODE_ACTIVE = 0x01;  // a cell around the node is active
inline constexpr unsigned char GRID_NODE_SHOWN = 0x02;
inline constexpr unsigned char GRID_NODE_SELECTED = 0x04;

// One record per node, so every byte counts (a byte costs a 4000^2 grid 16 MB): the record keeps
// the flags alone. The node's id is its place in the array of the grid that holds it (from 1), its
// (i, j, k) follow from the id (geGetNodeIndices), and its z and current scalar lie in that array's
// columns by id (the flat 2D grid keeps no z column: its nodes stand at the grid's elevation).
inline constexpr int kMaxGridNodes = (1 << 28) - 1;  // the most nodes a grid is built with
struct gridnoderec {
  unsigned char flags = GRID_NODE_ACTIVE | GRID_NODE_SHOWN;

  gridnoderec() = default;
  // A copy would leave the node's z and scalar behind in its array's columns.
  gridnoderec(const gridnoderec&) = delete;
  gridnoderec& operator=(const gridnoderec&) = delete;

  // -1 for a record in no filed array.
  int id() const;
  // 0 for a record in no filed array.
  double z() const;
  float scalar() const;
  // Of a filed record only.
  void setZ(double value);
  void setScalar(float value);
};
static_assert(sizeof(gridnoderec) == 1, "a field added opened the record");

// A grid's nodes by id, made with flags 3, and their columns by id - 1: z (empty while every node
// stands at the flat 2D grid's elevation) and the current scalar.
class GridNodeArray : public RecordArray<gridnoderec> {
 public:
  // Allocated as the records are: large ones offered as huge pages, as they are read by id at random.
  template <class T>
  using Column = std::vector<T, HugePageAllocator<T>>;
  Column<double> z;
  Column<float> scalars;

  // count records (flags 3, scalars 0, no z column) in place of the old ones; throws std::bad_alloc
  // and leaves the array as it was when the memory cannot be had.
  void assign(std::size_t count);
  // The same, with a z column (at 0) when other has one.
  void assignLike(const GridNodeArray& other, std::size_t count);
  void clear();
  // Node to (from 0) takes node from of other: flags, scalar and, with a z column, z.
  void copyNode(std::size_t to, const GridNodeArray& other, std::size_t from);
  bool hasOwnZ() const { return !z.empty(); }
  // Every node takes its own z, at flat until set (may throw std::bad_alloc).
  void giveOwnZ(double flat);
  // Every node stands at the flat z again; the column's memory goes.
  void dropOwnZ();
  // Node index's z, flat without a z column.
  double zAt(std::size_t index, double flat) const { return z.empty() ? flat : z[index]; }
  // Node index takes z; the z column is made (at flat) once a node leaves flat (may throw
  // std::bad_alloc).
  void setZAt(std::size_t index, double value, double flat);
};

// Where a node finds its id, z and scalar: the grid module files the node arrays of its two grids
// (the members themselves, so that an array swapped in by an edit is followed) with the flat z of a
// grid without a z column.
struct GridNodeFiling {
  const GridNodeArray* nodes = nullptr;
  const double* flatZ = nullptr;
};
void noFileGridNodes(bool grid2D, const GridNodeArray* nodes, const double* flatZ);
// The filed arrays: [0] the 3D grid's, [1] the 2D grid's. Read inline, as the loops over the nodes
// ask their ids. An edit's old array is read by position alone (GridNodeArray::copyNode), so a node
// of it, unlike an old cell, needs no filing.
inline GridNodeFiling noFiledNodeArrays[2] = {};

// The record's position in the array from 1, 0 when it lies elsewhere.
inline std::size_t noNodePositionIn(const GridNodeArray* nodes, const gridnoderec* node) {
  if (!nodes || nodes->empty()) return 0;
  const auto at = reinterpret_cast<std::uintptr_t>(node), first = reinterpret_cast<std::uintptr_t>(nodes->front());
  if (at < first) return 0;
  const std::uintptr_t position = at - first;
  return position < nodes->size() ? position + 1 : 0;
}

// The filing that holds the record, with its position from 1 (0 and an empty filing for none).
inline std::size_t noFindFiledNode(const gridnoderec* node, const GridNodeFiling** filing) {
  for (const GridNodeFiling& filed : noFiledNodeArrays)
    if (const std::size_t position = noNodePositionIn(filed.nodes, node)) {
      *filing = &filed;
      return position;
    }
  *filing = nullptr;
  return 0;
}

inline int gridnoderec::id() const {
  const GridNodeFiling* filing = nullptr;
  const std::size_t position = noFindFiledNode(this, &filing);
  return position ? static_cast<int>(position) : -1;
}

inline double gridnoderec::z() const {
  const GridNodeFiling* filing = nullptr;
  const std::size_t position = noFindFiledNode(this, &filing);
  if (!position) return 0.0;
  return filing->nodes->zAt(position - 1, filing->flatZ ? *filing->flatZ : 0.0);
}

inline float gridnoderec::scalar() const {
  const GridNodeFiling* filing = nullptr;
  const std::size_t position = noFindFiledNode(this, &filing);
  return position ? filing->nodes->scalars[position - 1] : 0.0f;
}

// What a node allocation needs of its grid: the datasets bound to the old geometry go on the first
// new nodes of a rebuild.
struct GridNodeOwner {
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
  unsigned char* dataBound = nullptr;
  unsigned char* geometryChanged = nullptr;
};

// count new node records (flags 3, scalars 0, with a z column at 0 when ownZ) in place of the
// array's, false when memory runs out. While the owner's dataBound is set it first deletes every
// dataset of both lists, clears dataBound and sets geometryChanged.
bool noNewGridNodes(const GridNodeOwner& owner, GridNodeArray& nodes, std::size_t count, bool ownZ = false);
// That first step alone: while dataBound is set, the datasets go and the geometry counts as changed.
void noReleaseBoundDataSets(const GridNodeOwner& owner);
// A build starts from empty dataset lists, neither bound nor changed. Datasets still listed belong
// to a geometry that is gone: they are deleted with their explorer nodes.
void noInitGridNodeList(const GridNodeOwner& owner);
// Frees the node records and empties the array.
void noFreeGridNodes(GridNodeArray& nodes);
