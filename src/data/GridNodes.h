#pragma once
// The node records of the finite-difference grids. A grid keeps its nodes in one array by id
// (position id - 1); the records carry the node's z and its current scalar value, which the dataset
// code keeps at the value of the grid's active scalar dataset. Vectors are not kept: the few that
// read them map the active vector dataset to the nodes (a vector in every record cost a 4000^2 grid
// 256 MB).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "base/memory/HugePageAllocator.h"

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

// A grid's nodes, the records themselves in id order: no pointer and no allocation per node (a
// pointer each cost a 4000^2 grid 128 MB). They are handed out as pointers, as the arrays of the
// other objects hand out theirs; a rebuild and every slice edit or renumbering makes a new array,
// so a node's address holds until the grid's geometry next changes.
class GridNodeArray {
 public:
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = gridnoderec*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = gridnoderec*;

    iterator() = default;
    explicit iterator(gridnoderec* at) : at_(at) {}
    gridnoderec* operator*() const { return at_; }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) { return iterator(at_++); }
    friend difference_type operator-(iterator a, iterator b) { return a.at_ - b.at_; }
    friend bool operator==(const iterator& a, const iterator& b) = default;

   private:
    gridnoderec* at_ = nullptr;
  };

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // As through a pointer array, a const grid still hands out nodes that can be changed.
  gridnoderec* operator[](std::size_t index) const { return const_cast<gridnoderec*>(&records_[index]); }
  iterator begin() const { return iterator(const_cast<gridnoderec*>(records_.data())); }
  iterator end() const { return iterator(const_cast<gridnoderec*>(records_.data() + records_.size())); }

  // count records as made (id -1, flags 3) in place of the old ones. Throws std::bad_alloc and
  // leaves the array as it was when the memory cannot be had.
  void assign(std::size_t count) {
    std::vector<gridnoderec, HugePageAllocator<gridnoderec>> fresh(count);
    records_.swap(fresh);
  }
  // Frees the records.
  void clear() { std::vector<gridnoderec, HugePageAllocator<gridnoderec>>().swap(records_); }

 private:
  std::vector<gridnoderec, HugePageAllocator<gridnoderec>> records_;
};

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
