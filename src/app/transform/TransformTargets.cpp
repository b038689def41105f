#include "app/transform/TransformTargets.h"

#include <algorithm>
#include <cfloat>

#include "app/transform/KindConversions.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

template <class Object>
void addOnce(std::vector<Object*>& objects, void* object) {
  auto* typed = static_cast<Object*>(object);
  if (typed && std::find(objects.begin(), objects.end(), typed) == objects.end()) objects.push_back(typed);
}

// A scatter set's node carries its datasets as its object, so the set is found by its node.
scatterrec* scatterSetOfNode(const ETreeItem* item) {
  for (int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D})
    for (scatterrec* set : scGetScatterSets(scGetScatterList(kind)))
      if (set->treeItem == item) return set;
  return nullptr;
}

void collect(const ETreeItem* item, TransformTargets& targets) {
  if (const auto* node = dynamic_cast<const ETreeItemKVX*>(item)) {
    switch (item->GetKind()) {
      case TI_TIN: addOnce(targets.tins, node->GetObject()); return;
      case TI_BRHOLE: addOnce(targets.boreholes, node->GetObject()); return;
      case TI_SOLID: addOnce(targets.solids, node->GetObject()); return;
      case TI_SCAT2D:
      case TI_SCAT3D: addOnce(targets.scatterSets, scatterSetOfNode(item)); return;
      case TI_COVER: addOnce(targets.coverages, node->GetObject()); return;
      default: break;
    }
  }
  for (ETreeItem* child = ptGetFirstChildItem(item); child; child = ptGetNextSiblingItem(child))
    collect(child, targets);
}

struct ExtentsAccumulator {
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  void Add(double x, double y) {
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  bool Any() const { return xmin <= xmax; }
};

void addVertices(const vertexlistrec& list, ExtentsAccumulator& extents) {
  for (const vertexrec* vertex = list.head; vertex; vertex = vertex->next) extents.Add(vertex->x, vertex->y);
}

}  // namespace

TransformTargets ptCollectTransformTargets(const std::vector<ETreeItem*>& items) {
  TransformTargets targets;
  for (const ETreeItem* item : items) collect(item, targets);
  return targets;
}

bool ptGetTargetsExtents(const TransformTargets& targets, PlanExtents& out) {
  ExtentsAccumulator extents;
  for (const tinrec* tin : targets.tins) addVertices(tin->vertices, extents);
  for (const boreholerec* borehole : targets.boreholes) {
    for (const contactrec* contact = borehole->contacts; contact; contact = contact->below)
      extents.Add(contact->x, contact->y);
    for (const Point3d& sample : borehole->samplePoints) extents.Add(sample.x, sample.y);
  }
  for (solidrec* solid : targets.solids) {
    if (soGetSolidPointCount(solid) == 0) continue;
    const Point3d min = soGetSolidMin(solid), max = soGetSolidMax(solid);
    extents.Add(min.x, min.y);
    extents.Add(max.x, max.y);
  }
  for (const scatterrec* set : targets.scatterSets) addVertices(set->points, extents);
  for (const coveragerec* coverage : targets.coverages)
    for (const fpointlist* list : {&coverage->points, &coverage->nodes})
      for (const fpointrec* p = list->head; p; p = p->next) extents.Add(p->x, p->y);
  out = PlanExtents{};
  if (!extents.Any()) return false;
  out = PlanExtents{extents.xmin, extents.xmax, extents.ymin, extents.ymax};
  return true;
}

bool ptConvertTargets(const TransformTargets& targets, const ECoordinateSystem& from, const ECoordinateSystem& to) {
  if (targets.empty()) return false;
  bool ok = gnConvertTins(targets.tins, from, to, true);
  ok = ok && gnConvertBoreholes(targets.boreholes, from, to);
  ok = ok && gnConvertSolids(targets.solids, from, to, true);
  ok = ok && gnConvertScatterSets(targets.scatterSets, from, to, true);
  ok = ok && gnConvertCoverages(targets.coverages, from, to, true);
  setProjectModifiedFlags(0x73F, 1);
  drRequestRedraw(0);
  return ok;
}
