#include "map/features/ui/FeatureSelectionBridge.h"

#include "edit/selection/MapSelections.h"
#include "map/features/FeatureRecords.h"

namespace {

seFeatureKind kindOf(const fpointrec* p) { return p->type == 'p' ? seFeatureKind::Point : seFeatureKind::Node; }

}  // namespace

void feTakeSelectionIntoRecords(coveragerec* coverage) {
  if (!coverage) return;
  for (fpointlist* list : {&coverage->points, &coverage->nodes})
    for (fpointrec* p = list->head; p; p = p->next)
      if (p->info && seIsFeatureSelected(kindOf(p), p->info->id)) p->selected = 1;
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (seIsFeatureSelected(seFeatureKind::Arc, arc->id)) arc->selected = 1;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (seIsFeatureSelected(seFeatureKind::Polygon, p->id)) p->selected = 1;
}

void fePutRecordSelection(coveragerec* coverage) {
  seClearSelectedFeaturePoints(true);
  seClearSelectedFeatureArcs(true);
  seClearSelectedFeaturePolys(true);
  if (!coverage) return;
  for (fpointlist* list : {&coverage->points, &coverage->nodes})
    for (fpointrec* p = list->head; p; p = p->next)
      if (p->info && p->selected) seToggleFeaturePoint(kindOf(p), p->info->id);
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->selected) seToggleFeatureArc(arc->id, false);
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->selected) seToggleFeaturePoly(p->id, false);
}
