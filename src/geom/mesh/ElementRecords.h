#pragma once
// Mesh elements and grid cells. The elements of a mesh are a doubly linked list headed by the mesh's
// element list; an element points at its nodes (owned by the mesh's node list) and owns one link
// cell per node slot, by which it is threaded into that node's list of the elements that use it.
// Element records come from their arena (base/memory/RecordArena.h): free them only through the
// routines here. Grid cell records lie in their grid's cell array.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/memory/RecordArray.h"
#include "data/NodeList.h"
#include "geom/mesh/ElementSlots.h"

struct elementrec;

// One cell of a node's element-use list.
struct elementlinkrec {
  elementlinkrec* next = nullptr;
  elementrec* element = nullptr;
};

inline constexpr unsigned char ELEMENT_ACTIVE = 0x01;
inline constexpr unsigned char ELEMENT_SHOWN = 0x02;
inline constexpr unsigned char ELEMENT_SELECTED = 0x04;
inline constexpr unsigned char ELEMENT_NEW = 0x08;

struct elementrec {
  elementrec* previous = nullptr;
  elementrec* next = nullptr;
  int id = 0;
  int numNodes = 0;  // the shape: 3, 4, 6, 8 in a 2D mesh; 4, 5, 6, 8 in a 3D mesh
  int material = 0;
  Point3d centroid;
  ElementSlots<noderec*> nodes;        // in shape order
  ElementSlots<elementlinkrec> links;  // cell i threads the element into node i's use list
  unsigned char order = 1;             // 2: quadratic, midside nodes at the odd positions
  unsigned char mark = 0;              // scratch of whichever algorithm runs
  unsigned char faceMask = 0;          // scratch bit per face
  unsigned char boundaryFaces = 0;     // bit per face on the 3D mesh boundary, set with its display lists
  unsigned char flags = ELEMENT_ACTIVE | ELEMENT_SHOWN | ELEMENT_NEW;
  int subdomain = -1;
};

struct elementlisttype {
  int count = 0;
  int lastId = 0;  // the next new element gets lastId + 1
  elementrec* head = nullptr;
};

// Element records. Allocation failures are reported as out of memory with the routine's name.
void elNewElement(elementlisttype* list, elementrec** element, int material, int numNodes, int subdomain);
// Changes the node count; new slots get a null node and a fresh link cell. The element must not be
// threaded into its nodes while resized. On failure both arrays are kept as they were and 1 returns.
int elResizeElement(elementrec* element, int numNodes);
void elDeleteElement(elementlisttype* list, elementrec** element);
// Remove the element from its nodes' use lists first; a node left unused is deleted from the node
// list (when given) if it carries the "created by the operation" flag, or always for the second form.
void elDeleteElementAndFreeNodes(nodelistrec* nodes, elementlisttype* list, elementrec** element);
void elDeleteElementAndOrphanNodes(nodelistrec* nodes, elementlisttype* list, elementrec** element);
void elDeleteAllElements(elementlisttype* list);
void elFreeAllElements(elementlisttype* list);
void elInitElementList(elementlisttype* list);
int elFreeElementList(elementlisttype* list);
// Ids 1, 2, 3 ... in list order from the head; the last id is kept.
void elRenumberElements(elementlisttype* list);
// Moves an element of the list to just behind another of its elements (to the head for null behind).
void elMoveElementBehind(elementlisttype* list, elementrec* element, elementrec* behind);
// Moves the source's elements behind the destination's; ids are kept.
void elAppendElementList(elementlisttype* destination, elementlisttype* source);
// The list's last id becomes its largest id, or the subdomains' highest id when that is larger.
void elResetLastElementId(elementlisttype* list, int subdomainHighestId = 0);
// Position of the node in the element, or the node count when absent.
int elGetNodeIndex(const elementrec* element, const noderec* node);
// Position of the node whose use list holds the cell: each cell sits at its node's slot.
inline int elLinkSlot(const elementrec* element, const elementlinkrec* cell) {
  return static_cast<int>(cell - element->links.data());
}
void elComputeCentroid(elementrec* element);
void elComputeAllCentroids(elementrec* element);
elementrec* elFindElementById(const elementlisttype* list, int id);
elementrec* elFindElementFrom(int id, elementrec* element);
noderec* elFindNodeFrom(int id, noderec* node);
// The element whose centroid lies nearest; the one nearer the head on ties; null for none.
elementrec* elFindClosestElement(const elementlisttype* list, const Point3d& point);
int elNodeCountFromTypeCode(int typeCode);
// The stored type code of an element shape: 200, 210, 201, 211 in a 2D mesh; 300, 330, 310, 320 in a
// 3D mesh (three nodes: 200 in both); 0 for a node count no shape has.
int elTypeCodeOfNodeCount(int numNodes, bool is2D);

// The point search of the mesh module starts from the element it found last; deleting that element
// clears it.
extern elementrec* elPointSearchHint;

// Element-use lists of the nodes.
void noAddElementToNode(noderec* node, elementrec* element, int slot);
void noAddElementToNodes(elementrec* element);
elementlinkrec* noRemoveElementFromNode(noderec* node, const elementrec* element);
void noClearNodeElementLinks(nodelistrec* nodes);

// Grid cells.
// A 3D cell's MODFLOW record, kept by the MODFLOW model by cell id; the grid reads its top and bottom
// elevation. The flow properties (transmissivity, horizontal and vertical conductivity, primary and
// secondary storage, the eighth value, the wet/dry value), which most simulations give whole layers
// alike, the model keeps apart (ModflowCellStore.h), so that the record of each of millions of cells
// holds only what differs from cell to cell.
struct mfcellrec {
  double top = 0.0, bottom = 0.0;
  double porosity = 0.3;
  double startingHead = 0.0;
  int lakeNumber = -1;
  int ibound = 1;  // 1 active
};
static_assert(sizeof(mfcellrec) == 40, "a field added or moved opened a padding hole");

inline constexpr unsigned char GRID_CELL_2D = 0x80;
inline constexpr unsigned char GRID_CELL_VISIBLE = 0x02;  // in gridFlags

inline constexpr uint32_t kUnnumberedCell = 0xFFFFFFFFu;  // the id of a cell in no grid's array

struct GridCellIndices {
  int i = -1, j = -1, k = -1;
};

// One record per cell, so every byte counts: a cell's id is its position in the array of the grid
// that holds it (from 1) and its (i, j, k) follow from the id and that grid's counts and numbering,
// so the record keeps neither (they took half of its 16 bytes, 128 MB of a 4000^2 grid). What the
// models keep per cell they keep by cell id (the MODFLOW and transport records).
struct gridcellrec {
  int material = 0;
  unsigned char flag = 0;
  unsigned char gridFlags = 2;  // bit 7: a cell of the 2D grid

  gridcellrec() = default;
  gridcellrec(const gridcellrec&) = delete;
  gridcellrec& operator=(const gridcellrec& other) = default;

  // kUnnumberedCell for a record in no grid's array.
  uint32_t id() const;
  // -1 for a record in no grid's array or in the old array of an edit.
  int i() const { return indices().i; }
  int j() const { return indices().j; }
  int k() const { return indices().k; }
  // All three at once.
  GridCellIndices indices() const;
};
static_assert(sizeof(gridcellrec) <= 8, "a field added or moved opened a padding hole");

// A grid's cells by id, of material 0 and visible.
using GridCellArray = RecordArray<gridcellrec>;

// Where a cell finds its id and indices: the grid module files the cell arrays of its two grids (the
// arrays themselves, so that an array swapped in by an edit is followed) with the answer that turns
// a cell id of that grid into its (i, j, k).
using elCellIndicesQuery = void (*)(uint32_t id, int* i, int* j, int* k);
void elFileGridCells(bool grid2D, const GridCellArray* cells, elCellIndicesQuery indices);
// The filed arrays: [0] the 3D grid's, [1] the 2D grid's, [2] an edit's old array. Read inline, as
// every loop over the cells asks their ids.
inline const GridCellArray* elFiledCellArrays[3] = {};

// The record's position in the array from 1, 0 when it lies elsewhere.
inline uint32_t elCellPositionIn(const GridCellArray* cells, const gridcellrec* cell) {
  if (!cells || cells->empty()) return 0;
  const auto at = reinterpret_cast<std::uintptr_t>(cell), first = reinterpret_cast<std::uintptr_t>(cells->front());
  if (at < first) return 0;
  const std::uintptr_t position = (at - first) / sizeof(gridcellrec);
  return position < cells->size() ? static_cast<uint32_t>(position + 1) : 0;
}

// Its own grid's array is looked at first; a cell of a grid being built may not carry its flag yet.
inline uint32_t gridcellrec::id() const {
  const int own = (gridFlags & GRID_CELL_2D) ? 1 : 0;
  for (const int array : {own, 1 - own, 2})
    if (const uint32_t position = elCellPositionIn(elFiledCellArrays[array], this)) return position;
  return kUnnumberedCell;
}

// While a grid edit tells the models how the cells were renumbered, the records of the grid's old
// array keep their old ids (their positions there); the edit files that array for the time.
class OldGridCellsFiled {
 public:
  explicit OldGridCellsFiled(const GridCellArray& cells);
  ~OldGridCellsFiled();
  OldGridCellsFiled(const OldGridCellsFiled&) = delete;
  OldGridCellsFiled& operator=(const OldGridCellsFiled&) = delete;
};

// The grids answer whether a numbered cell is active; the grid module installs the answer.
using elCellActivityQuery = bool (*)(uint32_t id, bool grid2D);
void elSetCellActivityQuery(elCellActivityQuery query);

int elIsGridCell2D(const gridcellrec* cell);
// Asks the 2D or the 3D grid; without a grid every cell counts as active.
bool elIsGridCellActive(const gridcellrec* cell);
