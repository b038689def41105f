/*
 * Carries out one location query. aoApplyLocationQuery gathers the source shapes, merges them into
 * one geometry and, for each target, gets a relation and a refinement from aoLocationRelation; the
 * layer selects by the relation, and refine then drops features the refinement rejects. Rows in a
 * query are indexes into the vector that aoLocationLayers returns, so the vector that filled the
 * dialog's lists must also be the one passed with the query.
 */
#include "gis/map/SelectByLocation.h"

#include "gis/map/AttributeTables.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/Geometry.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapWindows.h"

namespace {

bool isLineKind(int kind) { return kind == kGeometryLine || kind == kGeometryPolyline; }

// Null both for a row outside the list and for a layer that is not a feature layer, so one test
// covers both at the call.
aoFeatureLayer* featureLayerAt(const std::vector<std::shared_ptr<aoLayer>>& layers, int row) {
  if (row < 0 || row >= static_cast<int>(layers.size())) return nullptr;
  return aoAsFeatureLayer(layers[static_cast<std::size_t>(row)].get());
}

bool passes(aoLocationRefinement refinement, const aoGeometry& shape, const std::vector<aoGeometry>& parts,
            const aoGeometry& bag) {
  switch (refinement) {
    case aoLocationRefinement::Completely:
      for (const aoGeometry& part : parts)
        if (!shape.Overlaps(part) && !shape.Touches(part)) return true;
      return false;
    case aoLocationRefinement::Centre: {
      // A shape that yields no centroid fails. A centroid on the edge of the bag passes, because a
      // point on the boundary is not disjoint from it.
      const aoGeometry centre = shape.AreaCentroid();
      return !centre.Empty() && !bag.Disjoint(centre);
    }
    case aoLocationRefinement::Identical:
      for (const aoGeometry& part : parts)
        if (shape.Equals(part)) return true;
      return false;
    case aoLocationRefinement::None: return true;
  }
  return true;
}

// Keeps, of the target's selection, the features whose shapes pass the refinement.
void refine(aoFeatureLayer& target, aoLocationRefinement refinement, const std::vector<aoGeometry>& parts,
            const aoGeometry& bag) {
  std::set<long long> kept;
  // Copied before the clear, because these ids still limit which geometries are read below.
  const std::set<long long> selected = target.GetSelection();
  target.ClearSelection();
  target.GetFeatureClass()->ReadGeometries(
      [&](long long id, aoGeometry& shape) {
        if (!shape.Empty() && passes(refinement, shape, parts, bag)) kept.insert(id);
      },
      &selected);
  // When no shape passes, the set is empty and the target ends with nothing selected.
  target.SetSelection(std::move(kept));
}

}  // namespace

// The relation reads from source to target, the reverse of the choice's wording: a target
// containing the source is found by asking for a source within it, so kLocationContain gives
// kSpatialWithin. The refinement is overwritten on each call, so the caller need not initialise
// it.
int aoLocationRelation(int choice, int sourceKind, int targetKind, aoLocationRefinement& refinement) {
  refinement = aoLocationRefinement::None;
  switch (choice) {
    case kLocationCompletelyContain: refinement = aoLocationRefinement::Completely; return kSpatialWithin;
    case kLocationCompletelyWithin: refinement = aoLocationRefinement::Completely; return kSpatialContains;
    case kLocationCentreIn: refinement = aoLocationRefinement::Centre; return kSpatialIntersects;
    case kLocationShareSegment:
      // Two line layers of the same kind share a segment where they overlap; other pairs, such as
      // polygon with polyline, are tested for touching.
      return sourceKind == targetKind && isLineKind(sourceKind) ? kSpatialOverlaps : kSpatialTouches;
    case kLocationTouchBoundary: return kSpatialTouches;
    case kLocationIdentical: refinement = aoLocationRefinement::Identical; return kSpatialIntersects;
    case kLocationCrossedByOutline:
      return sourceKind == kGeometryPolygon && targetKind == kGeometryPolygon ? kSpatialOverlaps : kSpatialCrosses;
    case kLocationContain: return kSpatialWithin;
    case kLocationContainedBy: return kSpatialContains;
    // kLocationIntersect and kLocationWithinDistance both end here: a distance enters through the
    // buffered source geometry, not through the relation.
    default: return kSpatialIntersects;
  }
}

std::vector<std::shared_ptr<aoLayer>> aoLocationLayers(const aoMap& map) {
  std::vector<std::shared_ptr<aoLayer>> layers;
  for (int i = 0; i < map.GetLayerCount(); ++i)
    if (aoAsFeatureLayer(map.GetLayer(i).get())) layers.push_back(map.GetLayer(i));
  return layers;
}

HRESULT aoApplyLocationQuery(const std::vector<std::shared_ptr<aoLayer>>& layers, const aoLocationQuery& query) {
  aoFeatureLayer* source = featureLayerAt(layers, query.source);
  if (!source || !source->GetFeatureClass()) return E_FAIL;
  const std::set<long long> selected = source->GetSelection();
  std::vector<aoGeometry> parts;
  source->GetFeatureClass()->ReadGeometries(
      [&parts](long long, aoGeometry& shape) {
        if (!shape.Empty()) parts.push_back(std::move(shape));
      },
      query.useSelected ? &selected : nullptr);
  // The target is queried once with the union, but refine also needs the single parts: two
  // adjacent squares merge into a rectangle that equals neither of them, so Identical has to
  // compare shape by shape.
  const aoGeometry bag = aoGeometry::Union(parts);
  const aoGeometry buffered = query.buffer ? bag.Buffer(query.distance) : aoGeometry();
  for (int row : query.targets) {
    aoFeatureLayer* target = featureLayerAt(layers, row);
    if (!target) continue;
    aoLocationRefinement refinement;
    const int relation =
        aoLocationRelation(query.relationChoice, source->GetGeometryKind(), target->GetGeometryKind(), refinement);
    const HRESULT selectedNow = target->SelectByGeometry(query.buffer ? buffered : bag, relation, query.method);
    // Targets handled before the failing one have had their selection changed by then.
    if (aoFailed(selectedNow)) return selectedNow;
    if (refinement != aoLocationRefinement::None) refine(*target, refinement, parts, bag);
  }
  if (aoMap* map = aoGetGisMap()) map->View().Refresh(kPhaseSelection);
  aoRedrawNow();
  aoRefreshAttributeTables();
  return S_OK;
}

HRESULT aoSelectByLocation() {
  aoMap* map = aoGetGisMap();
  if (!map) return S_OK;
  if (aoGetMapWindows().selectByLocation) aoGetMapWindows().selectByLocation(*map);
  return S_OK;
}
