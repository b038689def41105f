/*
 * Moves the feature selection between the selection module's ids and the records' bytes. The two
 * transfers bracket a coverage routine: the first only adds marks, while the second replaces the
 * module's selection outright.
 */
#include "map/features/ui/FeatureSelectionBridge.h"

#include "edit/selection/MapSelections.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/FeatureRecords.h"

// Bytes already set are never cleared here, so the outcome is the union of both selections.
void feTakeSelectionIntoRecords(coveragerec* coverage) {
  if (!coverage) return;
  feForEachFeaturePointRef(coverage, [](fpointrec* p, seFeatureRef ref) {
    if (seIsFeatureSelected(ref.kind, ref.id)) p->selected = 1;
  });
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (seIsFeatureSelected(seFeatureKind::Arc, arc->id)) arc->selected = 1;
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (seIsFeatureSelected(seFeatureKind::Polygon, p->id)) p->selected = 1;
}

void fePutRecordSelection(coveragerec* coverage) {
  // Clearing must come first, because the calls below toggle: an id still selected would be
  // switched off. For a null coverage the selection just ends up empty.
  seClearSelectedFeaturePoints(true);
  seClearSelectedFeatureArcs(true);
  seClearSelectedFeaturePolys(true);
  if (!coverage) return;
  feForEachFeaturePointRef(coverage, [](fpointrec* p, seFeatureRef ref) {
    if (p->selected) seToggleFeaturePoint(ref.kind, ref.id);
  });
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->selected) seToggleFeatureArc(arc->id, false);
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->selected) seToggleFeaturePoly(p->id, false);
}

bool feAnyArcSelected(const coveragerec* coverage) { return feSelectedArcCount(coverage) > 0; }

int feSelectedArcCount(const coveragerec* coverage) {
  if (!coverage) return 0;
  int count = 0;
  // An arc selected in both places is counted once.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->selected || seIsFeatureSelected(seFeatureKind::Arc, arc->id)) ++count;
  return count;
}
