#include "map/edit/ClickEditing.h"

#include "base/Messages.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/MapSelections.h"
#include "map/edit/FeaturePointFeedback.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageSearch.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr const char* kPointExists = "Error: feature point already exists at that location.";

// The click as a world point at the coverage's default elevation; false when the view gives none.
bool clickedPoint(int x, int y, const coveragerec* coverage, IntPoint2d& screen, Point3d& world) {
  screen = {x, y};
  if (maSnapScreenPoint(screen, &world) != 0) return false;
  world.z = coverage->GetDefaultElevation();
  return true;
}

// True (with the message) when a feature point already lies at the world point.
bool pointExistsAt(const coveragerec* coverage, const Point3d& world) {
  fpointrec* nearest = nullptr;
  feFindNearestPoint3D(world.x, world.y, world.z, &nearest, coverage);
  if (!nearest || !fePointsCoincide3D(nearest->x, nearest->y, nearest->z, world.x, world.y, world.z)) return false;
  utMessage(MSG_INFO, kPointExists);
  return true;
}

// The picked arc and segment; the pick looks at the active coverage, so an arc of another one is none.
farcrec* pickArc(const IntPoint2d& screen, const coveragerec* coverage, int& segment) {
  farcrec* arc = nullptr;
  int found = 0;
  segment = sePickFeatureArcAt(screen.x, screen.y, &arc, &found);
  return found && arc && arc->owner == coverage ? arc : nullptr;
}

}  // namespace

fpointrec* feInsertVertexAtClick(int x, int y, farcrec** arc, coveragerec* coverage) {
  *arc = nullptr;
  if (!coverage) coverage = feGetActiveCoverage();
  IntPoint2d screen;
  Point3d world;
  if (!coverage || !clickedPoint(x, y, coverage, screen, world) || !coverage->nodes.head) return nullptr;
  if (pointExistsAt(coverage, world)) return nullptr;
  int segment = 0;
  farcrec* picked = pickArc(screen, coverage, segment);
  if (!picked) return nullptr;
  fpointrec* vertex = feInsertVertex(coverage, picked, segment, world.x, world.y, world.z, true);
  if (vertex) dpDrawFeaturePoint(vertex);
  *arc = picked;
  return vertex;
}

fpointrec* feCreateNodeAtClick(int x, int y, coveragerec* coverage, bool extend) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!extend) seClearSelectedFeaturePoints(false);
  IntPoint2d screen;
  Point3d world;
  if (!coverage || !clickedPoint(x, y, coverage, screen, world)) return nullptr;
  if (coverage->points.head && pointExistsAt(coverage, world)) return nullptr;
  int segment = 0;
  farcrec* arc = pickArc(screen, coverage, segment);
  fpointrec* result = nullptr;
  if (!arc) {
    feNewFeaturePoint(coverage, &result, 'p', &world);
  } else {
    fpointrec* nearest = nullptr;
    feFindNearestPoint3D(world.x, world.y, world.z, &nearest, coverage);
    fpointrec* vertex = feInsertVertex(coverage, arc, segment, world.x, world.y, world.z, true);
    result = vertex;
    // A vertex on the nearest point is that point: an existing one stays, a new one goes again.
    if (!vertex || (nearest && fePointsCoincide2D(vertex->x, vertex->y, nearest->x, nearest->y))) {
      if (vertex && vertex != nearest) feDeleteFeaturePoint(&coverage->nodes, vertex, 'v', arc);
      result = nearest;
    }
  }
  if (!result) return nullptr;
  if (result->type == 'v') feToggleNodeVertex(result, nullptr);
  dpDrawFeaturePoint(result);
  if (!feIsFeaturePointMarked(coverage, result)) seToggleFeaturePointSelection(result);
  drFlush();
  return result;
}
