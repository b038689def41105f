/*
 * Keeps the program's TINs in a singly linked list headed by firstTin, together with the active
 * TIN, the point-location hint and two switches. tnNewTin links a named record at the head.
 * tnDeleteTin frees the data, unlinks the record and chooses a new active TIN before it destroys
 * it. Changes of the active TIN run through tnSetActiveTin, which marks the drape for rebuilding,
 * drops vertex selection and hint, and brings explorer and TIN selection into line. The remaining
 * functions mostly walk the list or answer plan-geometry questions about triangles and their
 * edges.
 */
#include "geom/tin/Tin.h"

#include <algorithm>
#include <new>
#include <set>

#include "base/Messages.h"
#include "base/geom/Lines.h"
#include "base/geom/TinSearch.h"
#include "base/text/GuidText.h"
#include "base/text/UniqueName.h"
#include "core/drawing/DispAtt.h"
#include "core/geometry/TriList.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

tinrec* firstTin = nullptr;
// Raised by tnNewTin and lowered by tnDeleteTin; code that links or unlinks a record in another
// way must adjust it too.
int tinCount = 0;
tinrec* activeTin = nullptr;
// Points into some TIN's triangle list without owning the triangle, so it has to be cleared before
// those triangles are freed.
tintrianglerec* pointLocationHint = nullptr;
unsigned char lockAllVertices = 1;
bool writeFullPrecision = true;

void unlinkFromList(tinrec& tin) {
  // t is the address of a link, not of a record, so the head needs no special case: for the first
  // TIN it is &firstTin, and the assignment moves the head itself.
  for (tinrec** t = &firstTin; *t; t = &(*t)->next) {
    if (*t == &tin) {
      *t = tin.next;
      tin.next = nullptr;
      return;
    }
  }
}

void requestRedrawForTinTool() {
  if (tnGetCurrentTool() == kToolSelectTinsId) drRequestRedraw(0);
}

// The TIN markers and the draped image sit on the active TIN, so either moves with it.
void requestRedrawForNewActiveTin() {
  if (tnGetCurrentTool() == kToolSelectTinsId || tnGetDisplayOptions().textureMap.IsOn()) drRequestRedraw(0);
}

// The explorer shows the active TIN's active datasets as active.
void activateDataSetItems(functionlisttype& list) {
  functionrec* dataset = list.GetActive(true);
  if (dataset && dataset->GetTreeItem()) dataset->GetTreeItem()->Activate();
}

}  // namespace

tinrec::tinrec() { tnInitTin(*this); }

tinrec::~tinrec() {
  trFreeTriangleList(triangles);
  soFreeTriList(arrowGeometry);
}

tinrec* tnGetFirstTin() { return firstTin; }
int tnGetTinCount() { return tinCount; }

std::vector<tinrec*> tnGetTins() {
  std::vector<tinrec*> tins;
  for (tinrec* tin = firstTin; tin; tin = tin->next) tins.push_back(tin);
  return tins;
}

// Works out the full order first and relinks afterwards: from A B C D with {C, A} the list becomes
// B D C A. Name a TIN once only; with {A, B, A} the final null would land in A.next and cut B off.
void tnMoveTinsToEnd(const std::vector<tinrec*>& tins) {
  std::vector<tinrec*> order;
  for (tinrec* tin = firstTin; tin; tin = tin->next)
    if (std::find(tins.begin(), tins.end(), tin) == tins.end()) order.push_back(tin);
  for (tinrec* tin : tins)
    if (tin) order.push_back(tin);
  // Relinking overwrites the next pointers that the first loop walks, so it may start only when
  // the order is complete. Running out of memory before this point leaves the list as it was.
  tinrec** link = &firstTin;
  for (tinrec* tin : order) {
    *link = tin;
    link = &tin->next;
  }
  *link = nullptr;
}

// Sets arrowGeometry to null without freeing it, so a record that already holds arrows must go
// through tnFreeTinData first.
void tnInitTin(tinrec& tin) {
  vrInitVertexList(tin.vertices);
  tin.centroid = {0, 0, 0};
  tin.treeItem = nullptr;
  tin.next = nullptr;
  tin.materialId = vrGetDefaultMaterialId();
  tin.flags = TIN_VISIBLE;
  tin.name = "tin (1)";
  tin.contours.reset();
  tin.contourLabels.reset();
  tin.arrowGeometry = nullptr;
  tin.rebuildFlags = TIN_REBUILD_ALL;
  tin.horizonId = 0;
  trInitTriangleList(tin.triangles);
  tin.guid = newGuid();
}

tinrec* tnNewTin(bool createTreeItem, ETreeItem* parent, const std::string& proposedName) {
  tinrec* tin = nullptr;
  try {
    std::set<std::string> names;
    // Collected before the new record is linked, so its provisional name "tin (1)" does not count
    // as taken.
    for (const tinrec* t = firstTin; t; t = t->next) names.insert(t->name);
    tin = new tinrec;
    // Cleaned before it is made unique, so that cleaning cannot make it equal to another TIN's name.
    std::string name = proposedName;
    ptValidateItemName(name);
    utMakeUniqueName(names, name);
    tnSetTinName(tin, name.c_str());
  } catch (const std::bad_alloc&) {
    // Here tin is either null or a record not yet linked or counted, so deleting it undoes
    // everything.
    delete tin;
    utOutOfMemory("tnNewTin");
    return nullptr;
  }
  tin->next = firstTin;
  firstTin = tin;
  tin->materialId = vrGetDefaultMaterialId();
  tin->flags |= TIN_VISIBLE;
  // The maker runs with the TIN already linked and named but not yet counted, so tnGetTinCount is
  // one short during this call.
  if (createTreeItem) tnCreateTinTreeItem(tin, parent);
  ++tinCount;
  return tin;
}

// Does not compare the name with those of the other TINs; a caller that needs a unique one must
// make it so first, as tnNewTin does.
void tnSetTinName(tinrec* tin, const char* name) {
  if (!tin) return;
  // A name that cleans to nothing becomes a GUID text, as the explorer's names do.
  std::string text = name ? name : "";
  ptValidateItemName(text);
  tin->name = text;
  if (tin->treeItem) ptRenameItem(tin->treeItem, text);
  requestRedrawForTinTool();
}

void tnCreateTinTreeItem(tinrec* tin, ETreeItem* parent) {
  if (!tin || !tnGetTreeItemLink().create) return;
  tin->treeItem = tnGetTreeItemLink().create(*tin, parent);
}

void tnFreeTinData(tinrec& tin) {
  // The selected triangles and the hint refer to records of these lists, so both are dropped
  // before the triangles are freed.
  tnClearSelectedTriangles();
  vrFreeVertexList(tin.vertices);
  tnClearPointLocationHint();
  trFreeTriangleList(tin.triangles);
  tin.contours.reset();
  tin.contourLabels.reset();
  soFreeTriList(tin.arrowGeometry);
  tin.rebuildFlags = TIN_REBUILD_ALL;
  // Comes last because the display empties its lists by building them again from this record,
  // which must hold no data by then.
  tnReleaseDisplayLists(tin);
}

void tnDeleteTin(tinrec*& tin) {
  if (!tin) return;
  utWaitCursor(1);
  tnFreeTinData(*tin);
  unlinkFromList(*tin);
  const bool wasActive = tin == activeTin;
  // Cleared before the explorer node goes, so that nothing run by that deletion still finds the
  // dying record as the active TIN.
  if (wasActive) activeTin = nullptr;
  tnDeleteTinTreeItem(tin);
  // The TIN has left the list, so firstTin is another TIN or null. With null the call returns at
  // once, since activeTin is null already.
  if (wasActive || !activeTin) tnSetActiveTin(firstTin);
  if (tin->flags & TIN_SELECTED) tnSetTinSelected(*tin, false);
  delete tin;
  tin = nullptr;
  --tinCount;
  utWaitCursor(0);
}

void tnDeleteSelectedTins() {
  tnReleaseEdgePool();
  for (tinrec* tin : tnSelectedTins()) tnDeleteTin(tin);
}

void tnDeleteAllTins() {
  while (firstTin) {
    // tnDeleteTin works through a reference to the caller's pointer. Given firstTin itself,
    // unlinking would move that pointer on to the next TIN halfway through, hence the local copy.
    tinrec* tin = firstTin;
    tnDeleteTin(tin);
  }
}

void tnSetActiveTin(tinrec* tin) {
  if (tin == activeTin) return;
  // The image is draped on the active TIN alone, so the old one must lose it and the new one gain
  // it; both textured lists are rebuilt.
  if (activeTin) activeTin->rebuildFlags |= TIN_REBUILD_TEXTURE;
  if (tin) tin->rebuildFlags |= TIN_REBUILD_TEXTURE;
  // Assigned before the calls below, so that one which leads back here with the same TIN ends at
  // the first test.
  activeTin = tin;
  if (!tin) return;
  requestRedrawForNewActiveTin();
  tnClearSelectedVertices();
  tnClearPointLocationHint();
  // A TIN without an explorer node becomes active but is not added to the selection.
  if (!tin->treeItem) return;
  ptSetActiveItem(tin->treeItem);
  activateDataSetItems(tin->vertices.scalars);
  activateDataSetItems(tin->vertices.vectors);
  if (!(tin->flags & TIN_SELECTED)) tnSetTinSelected(*tin, true);
}

// Not a plain read: with none active it runs the whole activation of the first TIN, including the
// redraw request and the selection changes.
tinrec* tnGetActiveTin() {
  if (!activeTin) tnSetActiveTin(firstTin);
  return activeTin;
}

bool tnHasActiveTin() { return activeTin != nullptr; }

tinrec* tnGetTinByIndex(int index) {
  if (index < 0) return nullptr;
  tinrec* tin = firstTin;
  while (tin && index-- > 0) tin = tin->next;
  return tin;
}

// An index outside the list gives null, which leaves no TIN active until tnGetActiveTin next picks
// the first.
void tnSetActiveTinByIndex(int index) { tnSetActiveTin(tnGetTinByIndex(index)); }

tinrec* tnFindTinByGuid(const std::string& guidText) {
  const Guid guid = utParseGuid(guidText);
  for (tinrec* tin = firstTin; tin; tin = tin->next) {
    if (tin->guid == guid) return tin;
  }
  return nullptr;
}

void tnMakeSelectedTinActive() {
  const std::vector<tinrec*> selected = tnSelectedTins();
  if (selected.empty()) return utMessage(MSG_WARNING, "You must select a TIN first.");
  if (selected.size() > 1) return utMessage(MSG_WARNING, "You must select only one TIN.");
  tnSetActiveTin(selected.front());
}

// The TIN should have left the selection beforehand. If it is still the first selected one, or
// nothing is selected and it heads the list, it is chosen again and stays active.
void tnReplaceActiveTin(tinrec* tin) {
  if (!tin || tin != activeTin) return;
  const std::vector<tinrec*> selected = tnSelectedTins();
  tnSetActiveTin(selected.empty() ? firstTin : selected.front());
}

void tnActivateAfterUnselect(tinrec* tin) {
  if (!activeTin) tnSetActiveTin(firstTin);
  tnReplaceActiveTin(tin);
}

int tnGetTinNameList(std::vector<std::string>& names) {
  names.clear();
  // Asked before the walk because it can make the first TIN active. For an empty list the result
  // is 0 with no names, so 0 alone does not prove that there is a TIN.
  const tinrec* active = tnGetActiveTin();
  int activeIndex = 0;
  for (const tinrec* tin = firstTin; tin; tin = tin->next) {
    if (tin == active) activeIndex = static_cast<int>(names.size());
    names.push_back(tin == active ? tin->name + " (active)" : tin->name);
  }
  return activeIndex;
}

void tnApplyElevationDataset(functionrec* dataset, tinrec* tin) {
  if (!dataset) return;
  if (!tin) tin = tnGetActiveTin();
  if (tin) vrSetZFromFunction(dataset, tin->vertices);
}

void tnSetTinVisible(tinrec* tin, bool visible, bool updateTree) {
  if (!tin) return;
  // Other bits stay: hiding a selected visible TIN turns 0x6 into 0x4. No rebuild bit is needed,
  // since the display reads this flag when it prepares the lists.
  tin->flags = static_cast<unsigned char>(visible ? tin->flags | TIN_VISIBLE : tin->flags & ~TIN_VISIBLE);
  if (updateTree && tin->treeItem) ptSetItemCheck(tin->treeItem, visible ? 1 : 0);
}

void tnSetLockAllVertices(unsigned char on) { lockAllVertices = on; }
unsigned char tnGetLockAllVertices() { return lockAllVertices; }
void tnSetWritePrecision(bool fullPrecision) { writeFullPrecision = fullPrecision; }
bool tnGetWritePrecision() { return writeFullPrecision; }

bool tnTestRebuildFlag(tinrec& tin, unsigned bit) { return dpTestRebuildFlag(tin.rebuildFlags, bit); }

void tnSetAllRebuildFlags(bool on) {
  for (tinrec* tin = firstTin; tin; tin = tin->next)
    tin->rebuildFlags = on ? static_cast<unsigned>(TIN_REBUILD_ALL) : 0u;
}

void tnSetTinTreeItem(tinrec* tin, ETreeItem* item) {
  if (tin) tin->treeItem = item;
}

bool tnDeleteTinTreeItem(tinrec* tin) {
  if (!tin || !tin->treeItem) return false;
  // Detaching needs the node, so it precedes the clearing; the pointer is cleared before the
  // deletion so that the TIN never refers to a deleted node.
  if (tnGetTreeItemLink().detach) tnGetTreeItemLink().detach(tin->treeItem);
  ETreeItem* item = tin->treeItem;
  tin->treeItem = nullptr;
  return ptDeleteItem(item, true);
}

void tnSetPointLocationHint(tintrianglerec* triangle) { pointLocationHint = triangle; }
tintrianglerec* tnGetPointLocationHint() { return pointLocationHint; }
void tnClearPointLocationHint() {
  pointLocationHint = nullptr;
  tnForgetRememberedTriangle();
}

bool tnTriangleHolds(const tintrianglerec& t, double x, double y) {
  const Point3d a{t.corner[0]->x, t.corner[0]->y, 0}, b{t.corner[1]->x, t.corner[1]->y, 0},
      c{t.corner[2]->x, t.corner[2]->y, 0};
  return gmPointInTriangle2DG(a, b, c, x, y);
}

tintrianglerec* tnFindTriangleContaining(const tinrec& tin, double x, double y) {
  for (tintrianglerec* t = tin.triangles.head; t; t = t->next)
    if (tnTriangleHolds(*t, x, y)) return t;
  return nullptr;
}

// The edge has a direction: for corners (q, r, p) i is 2, and (2 + 1) % 3 = 0 finds q. Where
// neighbours are wound alike, swapping p and q gives the triangle on the other side. On failure
// the two indexes keep their old values.
bool tnFindTriangleAcrossEdge(const vertexrec* p, const vertexrec* q, tintrianglerec*& triangle, int& indexP,
                              int& indexQ) {
  for (const trianglelinkrec* l = p->triangleLinks; l; l = l->next) {
    const int i = trVertexIndex(l->triangle, p);
    if (l->triangle->corner[(i + 1) % 3] == q) {
      triangle = l->triangle;
      indexP = i;
      indexQ = (i + 1) % 3;
      return true;
    }
  }
  triangle = nullptr;
  return false;
}

vertexrec* tnNextBoundaryVertex(const vertexrec* vertex) {
  if (!vertex->triangleLinks) return nullptr;
  const tintrianglerec* first = vertex->triangleLinks->triangle;
  const tintrianglerec* t = first;
  // Turns around the vertex from triangle to triangle. Coming back to the first means the vertex
  // is enclosed; running out of neighbours means t borders the edge of the TIN.
  while (const tintrianglerec* n = trAdjacentTriangleFromVertex(t, vertex)) {
    if (n == first) return nullptr;
    t = n;
  }
  return t->corner[(trVertexIndex(t, vertex) + 1) % 3];
}

void tnResetTinModule() {
  tnDeleteAllTins();
  activeTin = nullptr;
  tnClearPointLocationHint();
  lockAllVertices = 1;
  writeFullPrecision = true;
}
