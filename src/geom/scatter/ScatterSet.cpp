/*
 * Creates, names, activates and deletes scatter point sets held in two singly linked lists, one
 * for 2D and one for 3D. Creation goes through scNewScatteredDataSet, which links the set in and
 * activates it while it has no explorer node; the wrappers then add the node and activate it
 * again. Activation reaches the explorer and the set tools only through that node. Deletion
 * unlinks the record first, then frees its points, its node and the record itself. The symbol and
 * colour counters run on across deletions until scResetScatterModule clears them.
 */
#include "geom/scatter/ScatterSet.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <set>

#include "base/Messages.h"
#include "base/text/UniqueName.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterLinks.h"
#include "geom/tin/VertexDataSets.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/Attributes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

scatterlisttype list2D;
scatterlisttype list3D;
// Shared by both lists: the eleventh set made, 2D and 3D together, takes the first symbol again.
int symbolCounter = 0;
// Advances by every colour tried, rejected ones included, so it can run ahead of symbolCounter.
int colorCounter = 0;

// The "Select Scatter Point Set(s)" tools of the 2D and 3D scatter modules.
constexpr int kScatterSetSelect2DSetsTool = 34305, kScatterSetSelect3DSetsTool = 35073;
// A permutation of 0 to 9, so ten sets made in a row get ten different symbols.
constexpr int kSymbolCycle[10] = {4, 5, 3, 9, 7, 0, 1, 8, 2, 6};
constexpr int kNewSetSymbolSize = 6;
// A set colour must differ from the background by more than this in saturation and in value.
constexpr double kMinColorContrast = 50.0 / 255.0;

struct SaturationValue {
  double saturation;
  double value;
};

// Saturation and value as in the HSV model, both from 0 to 1. For (200, 100, 100) the saturation
// is 100 / 200 = 0.5 and the value 200 / 255, about 0.78. Black returns early because its largest
// component would be the divisor.
SaturationValue saturationValue(const drColor& c) {
  const int largest = std::max({c.red, c.green, c.blue});
  const int smallest = std::min({c.red, c.green, c.blue});
  if (largest == 0) return {0.0, 0.0};
  return {static_cast<double>(largest - smallest) / largest, largest / 255.0};
}

// Both differences must pass. On white (saturation 0, value 1) black fails because its saturation
// is 0 too, while (128, 0, 0) passes with saturation 1 and value of about 0.5.
bool standsOut(const drColor& color, const drColor& background) {
  const SaturationValue a = saturationValue(color), b = saturationValue(background);
  return std::fabs(a.saturation - b.saturation) > kMinColorContrast && std::fabs(a.value - b.value) > kMinColorContrast;
}


std::string uniqueSetName(const scatterlisttype& list) {
  std::set<std::string> names;
  for (const scatterrec* s = list.head; s; s = s->next) names.insert(s->name);
  std::string name = "set (1)";
  utMakeUniqueName(names, name);
  return name;
}

// The set tools show the active set highlighted: a change of it or of its name is redrawn at once.
void redrawForSetTool() {
  const int tool = tnGetCurrentTool();
  if (tool == kScatterSetSelect2DSetsTool || tool == kScatterSetSelect3DSetsTool) drRequestRedraw(0);
}

// A dataset list without an active dataset, or whose active dataset has no node, is passed over.
void activateDataSetNode(functionlisttype& datasets) {
  functionrec* active = datasets.GetActive(true);
  if (active && active->GetTreeItem()) active->GetTreeItem()->Activate();
}

}  // namespace

// Every 8-bit background has a standard colour that passes, so the search ends within 20 tries.
drColor scPickSetColor(const drColor& background, int& counter) {
  drColor color;
  for (int tries = 0; tries < kStandardColorCount; ++tries) {
    drGetStandardColor(counter % kStandardColorCount, &color);
    // Advanced before the test, so the next set starts after the colour taken here instead of
    // repeating it.
    ++counter;
    if (standsOut(color, background)) break;
  }
  return color;
}

scatterrec::scatterrec(int setKind) : guid(newGuid()), kind(setKind) {}

scatterrec::~scatterrec() {
  // A set that never built a display list skips the release call.
  if (builtLists & SCATTER_LISTS_DRAWN) scReleaseDisplayLists(*this);
}

scatterlisttype& scGet2DScatterList() { return list2D; }
scatterlisttype& scGet3DScatterList() { return list3D; }
scatterlisttype& scGetScatterList(int kind) { return kind == SCATTER_KIND_2D ? list2D : list3D; }

std::vector<scatterrec*> scGetScatterSets(const scatterlisttype& list) {
  std::vector<scatterrec*> sets;
  for (scatterrec* s = list.head; s; s = s->next) sets.push_back(s);
  return sets;
}

scatterrec* scFindScatterSetByGuid(const Guid& guid) {
  for (const scatterlisttype* list : {&list2D, &list3D}) {
    for (scatterrec* s = list->head; s; s = s->next)
      if (s->guid == guid) return s;
  }
  return nullptr;
}

scatterrec* scNewScatteredDataSet(scatterlisttype& list, int kind) {
  scatterrec* set = new (std::nothrow) scatterrec(kind);
  if (!set) {
    utOutOfMemory("scNewScatteredDataSet");
    return nullptr;
  }
  // Named before it is linked in, so its own still empty name is not among the names compared.
  // There is no node yet, so nothing is renamed in the explorer.
  scSetScatterSetName(set, uniqueSetName(list));
  set->next = list.head;
  list.head = set;
  ++list.count;
  set->symbolAtt.id = kSymbolCycle[symbolCounter % 10];
  ++symbolCounter;
  drColor background;
  drGetBackgroundColor(&background);
  set->symbolAtt.SetColor(scPickSetColor(background, colorCounter));
  set->symbolAtt.size = kNewSetSymbolSize;
  set->symbolAtt.SetOn(1);
  set->selected = 0;
  set->visible = 1;
  set->rebuildLists = SCATTER_REBUILD_ALL;
  // With no node yet this only records the set as active in the list; createSet repeats the call
  // once the node exists.
  scSetActiveScatterSet(list, set);
  return set;
}

namespace {

scatterrec* createSet(scatterlisttype& list, int kind, bool makeTreeItem) {
  scatterrec* set = scNewScatteredDataSet(list, kind);
  if (!set) return nullptr;
  if (makeTreeItem) scCreateScatterSetTreeItem(set);
  // Again, so that the new node becomes the active node.
  scSetActiveScatterSet(list, set);
  return set;
}

}  // namespace

scatterrec* scCreateScatterSet(scatterlisttype& list, bool makeTreeItem) {
  return createSet(list, SCATTER_KIND_2D, makeTreeItem);
}

scatterrec* scCreate3DScatterSet(scatterlisttype& list, bool makeTreeItem) {
  return createSet(list, SCATTER_KIND_3D, makeTreeItem);
}

void scSetActiveScatterSet(scatterlisttype& list, scatterrec* set) {
  // Stored before the early return, so a null set clears the active one and a set without a node
  // still becomes active.
  list.active = set;
  if (!set || !set->treeItem) return;
  ptSetActiveItem(set->treeItem);
  activateDataSetNode(set->points.scalars);
  activateDataSetNode(set->points.vectors);
  redrawForSetTool();
}

void scSetActiveScatterSetOfTool(scatterrec* set) {
  scSetActiveScatterSet(tnGetCurrentTool() == kScatterSetSelect2DSetsTool ? list2D : list3D, set);
}

scatterrec* scGetActiveScatterSet(scatterlisttype& list) {
  // The active set is filled in on demand, so this getter can change the list and move the
  // explorer's selection.
  if (!list.active && list.head) scSetActiveScatterSet(list, list.head);
  return list.active;
}

void scGetScatterSetNames(int& count, int& activeIndex, int kind, std::vector<std::string>& names) {
  names.clear();
  // Also 0 when the list is empty, so count must be checked before the index is used.
  activeIndex = 0;
  scatterlisttype& list = scGetScatterList(kind);
  const scatterrec* active = scGetActiveScatterSet(list);
  int position = 0;
  for (const scatterrec* s = list.head; s; s = s->next, ++position) {
    if (s == active) {
      names.push_back(s->name + " (active)");
      activeIndex = position;
    } else {
      names.push_back(s->name);
    }
  }
  count = static_cast<int>(names.size());
}

void scAddDataSet(functionrec* dataSet, scatterrec* set) {
  if (!set) set = scGetActiveScatterSet(list2D);
  if (!set || !dataSet) return;
  vrSetZFromFunction(dataSet, set->points);
  set->rebuildLists = SCATTER_REBUILD_ALL;
}

void scSetScatterSetName(scatterrec* set, const std::string& text) {
  if (!set) return;
  std::string name = text;
  // Cleaned in a copy, because the call edits its argument; the record and the node then get the
  // same cleaned text.
  ptValidateItemName(name);
  set->name = name;
  if (set->treeItem) ptRenameItem(set->treeItem, name);
  redrawForSetTool();
}

void scatterrec::GetExtents(Point3d& minimum, Point3d& maximum) const { vrGetXYZExtents(points, minimum, maximum); }

void scatterrec::SetVisible(bool on, bool updateTree) {
  visible = on ? 1 : 0;
  rebuildLists = SCATTER_REBUILD_ALL;
  if (updateTree && treeItem) ptSetItemCheck(treeItem, on ? 1 : 0);
}

void scSetScatterSetVisible(scatterrec* set, bool visible, bool updateTree) {
  if (set) set->SetVisible(visible, updateTree);
}

void scComputeScatterSetCenter(scatterrec* set) {
  if (!set || !set->points.head) return;
  Point3d low, high;
  vrGetXYZExtents(set->points, low, high);
  set->center = {(low.x + high.x) / 2.0, (low.y + high.y) / 2.0, (low.z + high.z) / 2.0};
}

bool scDeleteScatterSetTreeItem(scatterrec* set) {
  if (!set || !set->treeItem) return false;
  ETreeItem* item = set->treeItem;
  // The link is told while the item still exists. The set's pointer is cleared before the item is
  // deleted, so the set never points to a deleted node.
  if (scGetTreeItemLink().detach) scGetTreeItemLink().detach(item);
  set->treeItem = nullptr;
  return ptDeleteItem(item, true);
}

void scDeleteScatterSet(scatterlisttype& list, scatterrec*& set) {
  // Walks the addresses of the next pointers, so removing the head needs no special case. A null
  // set runs to the end of the list and ends in the warning below.
  scatterrec** link = &list.head;
  while (*link && *link != set) link = &(*link)->next;
  if (!set || !*link) {
    ouBeep();
    utMessage(MSG_WARNING, "Error: attempt to delete a scattered data set that does not exist");
    return;
  }
  *link = set->next;
  // Remembered and cleared before anything is freed, so the list never holds a dangling active
  // pointer. A successor is chosen only at the end, when the record is unlinked and gone.
  const bool wasActive = list.active == set;
  if (wasActive) list.active = nullptr;
  vrFreeVertexList(set->points);
  scDeleteScatterSetTreeItem(set);
  delete set;
  // The parameter is a reference, so this clears the caller's own pointer.
  set = nullptr;
  --list.count;
  if (!list.active && list.head) scSetActiveScatterSet(list, list.head);
}

void scDeleteSelectedScatterSets(scatterlisttype& list) {
  for (scatterrec* s = list.head; s;) {
    // Read first, because the deletion frees the record and sets s to null.
    scatterrec* next = s->next;
    if (s->selected) scDeleteScatterSet(list, s);
    s = next;
  }
}

void scDeleteAllScatterSets(scatterlisttype& list) {
  while (list.head) {
    // A local copy is required: the deletion takes the pointer by reference and rewrites list.head
    // while unlinking, so passing list.head itself would switch it to the next set halfway
    // through.
    scatterrec* set = list.head;
    scDeleteScatterSet(list, set);
  }
  list = scatterlisttype{};
}

void scReverseScatterList(scatterlisttype& list) {
  scatterrec* reversed = nullptr;
  while (list.head) {
    scatterrec* s = list.head;
    // The rest of the list is saved in the head before s->next is turned round. A list c, b, a
    // becomes a, b, c; count and active stay valid because no record is added or removed.
    list.head = s->next;
    s->next = reversed;
    reversed = s;
  }
  list.head = reversed;
}

void scResetScatterModule() {
  scDeleteAllScatterSets(list2D);
  scDeleteAllScatterSets(list3D);
  symbolCounter = 0;
  colorCounter = 0;
}
