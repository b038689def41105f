#pragma once
// How the selection module names a feature point of a coverage: free points and nodes by their
// feature id, vertices (which have none) by their place in the coverage's node list.
#include <functional>
#include <vector>

#include "edit/selection/MapSelections.h"
#include "map/features/FeatureRecords.h"

seFeatureRef feFeaturePointRef(const coveragerec* coverage, const fpointrec* point);
// Null when the coverage holds no such record.
fpointrec* feFeaturePointOf(const coveragerec* coverage, seFeatureRef ref);
// Flips the point's mark in the selection module, drawing it.
void feToggleFeaturePointMark(const coveragerec* coverage, const fpointrec* point);
bool feIsFeaturePointMarked(const coveragerec* coverage, const fpointrec* point);
// Every free point, then every record of the node list, with its name. A template: the box
// selections call it for every point of a coverage.
template <class Visit>
void feForEachFeaturePointRef(const coveragerec* coverage, Visit&& visit) {
  for (fpointrec* p = coverage->points.head; p; p = p->next)
    if (p->info) visit(p, seFeatureRef{seFeatureKind::Point, p->info->id});
  int index = 0;
  for (fpointrec* p = coverage->nodes.head; p; p = p->next, ++index)
    visit(p, p->info ? seFeatureRef{seFeatureKind::Node, p->info->id} : seFeatureRef{seFeatureKind::Vertex, index});
}
// The selected points of the kind bits (SE_FEATURE_*), points, then nodes, then vertices.
std::vector<fpointrec*> feSelectedFeaturePoints(const coveragerec* coverage, int kinds);
