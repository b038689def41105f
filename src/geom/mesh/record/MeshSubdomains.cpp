// The mesh record's side of its subdomains: showing and hiding them, adopting a builder's file,
// reading and writing the subdomain table, and the explorer items.
#include <algorithm>
#include <set>
#include <utility>

#include "base/text/UniqueName.h"
#include "data/materials/MaterialZones.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "geom/mesh/record/SubdomainTreeItems.h"

namespace {

// A static inside a function exists by the time anyone asks for it, whatever order the program's
// modules are initialised in. It is returned by reference so that the setter can assign to it, and
// is empty until then.
std::function<void(meshrec&)>& changeNotice() {
  static std::function<void(meshrec&)> notice;
  return notice;
}

std::function<void()>& hideSelectionClearer() {
  static std::function<void()> clear;
  return clear;
}

// One zone for each material the loaded elements have now, at the centre of its elements.
void rebuildMaterialZones(meshrec& mesh) {
  // The old zones are dropped first because the loaded elements may no longer use their materials;
  // the centres are computed last, once the list is complete.
  mlFreeMaterialzoneList(mesh.materialZones, mesh.numMaterialZones);
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
}

// Showing or hiding a piece frees elements, among them perhaps the one the point search remembers.
void notifyChange(meshrec& mesh) {
  // Zones, remembered handle and flags are all brought up to date before the notice goes out, so
  // the receiver sees a consistent mesh. An empty notice is skipped, since calling an empty
  // std::function throws.
  rebuildMaterialZones(mesh);
  meForgetRememberedHandle();
  mesh.cellDisplay = false;
  mesh.shellListCurrent = false;
  mesh.boundaryListsCurrent = false;
  if (changeNotice()) changeNotice()(mesh);
}

// Elements are joined when they share an edge (two corners) in a 2D mesh or a face (three) in 3D.
bool joined(const elementrec* a, const elementrec* b, int needed) {
  // Triangles (1, 2, 3) and (3, 2, 4) share two nodes and are joined in 2D; two that touch at one
  // corner share one node and are not. An index of at least numNodes stands for a node that b does
  // not have.
  int shared = 0;
  for (const noderec* n : a->nodes)
    if (n && elGetNodeIndex(b, n) < b->numNodes) ++shared;
  return shared >= needed;
}

}  // namespace

void meSetSubdomainChangeNotice(std::function<void(meshrec&)> notice) { changeNotice() = std::move(notice); }

void meSetSubdomainHideSelectionClearer(std::function<void()> clear) { hideSelectionClearer() = std::move(clear); }

int meshrec::GetNodeBlockCount() const {
  if (!subdomains) return 1;
  return subdomains->NodeReader() ? subdomains->NodeReader()->BlockCount() : -1;
}

void meshrec::OpenNodeBlocks(bool readOnly) {
  if (subdomains) subdomains->OpenNodeReader(readOnly);
}

void meshrec::CloseNodeBlocks() {
  if (subdomains) subdomains->CloseNodeReader();
}

std::vector<MeshNodeRow> meshrec::ReadStoredNodeBlock(int block) const {
  std::vector<MeshNodeRow> rows;
  // With no open reader, or when the read fails, the caller gets an empty block, the same as for a
  // block without rows.
  const EMeshNodeBlockReader* reader = subdomains->NodeReader();
  MeshNodeBlock read;
  if (!reader || !reader->Read(block, read)) return rows;
  for (int i = 0; i < read.count(); ++i) {
    const int id = read.ids[static_cast<std::size_t>(i)];
    if (id <= 0) continue;
    // Coordinates are packed three to a node, so row 2 starts at index 6.
    const auto at = static_cast<std::size_t>(i) * 3;
    rows.push_back({read.xyz[at], read.xyz[at + 1], read.xyz[at + 2], id});
  }
  return rows;
}

void meshrec::GetSubdomainNames(std::vector<std::string>& names) const {
  names.clear();
  if (!subdomains) return;
  for (int i = 0; i < subdomains->SubdomainCount(); ++i) names.push_back(subdomains->GetName(i));
}

void meshrec::GetSubdomainVisibility(std::vector<bool>& shown) const {
  shown.clear();
  if (!subdomains) return;
  for (int i = 0; i < subdomains->SubdomainCount(); ++i) shown.push_back(subdomains->IsVisible(i));
}

void meshrec::ShowSubdomain(int index) {
  if (!subdomains || subdomains->IsVisible(index)) return;
  subdomains->Show(index, this);
  // Another set of nodes and elements is loaded now, so keys cached by id no longer describe it;
  // lookups return 0 until the keys are computed again.
  FreeNormalKeys();
  notifyChange(*this);
}

void meshrec::HideSubdomain(int index) {
  // Only a valid index of an already hidden subdomain returns early; an index outside the range
  // goes on to the manager's Hide.
  if (!subdomains || (index >= 0 && index < subdomains->SubdomainCount() && !subdomains->IsVisible(index))) return;
  // The selection may name nodes and faces of the piece (node strings hold its nodes): it goes first.
  if (hideSelectionClearer()) hideSelectionClearer()();
  subdomains->Hide(index, this);
  FreeNormalKeys();
  notifyChange(*this);
}

void meshrec::ShowSubdomainByName(const char* name) {
  if (subdomains) ShowSubdomain(subdomains->FindSubdomain(name ? name : ""));
}

void meshrec::HideSubdomainByName(const char* name) {
  if (subdomains) HideSubdomain(subdomains->FindSubdomain(name ? name : ""));
}

void meshrec::TakeSubdomainsFrom(meshrec& source) {
  FreeSubdomains();
  subdomains = std::move(source.subdomains);
  // The store pointer refers to the manager that was just moved, so both change hands together.
  // The source's pointer is cleared so that its node list stops reporting to a manager it no
  // longer owns.
  nodes.store = std::exchange(source.nodes.store, nullptr);
  BuildSubdomainTreeItems();
}

void meshrec::FreeSubdomains() {
  // The pointer is cleared before the manager it refers to is destroyed.
  nodes.store = nullptr;
  subdomains.reset();
  if (!treeItem) return;
  // Each pass finds and deletes one folder; the loop ends when the root has none left.
  while (ETreeItem* folder = ptFindDescendantOfKind(treeItem, TREE_KIND_SUBDOMAIN_FOLDER, false))
    ptDeleteItem(folder, false);
}

void meshrec::AdoptSubdomainBuilder(ESubDomainMeshBuilder* builder, bool buildTreeItems) {
  if (!builder) return;
  FreeSubdomains();
  subdomains = std::make_unique<ESubDomainManager>(builder->Is2D());
  subdomains->TakeOverBuilder(*builder);
  nodes.store = subdomains.get();
  // No node or element is loaded at this point. The last ids are set from the builder's counts, so
  // that the ids used in its file already count as taken: 500 nodes give a last id of 500.
  nodes.maxNodeId = builder->NodeCount();
  elements.lastId = builder->ElementCount();
  nodes.elevationPending = true;
  if (buildTreeItems && treeItem) BuildSubdomainTreeItems();
}

// Calls the manager's Show directly, because ShowSubdomain returns at once for a subdomain already
// marked visible. The marks are copied before the loop, and one notice at the end covers all the
// pieces loaded.
void meshrec::LoadAdoptedSubdomains() {
  if (!subdomains) return;
  std::vector<bool> shown;
  GetSubdomainVisibility(shown);
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i]) subdomains->Show(static_cast<int>(i), this);
  FreeNormalKeys();
  notifyChange(*this);
}

bool meshrec::ReadSubdomains(std::int64_t group, bool is2D, const std::string& fileName, const std::string& groupPath) {
  if (subdomains) return false;
  // The manager stays local until the read succeeds, so after a failure the record is still
  // without subdomains and the read can be tried again.
  auto manager = std::make_unique<ESubDomainManager>(is2D);
  if (!manager->ReadFromProject(group, fileName, groupPath, this, &elements)) return false;
  subdomains = std::move(manager);
  nodes.store = subdomains.get();
  // The table says which subdomains were shown; nothing is loaded by the read itself.
  std::vector<bool> shown;
  GetSubdomainVisibility(shown);
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i]) subdomains->Show(static_cast<int>(i), this);
  BuildSubdomainTreeItems();
  return true;
}

void meshrec::BuildSubdomainTreeItems() {
  if (!treeItem || !subdomains) return;
  while (ETreeItem* old = ptFindDescendantOfKind(treeItem, TREE_KIND_SUBDOMAIN_FOLDER, false)) ptDeleteItem(old, false);
  ETreeItem* folder = ptInsertItem(treeItem, std::make_unique<ETreeItemSubDomainFolder>(), false, nullptr);
  if (!folder) return;
  ETreeItem* after = nullptr;
  for (int i = 0; i < subdomains->SubdomainCount(); ++i) {
    // Passing the previous item as the position keeps the items in subdomain order, so item i
    // stands for subdomain i.
    after = ptInsertItem(folder, std::make_unique<ETreeItemSubDomain>(), false, after);
    if (!after) return;
    const std::string name = subdomains->GetName(i);
    ptRenameItem(after, name.empty() ? "Domain1" : name);
    if (subdomains->IsVisible(i)) ptSetItemCheck(after, 1);
  }
}

// A flood fill over a work list; a start without a subdomain does nothing. The list replaces
// recursion, whose depth would grow with the size of the mesh. Neighbours are found through the
// use lists of the element's nodes, so those must be complete.
void meshrec::AssignSubdomainsFrom(elementrec* start) {
  if (!start || start->subdomain < 0) return;
  const int index = start->subdomain;
  const int needed = moduleKind == 3 ? 2 : 3;
  std::vector<elementrec*> pending{start};
  std::set<noderec*> touched;
  while (!pending.empty()) {
    elementrec* e = pending.back();
    pending.pop_back();
    for (noderec* n : e->nodes) {
      if (!n) continue;
      touched.insert(n);
      for (elementlinkrec* use = n->elementUses; use; use = use->next) {
        elementrec* other = use->element;
        // An element that already has a subdomain is neither changed nor crossed, which also rules
        // out e itself. Setting the index before pushing means no element is queued twice.
        if (other->subdomain >= 0 || !joined(e, other, needed)) continue;
        other->subdomain = index;
        pending.push_back(other);
      }
    }
  }
  const bool is2D = moduleKind == 3;
  for (noderec* n : touched) {
    // The share count is the number of distinct subdomains around the node: elements in 0, 0 and 1
    // give 2. It is stored in a byte, so it is capped at 255 instead of wrapping around. This runs
    // after the fill, when the elements have their final indices.
    std::set<int> indices;
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) indices.insert(use->element->subdomain);
    n->shareCount = static_cast<unsigned char>(std::min<std::size_t>(indices.size(), 255));
    const bool boundary = is2D ? elIsBoundaryNode(n) : n->boundaryLink != nullptr;
    if (boundary)
      n->flags |= NODE_SUBDOMAIN_BOUNDARY;
    else
      n->flags &= static_cast<unsigned char>(~NODE_SUBDOMAIN_BOUNDARY);
  }
}

void meshrec::RenumberWithSubdomains() {
  if (!subdomains) return;
  // Both steps go through the manager, because hidden pieces exist only in its store and loaded
  // ones must keep matching ids.
  subdomains->RenumberNodes(this);
  subdomains->RenumberElements(&elements);
}

int meshrec::GetSubdomainLastNodeId() const { return subdomains ? subdomains->LastNodeId() : -1; }

int meshrec::GetSubdomainLastElementId() const { return subdomains ? subdomains->LastElementId() : -1; }

bool meshrec::WriteSubdomainMesh(std::int64_t group, int compression) {
  if (!subdomains) return false;
  std::vector<std::string> names;
  GetSubdomainNames(names);
  std::set<std::string> taken(names.begin(), names.end());
  bool added = false;
  // Each element still unassigned starts a new subdomain, and AssignSubdomainsFrom spreads it over
  // the connected piece, so the loop skips the rest of that piece. Two separate unassigned pieces
  // therefore give two subdomains, with names kept distinct by the taken set.
  for (elementrec* e = elements.head; e; e = e->next) {
    if (e->subdomain >= 0) continue;
    std::string name = "domain";
    utMakeUniqueName(taken, name);
    taken.insert(name);
    subdomains->AddSubdomain(name);
    // The new subdomain is the last one, so its index is the count minus one. It must be set
    // before the fill, which spreads the start element's index.
    e->subdomain = subdomains->SubdomainCount() - 1;
    AssignSubdomainsFrom(e);
    added = true;
  }
  // The explorer items are rebuilt once after the loop, not for each new subdomain.
  if (added) BuildSubdomainTreeItems();
  return subdomains->WriteToProject(group, this, &elements, compression);
}
