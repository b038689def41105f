#pragma once
// The doubly linked node lists of the meshes: each node is owned by its predecessor's next link (the
// first by the list), ids run 1.. in creation order. A node list carries the mesh's dataset lists,
// because dataset values are tied to the node numbering: creating nodes with the drop switch deletes
// them. Each node heads the list of the elements that use it (cells owned by the elements); subdomains
// belong to the mesh records that embed this list.
#include <cfloat>
#include <memory>

#include "data/DataSetList.h"

struct elementlinkrec;
struct noderec;

// A SEEP2D condition at a 2D mesh node; the node owns it and it dies with the node.
struct seep2dnodebcrec {
  int type = 0;  // 0 head, 1 exit face, 2 flow rate
  double value = 0.0;
};

// Nodes come from the node record arena (base/memory/RecordArena.h): a refinement pass makes
// hundreds of thousands of them, and one heap call each dominated it. The owning links give them back.
struct noderecDeleter {
  void operator()(noderec* node) const;
};
using noderecOwner = std::unique_ptr<noderec, noderecDeleter>;

// A store kept beside the list (the mesh subdomains) hears of every node made and deleted.
class ENodeStoreObserver {
 public:
  virtual void AddNode(noderec* node) = 0;
  virtual void RecordNodeDeletion(noderec* node) = 0;

 protected:
  ~ENodeStoreObserver() = default;
};

struct noderec {
  noderec* previous = nullptr;
  noderecOwner next;
  int id = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  void* link = nullptr;                   // set by the mesh code for nodes linked to another mesh
  elementlinkrec* elementUses = nullptr;  // the link cells of the elements that use the node; owned by them
  unsigned char flags = 0x0A;             // 0x04 selected, 0x10 marked for removal
  int number = -1;
  int mark = 0;                  // scratch of whichever mesh operation runs
  float value = 0.0f;            // the mesh's active node dataset at the node
  void* boundaryLink = nullptr;  // the 3D mesh's boundary-node record while on its boundary
  int subdomainRow = -1;         // 1-based row in the subdomain node store, -1 when not stored
  unsigned char shareCount = 0;  // how many subdomains use the node
  int nodeStringCount = 0;       // references to the node from the node strings made by nsCreateNodeString
  std::unique_ptr<seep2dnodebcrec> seep2dBc;  // null without a SEEP2D condition
};

constexpr unsigned char NODE_SELECTED = 0x04;
constexpr unsigned char NODE_MARKED_FOR_REMOVAL = 0x10;

struct nodelistrec {
  functionlisttype scalarDataSets;
  functionlisttype vectorDataSets;
  int numNodes = 0;
  int maxNodeId = 0;
  noderecOwner first;
  bool datasetsCurrent = false;   // cleared whenever the datasets are dropped
  bool elevationPending = false;  // the node elevation dataset is to be rebuilt
  noderec* last = nullptr;
  ENodeStoreObserver* store = nullptr;  // not owned

  nodelistrec() = default;
  nodelistrec(const nodelistrec&) = delete;
  nodelistrec& operator=(const nodelistrec&) = delete;
  ~nodelistrec();
};

// Appends (or inserts at the front) a node with the next id; with dropDataSets deletes both dataset
// lists and sets the elevation-pending byte. Null list: nothing.
noderec* noNewNode(nodelistrec* list, bool append, bool dropDataSets);
// noNewNode for a list that may be null (then nothing is made).
noderec* noNewListNode(nodelistrec* list, bool append, bool dropDataSets);
// Starts the list afresh: both bytes cleared, no nodes, both dataset lists cleared as
// functionlisttype::Clear clears them (no backing file or tree node is deleted). Null list: nothing.
void noResetNodeList(nodelistrec* list);
// Frees every node; counts and the last id become 0, the datasets and both bytes stay.
void noFreeNodes(nodelistrec* list);
// Unlinks and frees the node, clears the pointer and returns the new count.
int noDeleteNode(nodelistrec* list, noderec** node);
void noDeleteAllNodes(nodelistrec* list);
void noRenumberNodes(nodelistrec* list);
void noComputeMaxNodeId(nodelistrec* list);
noderec* noFindNodeById(const nodelistrec* list, int id);
// Squared distance of the nearest node (the first of equally near ones); 3.4028235e38 and null
// for an empty list.
double noFindClosestNode(const nodelistrec* list, double x, double y, double z, noderec** node);
// The same measured in plan (x and y only).
double noFindClosestNodeInPlan(const nodelistrec* list, double x, double y, noderec** node);
void noGetNodeExtents(const nodelistrec* list, double& xmin, double& xmax, double& ymin, double& ymax, double& zmin,
                      double& zmax);
// Moves every node of the giver behind the receiver's last node; ids are kept.
void noAppendNodeList(nodelistrec* receiver, nodelistrec* giver);
// Moves one node to the front of the receiver.
void noMoveNodeToList(noderec* node, nodelistrec* giver, nodelistrec* receiver);
// Moves a node of the list to just behind another of its nodes (to the front for null behind).
void noMoveNodeBehind(nodelistrec* list, noderec* node, noderec* behind);

// The program-wide distance within which the mesh generator merges a new node into an existing one:
// half the extents' x plus y size, times 1e-9.
void noSetMergeTolerance(double xmin, double ymin, double xmax, double ymax);
double noGetMergeTolerance();
