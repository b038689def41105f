#include "geom/scatter/ScatterCopy.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr float kFloatMax = 3.4028235e38f;

bool isScatterKind(int kind) { return kind == SCATTER_KIND_2D || kind == SCATTER_KIND_3D; }

scatterrec* newSetWithItem(int kind) {
  scatterlisttype& list = scGetScatterList(kind);
  scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, true) : scCreate3DScatterSet(list, true);
  return set;
}

// Extents below this count as 1 when the merge sizes its hash cells.
constexpr double kTinyExtent = 1e-6;

}  // namespace

scatterrec* scCopyScatterSet(scatterrec* source, int kind) {
  if (!source || !isScatterKind(kind)) return nullptr;
  scatterrec* copy = newSetWithItem(kind);
  if (!copy) return nullptr;
  scatterlisttype& list = scGetScatterList(kind);
  vrNumberVertices(source->points);
  for (const vertexrec* from = source->points.head; from; from = from->next) {
    vertexrec* to = nullptr;
    if (!vrAddVertex(copy->points, to, false) || !to) {
      scDeleteScatterSet(list, copy);
      return nullptr;
    }
    to->x = from->x, to->y = from->y, to->z = from->z;
    to->scalarValue = from->z;
    to->id = from->id;
  }
  scSetScatterSetVisible(copy, source->visible != 0, true);
  vrReverseVertexList(copy->points);
  if (copy->points.count > 0) vrBuildFuncFromScalars(copy->points, "data", kind, copy->treeItem);
  functionlisttype& datasets = copy->points.scalars;
  datasets.SetActive(datasets.head());
  if (functionrec* active = datasets.GetActive(true)) {
    vrLoadScalarsFromFunction(copy->points, active);
    if (kind == SCATTER_KIND_2D) vrSetZFromFunction(active, copy->points);
  }
  copy->points.changed = true;
  scComputeScatterSetCenter(copy);
  copy->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  return copy;
}

namespace {

struct MergeSource {
  std::vector<const vertexrec*> points;
  Point3d low{0, 0, 0}, high{0, 0, 0};
};

MergeSource collectSelectedPoints(const scatterlisttype& list) {
  MergeSource source;
  bool first = true;
  for (const scatterrec* s = list.head; s; s = s->next) {
    if (!s->selected) continue;
    for (const vertexrec* v = s->points.head; v; v = v->next) {
      if (first) source.low = source.high = {v->x, v->y, v->z};
      first = false;
      source.low = {std::min(source.low.x, v->x), std::min(source.low.y, v->y), std::min(source.low.z, v->z)};
      source.high = {std::max(source.high.x, v->x), std::max(source.high.y, v->y), std::max(source.high.z, v->z)};
      source.points.push_back(v);
    }
  }
  return source;
}

void selectSetsOfSelectedItems(int kind) {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, kind == SCATTER_KIND_2D ? TI_SCAT2D : TI_SCAT3D);
  for (ETreeItem* item : items) {
    for (scatterrec* s = scGetScatterList(kind).head; s; s = s->next)
      if (s->treeItem == item) s->selected = 1, s->selectFlags |= 1;
  }
}

void unselectSets(scatterlisttype& list) {
  for (scatterrec* s = list.head; s; s = s->next) s->selected = 0, s->selectFlags &= ~1;
}

}  // namespace

bool scMergeSelectedScatterPointSets(int kind, bool fromTree) {
  constexpr const char* routine = "scMergeSelectedScatterPointSets";
  std::string name = "New Merged Set";
  if (!ouAskString("Scatter Point Set Name", "New scatter point set name:", name, nullptr)) return false;
  // An empty or all-blank name answers as a cancel.
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  scatterlisttype& list = scGetScatterList(kind);
  if (fromTree) selectSetsOfSelectedItems(kind);
  const MergeSource source = collectSelectedPoints(list);
  Point3d size{source.high.x - source.low.x, source.high.y - source.low.y, source.high.z - source.low.z};
  if (size.z == 0.0) size.z = 1.0;
  const Point3d hashSize{size.x < kTinyExtent ? 1.0 : size.x, size.y < kTinyExtent ? 1.0 : size.y,
                         size.z < kTinyExtent ? 1.0 : size.z};

  scatterrec* merged = newSetWithItem(kind == SCATTER_KIND_2D ? SCATTER_KIND_2D : SCATTER_KIND_3D);
  if (!merged) return false;
  scSetScatterSetName(merged, name);

  const int total = static_cast<int>(source.points.size());
  std::unique_ptr<utHashTable> table = utHashTableInit(std::max(total, 1));
  std::vector<Point3d> taken;
  EDataSetList::ScalarSteps steps;
  try {
    taken.reserve(source.points.size());
    steps.values.assign(1, {});
    steps.flags.assign(1, {});
    steps.values[0].reserve(source.points.size());
    steps.flags[0].reserve(source.points.size());
  } catch (const std::bad_alloc&) {
    table.reset();
  }
  if (!table) {
    utOutOfMemory(routine);
    return false;
  }
  float lowValue = kFloatMax, highValue = -kFloatMax;
  int skipped = 0;
  for (const vertexrec* from : source.points) {
    int found = 0;
    if (utHashStoreNode(*table, taken, {from->x, from->y, from->z}, hashSize, source.low, found) < 0) {
      utOutOfMemory(routine);
      return false;
    }
    if (found) {
      ++skipped;
      continue;
    }
    vertexrec* to = nullptr;
    vrAddVertex(merged->points, to, false);
    to->name = from->name;
    to->x = from->x, to->y = from->y, to->z = from->z;
    to->flags = from->flags;
    to->scalarValue = from->scalarValue;
    to->materialId = from->materialId;
    to->id = static_cast<int>(steps.values[0].size()) + 1;
    steps.values[0].push_back(from->scalarValue);
    steps.flags[0].push_back(from->flags & VERTEX_ACTIVE ? 1 : 0);
    lowValue = std::min(lowValue, from->scalarValue);
    highValue = std::max(highValue, from->scalarValue);
  }
  vrReverseVertexList(merged->points);

  if (!steps.values[0].empty()) {
    steps.name = "merged data sets";
    steps.times = {0.0};
    steps.minima = {lowValue};
    steps.maxima = {highValue};
    steps.nc = static_cast<int>(steps.flags[0].size());
    if (!scNewScatterDataSet(*merged, steps)) {
      utMessage(MSG_WARNING, "Error in scMergeSelectedScatterPointSets.");
      return false;
    }
  }
  if (skipped > 0) {
    char text[96];
    std::snprintf(text, sizeof text, "%d duplicate points encountered and removed.", skipped);
    utMessage(MSG_ERROR, text);
  }
  // The centre of all the merged sets' points, duplicates included.
  merged->center = {(source.low.x + source.high.x) / 2.0, (source.low.y + source.high.y) / 2.0,
                    (source.low.z + source.high.z) / 2.0};
  unselectSets(list);
  merged->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  return true;
}
