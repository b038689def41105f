/*
 * Keeps the contents of a mesh record consistent: it frees, hands over and resets the node,
 * element and derived lists, and answers queries by walking them. Whole lists pass between records
 * by pointer, so the source ends up empty and nothing is copied. Normal keys are built in two
 * stages, one per element and then one per node as the average of its elements' keys, and both
 * caches are indexed by id minus one. Freeing or taking over nodes does not refresh these caches,
 * so they have to be cleared or recomputed separately.
 */
#include "geom/mesh/record/MeshRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry/TriList.h"
#include "data/DataSetLifecycle.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshCards.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "wingui/draw/DrawMath.h"

namespace {

Point3d cross(const noderec* a, const noderec* b, const noderec* c) {
  const double ux = b->x - a->x, uy = b->y - a->y, uz = b->z - a->z;
  const double vx = c->x - a->x, vy = c->y - a->y, vz = c->z - a->z;
  return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

// A zero vector comes back unchanged instead of being divided by zero, so a collapsed triangle
// adds nothing to meanNormal.
Point3d unit(Point3d v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length == 0.0) return v;
  return {v.x / length, v.y / length, v.z / length};
}

// The mean of two triangles' unit normals, normalised: a quadrilateral folded along its diagonal
// still gets one direction.
Point3d meanNormal(const Point3d& a, const Point3d& b) { return unit({a.x + b.x, a.y + b.y, a.z + b.z}); }

Point3d elementNormal(const elementrec* e) {
  const ElementSlots<noderec*>& n = e->nodes;
  Point3d normal;
  switch (e->numNodes) {
    case 3: normal = unit(cross(n[0], n[1], n[2])); break;
    // In the quadratic elements the corners sit at the even slots, so 6 nodes use 0, 2, 4 and 8
    // nodes use 0, 2, 4, 6; the odd slots are skipped.
    case 6: normal = unit(cross(n[0], n[2], n[4])); break;
    case 4: normal = meanNormal(unit(cross(n[0], n[1], n[2])), unit(cross(n[0], n[2], n[3]))); break;
    case 8: normal = meanNormal(unit(cross(n[0], n[2], n[4])), unit(cross(n[0], n[4], n[6]))); break;
    default: return {0.0, 0.0, 0.0};
  }
  // Turning the vector upward makes the result independent of the winding: (0, 0, -1) becomes (0,
  // 0, 1). A vertical face has z equal to 0 and keeps the direction its node order gives.
  if (normal.z < 0.0) normal = {-normal.x, -normal.y, -normal.z};
  return normal;
}

int keyAt(const std::vector<int>& cache, int id) {
  if (id < 1 || id > static_cast<int>(cache.size())) return 0;
  return cache[id - 1];
}

}  // namespace

int meElementNormalKey(const elementrec* element) {
  // 3D shapes keep no plan normal; the element types of flat 3D faces are not built here.
  return drNormalToAngleKey(elementNormal(element));
}

meshrec::meshrec(int kind) : guid(newGuid()), moduleKind(kind) {}

meshrec::~meshrec() {
  // The node list reports to the subdomain manager through this pointer, so it is cleared before
  // the manager is destroyed; the frees that follow must not reach a dead object.
  nodes.store = nullptr;
  subdomains.reset();
  FreeNodesAndElements();
}

// Wells, boundary lists and triangle lists go first, then elements, then the nodes that the
// elements point to. The two current flags drop with the lists they describe.
void meshrec::FreeNodesAndElements() {
  meFreeWellList(fwWells);
  bdFreeBoundarySelectionLists(boundaryNodes, boundaryFaces, false, false);
  boundaryListsCurrent = shellListCurrent = false;
  soFreeTriList(arrows);
  soFreeTriList(shell);
  mlFreeMaterialzoneList(materialZones, numMaterialZones);
  elFreeElementList(&elements);
  noFreeNodes(&nodes);
}

void meshrec::TakeContentsFrom(meshrec& source) {
  SetTreeItem(source.treeItem);
  source.treeItem = nullptr;
  // Datasets are moved separately because TakeNodesAndElementsFrom leaves them alone. The source's
  // subdomains are not moved here either; TakeSubdomainsFrom does that.
  nodes.scalarDataSets = std::move(source.nodes.scalarDataSets);
  nodes.vectorDataSets = std::move(source.nodes.vectorDataSets);
  elementDataSets = std::move(source.elementDataSets);
  TakeNodesAndElementsFrom(source);
  nodes.datasetsCurrent = std::exchange(source.nodes.datasetsCurrent, false);
  nodes.elevationPending = std::exchange(source.nodes.elevationPending, false);
  visible = source.visible;
  if (treeItem) ptSetItemCheck(treeItem, visible ? 1 : 0);
}

void meshrec::TakeNodesAndElementsFrom(meshrec& source) {
  // This record's own lists must be freed before the pointers are overwritten, or they would leak.
  // It also means that source must be a different record.
  FreeNodesAndElements();
  nodes.numNodes = std::exchange(source.nodes.numNodes, 0);
  nodes.maxNodeId = std::exchange(source.nodes.maxNodeId, 0);
  nodes.first = std::move(source.nodes.first);
  // The tail is a plain pointer into the chain that was just moved, so the source's copy is
  // cleared to keep it from pointing at nodes it no longer owns.
  nodes.last = std::exchange(source.nodes.last, nullptr);
  elements = std::exchange(source.elements, elementlisttype{});
  arrows = std::exchange(source.arrows, nullptr);
  shell = std::exchange(source.shell, nullptr);
  boundaryNodes = std::exchange(source.boundaryNodes, nullptr);
  boundaryFaces = std::exchange(source.boundaryFaces, nullptr);
  fwWells = std::exchange(source.fwWells, nullptr);
  numMaterialZones = std::exchange(source.numMaterialZones, 0);
  materialZones = std::move(source.materialZones);
}

void meshrec::Reset() {
  fnDeleteFunctionList(nodes.scalarDataSets);
  fnDeleteFunctionList(nodes.vectorDataSets);
  fnDeleteFunctionList(elementDataSets);
  FreeNodesAndElements();
  nodes.datasetsCurrent = nodes.elevationPending = false;
  FreeNormalKeys();
  FreeSubdomains();
  visible = true;
  cellDisplay = shellListCurrent = boundaryListsCurrent = false;
}

bool meshrec::WriteCards(std::FILE* file, const MeshCardNames& names, bool hiddenSection) {
  return meWriteMeshCards(file, *this, names, hiddenSection);
}

ETreeItem* meshrec::GetTreeItem() {
  // The argument is 4 for the 2D mesh (kind 3) and 7 for the 3D mesh (kind 6).
  if (treeItem) return treeItem;
  // A new root's check box starts as the mesh's Visible flag, which it then controls.
  SetTreeItem(ptGetOrCreateRootItem(moduleKind + 1));
  if (treeItem) ptSetItemCheck(treeItem, visible ? 1 : 0);
  return treeItem;
}

void meshrec::SetTreeItem(ETreeItem* item) { treeItem = item; }

void meshrec::DeleteTreeItem() {
  if (treeItem) ptDeleteItem(treeItem, true);
  treeItem = nullptr;
}

// With updateTree false only the flag changes, which suits a change that came from the check box
// itself.
void meshrec::SetVisible(bool on, bool updateTree) {
  visible = on;
  if (updateTree && treeItem) ptSetItemCheck(treeItem, on ? 1 : 0);
}

std::vector<MeshNodeRow> meshrec::ReadNodeBlock(int block) const {
  std::vector<MeshNodeRow> rows;
  if (subdomains) return ReadStoredNodeBlock(block);
  if (block != 0) return rows;
  rows.reserve(nodes.numNodes);
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) rows.push_back({n->x, n->y, n->z, n->id});
  return rows;
}

int meshrec::GetNodeNormalKey(const noderec* node) const { return node ? keyAt(nodeKeys, node->id) : 0; }

int meshrec::GetElementNormalKey(const elementrec* element) const {
  return element ? keyAt(elementKeys, element->id) : 0;
}

// The element must not be null and its id must be at least 1. With a cache of 3 entries and id 5,
// the cache grows to 5, id 4 reads as 0, and 4 is returned.
int meshrec::SetElementNormalKey(const elementrec* element, int key) {
  if (static_cast<int>(elementKeys.size()) < element->id) elementKeys.resize(element->id, 0);
  elementKeys[element->id - 1] = key;
  return element->id - 1;
}

void meshrec::ComputeElementNormalKeys() {
  elementKeys.assign(std::max(elements.lastId, 0), 0);
  for (const elementrec* e = elements.head; e; e = e->next) SetElementNormalKey(e, meElementNormalKey(e));
}

// Reads the element cache, so the element keys have to be current first. Each of the three bytes
// is averaged on its own with integer division: keys 0x0000FF and 0x000000 give 255 / 2 = 127, so
// 0x00007F. An element without a cached key counts as 0 in the average.
void meshrec::ComputeNodeNormalKeys() {
  nodeKeys.assign(std::max(nodes.maxNodeId, 0), 0);
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
    int sums[3] = {0, 0, 0}, count = 0;
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      const int key = GetElementNormalKey(use->element);
      sums[0] += (key >> 16) & 0xFF, sums[1] += (key >> 8) & 0xFF, sums[2] += key & 0xFF;
      ++count;
    }
    // A node without elements keeps key 0, and the test also prevents the division by zero below.
    if (count == 0 || n->id < 1) continue;
    if (static_cast<int>(nodeKeys.size()) < n->id) nodeKeys.resize(n->id, 0);
    nodeKeys[n->id - 1] = (sums[0] / count) << 16 | (sums[1] / count) << 8 | (sums[2] / count);
  }
}

void meshrec::ComputeNormalKeys() {
  ComputeElementNormalKeys();
  ComputeNodeNormalKeys();
}

void meshrec::FreeNormalKeys() {
  nodeKeys.clear();
  elementKeys.clear();
}

// For two triangles sharing an edge, a node on that edge has 2 elements and 4 distinct nodes, so
// the results are 4 and 2. The set counts a shared neighbour once.
void meshrec::GetConnectivityMaxima(int* maxNodes, int* maxElements) const {
  *maxNodes = 0, *maxElements = 0;
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) {
    std::set<int> ids{n->id};
    int count = 0;
    for (const elementlinkrec* use = n->elementUses; use; use = use->next, ++count)
      for (const noderec* other : use->element->nodes)
        if (other) ids.insert(other->id);
    if (count == 0) continue;  // a node without elements names no neighbours
    *maxElements = std::max(*maxElements, count);
    *maxNodes = std::max(*maxNodes, static_cast<int>(ids.size()));
  }
}

int meshrec::CountMaterials(std::set<int>& materials) const {
  materials.clear();
  for (const elementrec* e = elements.head; e; e = e->next) materials.insert(e->material);
  return static_cast<int>(materials.size());
}

void meshrec::UpdateIds() {
  noComputeMaxNodeId(&nodes);
  // Nodes of hidden subdomains are not in the list, so the last id is raised to cover theirs. A
  // plain mesh reports -1, which leaves the computed maximum as it is.
  nodes.maxNodeId = std::max(nodes.maxNodeId, GetSubdomainLastNodeId());
  elResetLastElementId(&elements, std::max(GetSubdomainLastElementId(), 0));
}

std::vector<NodeElevation> meshrec::GetNodeElevations() const {
  std::vector<NodeElevation> rows;
  for (const noderec* n = nodes.first.get(); n; n = n->next.get()) rows.push_back({n->id, n->z});
  return rows;
}

// The value for node id i is at i - 1. A node whose id lies outside the vector keeps its previous
// value.
void meshrec::SetCurrentValues(const std::vector<float>& valuesById) {
  for (noderec* n = nodes.first.get(); n; n = n->next.get())
    if (n->id >= 1 && n->id <= static_cast<int>(valuesById.size())) n->value = valuesById[n->id - 1];
}

void meshrec::SetElevationBuilt() {
  nodes.elevationPending = false;
  nodes.datasetsCurrent = true;
}

// The record is constructed on the first call and lives until the program ends, so references to
// it stay valid throughout the run.
meshrec& me2DMesh() {
  static meshrec mesh(3);
  return mesh;
}

meshrec& me3DMesh() {
  static meshrec mesh(6);
  return mesh;
}
