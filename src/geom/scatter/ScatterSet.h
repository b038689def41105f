#pragma once
// Scatter point sets and the two set lists. A set is a named list of points (the vertices of a
// vertex list) with the scalar and vector datasets defined on them. The project holds one list of
// 2D sets (module kind 5) and one of 3D sets (module kind 8); each list owns its sets, puts new ones
// at the front and keeps an active set. The points of a 2D set carry in z the current value of the
// set's active dataset; the points of a 3D set carry their elevation. Every routine that changes a
// set's points or values sets its rebuildLists to SCATTER_REBUILD_ALL. All of it runs on the UI
// thread, unlocked.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "core/drawing/DispAtt.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "platform/Guid.h"

class ETreeItem;
class functionrec;

// Module kinds of the two set lists.
enum : int { SCATTER_KIND_2D = 5, SCATTER_KIND_3D = 8 };

// Vertex flag bit of a fixed pilot point (the fixed flag of 2D card files).
enum : unsigned char { VERTEX_FIXED = 0x20 };

// Bits of builtLists and rebuildLists, one per display list of a set.
enum : unsigned {
  SCATTER_LIST_SYMBOLS = 0x1,  // "nodes_%s"
  SCATTER_LIST_LABELS = 0x2,   // "ids_%s"
  SCATTER_LIST_NUMBERS = 0x4,  // "nums_%s"
  SCATTER_LIST_VALUES = 0x8,   // "scal_%s"
  SCATTER_LISTS_DRAWN = 0xF,
  SCATTER_REBUILD_ALL = 0xFFFFFFFFu,
};

struct scatterrec {
  explicit scatterrec(int kind);
  // Empties the set's display lists when any of them holds something; does not free the points
  // (scDeleteScatterSet does).
  ~scatterrec();
  scatterrec(const scatterrec&) = delete;
  scatterrec& operator=(const scatterrec&) = delete;

  std::string GetName() const { return name; }
  // The box of the points; both points are left as they are for a set without points.
  void GetExtents(Point3d& minimum, Point3d& maximum) const;
  // Stores the flag (every list is rebuilt); with updateTree the explorer node's check follows it.
  void SetVisible(bool on, bool updateTree);

  scatterrec* next = nullptr;       // next (older) set of the same list
  vertexlistrec points;             // the points and their datasets
  trianglelistrec triangles;        // 2D triangulation, built on demand; empty at creation
  tetralistrec tetrahedra;          // 3D tetrahedralisation, built on demand; empty at creation
  EDispAttSymbol symbolAtt;         // on, colour, symbol size and symbol id of the points
  Point3d center{0, 0, 0};          // centre of the points' bounding box
  unsigned char selected = 0;       // the set is selected as a whole
  double defaultElevation = 0.0;    // z of a 2D set's points ("DELEV")
  unsigned char selectFlags = 0;    // bit 1 mirrors selected
  std::string name;
  Guid guid;                        // names the display lists and ties dataset files to the set
  unsigned char visible = 0;
  unsigned builtLists = 0;          // lists that hold something
  unsigned rebuildLists = 0;        // lists to rebuild
  ETreeItem* treeItem = nullptr;    // the set's explorer node (owned by the explorer), or null
  int kind;                         // SCATTER_KIND_2D or SCATTER_KIND_3D
};

struct scatterlisttype {
  scatterrec* head = nullptr;
  int count = 0;
  scatterrec* active = nullptr;
};

// --- The two lists
scatterlisttype& scGet2DScatterList();
scatterlisttype& scGet3DScatterList();
// The 2D list for kind 5, the 3D list for any other kind.
scatterlisttype& scGetScatterList(int kind);
// The sets of a list in list order.
std::vector<scatterrec*> scGetScatterSets(const scatterlisttype& list);
// The set of either list with the GUID, or null.
scatterrec* scFindScatterSetByGuid(const Guid& guid);

// --- Creation
// A new set at the front of the list, named "set (1)" made unique in the list, with the next symbol
// of the cycle and the next standard colour that stands out against the graphics window's
// background; made active. No tree item. Null after an out-of-memory report.
scatterrec* scNewScatteredDataSet(scatterlisttype& list, int kind);
// The first standard colour from the counter on (modulo 20) whose saturation and value both differ
// from the background's by more than 50/255; the counter ends past it.
drColor scPickSetColor(const drColor& background, int& counter);
// scNewScatteredDataSet with kind 5 (8), with its explorer node when asked, made active again.
scatterrec* scCreateScatterSet(scatterlisttype& list, bool makeTreeItem);
scatterrec* scCreate3DScatterSet(scatterlisttype& list, bool makeTreeItem);

// --- The active set
// Also activates the set's node and its active datasets' nodes.
void scSetActiveScatterSet(scatterlisttype& list, scatterrec* set);
// The click handler of the select-set tools: the 2D list while the 2D tool is current, else the 3D.
void scSetActiveScatterSetOfTool(scatterrec* set);
// With none active, the first set becomes active; null only for an empty list.
scatterrec* scGetActiveScatterSet(scatterlisttype& list);
// The names in list order, the active one's followed by " (active)" with its position in
// activeIndex; the 2D list for kind 5, else the 3D list. Both counts 0 for an empty list.
void scGetScatterSetNames(int& count, int& activeIndex, int kind, std::vector<std::string>& names);

// --- Values, names, extents
// The points of the set (null: the active 2D set) take the dataset's current values in z; nothing
// without a set, a dataset or a current step.
void scAddDataSet(functionrec* dataSet, scatterrec* set);
// Stores the name cleaned by the explorer's rule (an empty one becomes a GUID text) and renames the
// node. Not made unique.
void scSetScatterSetName(scatterrec* set, const std::string& text);
// Visibility with the node's check box when asked; marks every list for rebuilding.
void scSetScatterSetVisible(scatterrec* set, bool visible, bool updateTree);
// center = middle of the points' bounding box; a set without points keeps its centre.
void scComputeScatterSetCenter(scatterrec* set);

// --- Deletion
// Frees the points, deletes the node and the record, nulls the pointer; the first set becomes active
// when the active one went. A set not in the list: beep and a warning, nothing changes.
void scDeleteScatterSet(scatterlisttype& list, scatterrec*& set);
void scDeleteSelectedScatterSets(scatterlisttype& list);
void scDeleteAllScatterSets(scatterlisttype& list);
// Detaches and deletes the set's node; the explorer's answer (false without a node).
bool scDeleteScatterSetTreeItem(scatterrec* set);

// Reverses the order of the list's sets (readers add at the front, then put the file's order back).
void scReverseScatterList(scatterlisttype& list);

// Empties both lists and puts the symbol and colour counters back to program start (a new
// project keeps the counters; tests start clean).
void scResetScatterModule();
