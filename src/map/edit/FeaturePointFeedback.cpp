#include "map/edit/FeaturePointFeedback.h"

#include "edit/selection/MapSelections.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

void dpDrawFeaturePoint(const fpointrec*) { drRequestRedraw(0); }

void seToggleFeaturePointSelection(fpointrec* point) {
  point->selected = !point->selected;
  // The selection module keeps points by id; vertices have none.
  if (point->info) seToggleFeaturePoint(point->type == 'p' ? seFeatureKind::Point : seFeatureKind::Node, point->info->id);
}
