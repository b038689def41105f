/*
 * Supplies the selection model with two functions on the active coverage: candidates lists the ids
 * a select-all may take for one kind, and resetEditedArcs ends the editing state of arcs. With no
 * active coverage the first gives an empty list and the second false.
 */
#include "map/edit/FeatureCandidates.h"

#include <vector>

#include "edit/selection/MapSelections.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

std::vector<int> candidates(seFeatureKind kind) {
  std::vector<int> ids;
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return ids;
  switch (kind) {
    case seFeatureKind::Arc:
      for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
        if (arc->state) ids.push_back(arc->id);
      break;
    case seFeatureKind::ArcGroup:
      for (const farcgrouprec* group = coverage->arcGroups.head; group; group = group->next) ids.push_back(group->id);
      break;
    case seFeatureKind::Polygon:
      // Polygons need an id above 0 as well as being shown, which keeps out the universal one.
      for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
        if (p->id > 0 && p->state) ids.push_back(p->id);
      break;
    default:
      // Points, nodes and vertices come from one shared walk, so the kind has to be compared for
      // each reference.
      feForEachFeaturePointRef(coverage, [&ids, kind](fpointrec* p, seFeatureRef ref) {
        if (ref.kind == kind && p->state) ids.push_back(ref.id);
      });
  }
  return ids;
}

// An arc leaves its editing state with the arc selection: its vertices are no longer drawn.
bool resetEditedArcs() {
  coveragerec* coverage = feGetActiveCoverage();
  bool any = false;
  // State 2 goes back to 1, while hidden arcs with state 0 stay hidden. The display is marked
  // dirty just when an arc changed.
  for (farcrec* arc = coverage ? coverage->arcs.head : nullptr; arc; arc = arc->next)
    if (arc->state == 2) arc->state = 1, any = true;
  if (any) feSetMapDisplayDirty();
  return any;
}

}  // namespace

void feInstallFeatureCandidates() {
  seSetFeatureCandidates(candidates);
  seSetEditedArcsReset(resetEditedArcs);
}
