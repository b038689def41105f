#pragma once
// The records of a map coverage and of its feature objects: free points, nodes and vertices (one
// record told apart by its type byte), arcs, arc groups and polygons. They are plain structures tied
// by intrusive links that every routine of the map walks directly:
//   - a coverage holds five lists: nodes and vertices, free points, arcs, arc groups, polygons;
//   - a node lists the arcs that end at it through the two link entries embedded in each arc;
//   - an arc lists its vertices (records of the coverage's node list) from start node to end node;
//   - a polygon loop is a chain of the side entries embedded in its arcs.
// The coverage owns every record of its lists and what each record owns; side and node-link entries
// live inside their arcs, so loops and node lists only borrow them. The head of the polygon list is
// always the universal polygon (id 0), the region outside every other polygon.
#include <cstdint>
#include <map>
#include <string>

#include "base/geom/Point3d.h"
#include "platform/Guid.h"

class ETreeItem;
struct fpointrec;
struct farcrec;
struct fpolyrec;
struct farcgrouprec;
class coveragerec;

// Property record of a free point or node: begin and end layer, then an int and a pointer that the
// attribute layer uses.
struct fnodeproprec {
  std::int32_t beginLayer = 1;
  std::int32_t endLayer = 1;
  std::int32_t value = 0;
  void* data = nullptr;
};

// One entry of a node's list of attached arcs; two are embedded in every arc.
struct farcnodelink {
  farcrec* arc = nullptr;
  farcnodelink* next = nullptr;
};

// The feature part of a free point or a node; vertices have none.
struct fnodeinforec {
  std::int32_t id = 0;
  farcnodelink* arcLinks = nullptr;  // head; null for a free point
  fnodeproprec props;
  std::int32_t patchOption = 0;  // of the polygon being patched: 0 Split, 1 Merge, 2 Degenerate Edge
};

// A free point ('p'), a node ('n') or a vertex ('v').
struct fpointrec {
  std::int32_t workFlags = 0;
  unsigned char state = 1;
  unsigned char type = 'p';
  unsigned char selected = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  fpointrec* next = nullptr;
  fpointrec* prev = nullptr;
  fnodeinforec* info = nullptr;  // owned; null for a vertex
  coveragerec* owner = nullptr;
};

// One entry of an arc's vertex list, owned by the arc.
struct fvertexlink {
  fpointrec* vertex = nullptr;
  fvertexlink* next = nullptr;
  fvertexlink* prev = nullptr;
};

// Directions of a side in its loop.
enum : unsigned char { kSideAlong = 0, kSideAgainst = 1, kSideFree = 0xFF };

// One side of an arc, at the same time an entry of the loop of the polygon on that side.
struct farcsiderec {
  fpolyrec* polygon = nullptr;
  farcrec* arc = nullptr;
  unsigned char direction = kSideFree;  // 0 the loop runs start to end, 1 against it, 0xFF in no loop
  farcsiderec* next = nullptr;
  std::int32_t nodeOptions[2] = {0, 0};  // the patch options of the arc's start and end node for this polygon
};

// Property record of an arc; the four arrays are owned and freed with the arc.
struct farcproprec {
  std::int32_t beginLayer = 0, endLayer = 0;
  std::int32_t values[2] = {0, 0};
  double factor = 0.0;
  std::int32_t flags[4] = {0, 0, 0, 0};
  double* arrays[4] = {nullptr, nullptr, nullptr, nullptr};
  std::int32_t arrayCount = 0;
};

struct farcrec {
  std::int32_t id = 0;
  std::int32_t workFlags = 1;
  unsigned char grouped = 0;
  unsigned char state = 1;
  unsigned char selected = 0;
  Point3d labelPoint;
  fpointrec* startNode = nullptr;
  fpointrec* endNode = nullptr;
  fvertexlink* vertices = nullptr;  // head, from the start node's side
  farcsiderec side1;                // built as the polygon on the left
  farcsiderec side2;                // built as the polygon on the right
  farcnodelink link1;               // hangs in the start node's list
  farcnodelink link2;               // hangs in the end node's list
  farcrec* next = nullptr;
  farcrec* prev = nullptr;
  coveragerec* owner = nullptr;
  farcproprec props;
  // The node distribution set in the polygon meshing options: the points it should have (both end
  // nodes counted), 0 keep its own vertices or 1 redistribute them, and the last-to-first segment ratio.
  std::int32_t nodeCount = 1;
  std::int32_t distribution = 0;
  double bias = 1.0;

  void SetSelected(unsigned char on) { selected = on; }
};

// Property record of a polygon; materialId -1 means none. The four cell arrays are owned and freed
// with the polygon; copies of the record leave them behind.
struct fpolyproprec {
  std::int32_t materialId = -1;
  double* cellArrays[4] = {nullptr, nullptr, nullptr, nullptr};
  std::int32_t cellCount = 0;
  double factor = 1.0;
  const void* sources[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  double offset = 0.0;
  double ranges[3] = {0.0, 0.0, 0.0};
  unsigned char flag = 0;
  unsigned char switches[3] = {1, 1, 1};
  double base = 0.0;
  double size = 1000.0;
  double ratios[3] = {1.0, 1.0, 1.0};
  double limits[3] = {100.0, 100.0, 100.0};
  unsigned char option = 0;
  // Meshing type of the 2D mesh generator: 0 "None", 1 patch, 2 adaptive tessellation, 3 paving; the
  // data-set driven types 4 and 5 need a 2D scatter set.
  std::int32_t meshType = 3;
};

// One hole of a polygon, owned by the polygon.
struct finsidelooprec {
  farcsiderec* sides = nullptr;
  finsidelooprec* next = nullptr;
};

struct fpolyrec {
  std::int32_t id = 0;
  std::int32_t workFlags = 0;
  unsigned char state = 1;
  unsigned char selected = 0;
  Point3d labelPoint{-1.0, -1.0, -1.0};  // the centroid, -1 until computed
  farcsiderec* outside = nullptr;         // null for the universal polygon
  finsidelooprec* insideLoops = nullptr;
  fpolyrec* next = nullptr;
  fpolyrec* prev = nullptr;
  coveragerec* owner = nullptr;
  fpolyproprec props;
};

struct farcgrouplink {
  farcrec* arc = nullptr;
  farcgrouplink* next = nullptr;
};

struct farcgrouprec {
  std::int32_t id = 0;
  unsigned char state = 0;
  farcgrouplink* arcLinks = nullptr;  // owned
  farcgrouprec* next = nullptr;
  coveragerec* owner = nullptr;
};

// List headers embedded in the coverage. idGap is set when the ids may have a hole.
struct fpointlist {
  fpointrec* head = nullptr;
  std::int32_t count = 0;
  unsigned char unsorted = 0;
};
struct farclist {
  farcrec* head = nullptr;
  farcrec* tail = nullptr;
  std::int32_t count = 0;
  unsigned char idGap = 0;
};
struct farcgrouplist {
  farcgrouprec* head = nullptr;
  std::int32_t count = 0;
  unsigned char idGap = 0;
};
struct fpolylist {
  fpolyrec* head = nullptr;
  fpolyrec* tail = nullptr;
  std::int32_t count = 0;
  unsigned char idGap = 0;
};

using fvertexarcindex = std::map<const fpointrec*, farcrec*>;

class coveragerec {
 public:
  coveragerec();
  virtual ~coveragerec();
  coveragerec(const coveragerec&) = delete;
  coveragerec& operator=(const coveragerec&) = delete;

  // The box of every free point, node and vertex; false (outputs untouched) without any.
  virtual bool GetExtents(Point3d& min, Point3d& max) const;

  double GetDefaultElevation() const { return defaultElevation; }
  void SetDefaultElevation(double z) { defaultElevation = z; }
  // With updateTree, an item whose check state is known follows the flag.
  void SetVisible(unsigned char on, bool updateTree);
  // Renames the tree item too, when there is one.
  void SetName(const std::string& text);
  std::string GetName() const { return name; }
  bool HasVertexArcIndex() const { return vertexArcIndex != nullptr; }

  std::int32_t number = 0;
  fpointlist nodes;   // nodes and vertices
  fpointlist points;  // free points
  farclist arcs;
  farcgrouplist arcGroups;
  fpolylist polygons;
  coveragerec* next = nullptr;
  void* attributeBlock = nullptr;  // kept by the attribute layer
  ETreeItem* treeItem = nullptr;   // belongs to the project tree
  double defaultElevation = 0.0;
  Guid guid;
  std::string name;
  unsigned char visible = 1;
  fvertexarcindex* vertexArcIndex = nullptr;  // owned; null when not built
};
