/*
 * Collects the clicked points of a new arc and passes them on to be joined with the features they
 * hit. A click is tried against existing feature points, then the drawing's own first point, then
 * the arcs of the coverage, and a hit on any of them after the first click ends the drawing.
 * Screen points in m_vertices and world points in worldPoints match index for index; when the view
 * changes, the screen points are worked out again from the world points. CreateArc runs the
 * tracking loop and hands over the world points with the features found at both ends.
 */
#include "map/edit/ArcBuilder.h"

#include <cmath>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/MapFeaturePicking.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/DrawnArcJoin.h"
#include "map/edit/FeatureFinding.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/NodeVertexConversion.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/TrackWindow.h"

namespace {

// The arc of the builder's coverage with a segment under the screen point, and that segment.
farcrec* arcAt(const IntPoint2d& screen, const coveragerec* coverage, int& segment) {
  farcrec* arc = nullptr;
  int found = 0;
  segment = sePickFeatureArcAt(screen.x, screen.y, &arc, &found);
  // An arc of another coverage counts as no hit. The segment is written all the same, so it has a
  // meaning only when the result is not null.
  return found && arc && arc->owner == coverage ? arc : nullptr;
}

}  // namespace

EArcBuilder::EArcBuilder(const IntPoint2d& mouse, coveragerec* coverage) : coverage(coverage) {
  // AddPoint reads both m_rubber and m_rubberWorld, so they are set and snapped before it runs.
  m_rubber = mouse;
  maSnapScreenPoint(m_rubber, &m_rubberWorld);
  AddPoint();
}

void EArcBuilder::AddPoint() {
  bool found = false;
  int closeCode = kPolyFinished;
  seFeaturePointQuery query{m_rubber.x, m_rubber.y, kFeatureModeAll};
  seFindFeaturePointAt(query);
  // The first click fills startFeature and a later one endFeature; a null pointer means that end
  // did not hit a feature point.
  if (fpointrec* feature = query.found ? query.record : nullptr) {
    (worldPoints.empty() ? startFeature : endFeature) = feature;
    m_rubberWorld = {feature->x, feature->y, feature->z};
    m_rubber = maWorldToScreenRounded(m_rubberWorld);
    found = true;
  }
  if (!found && !worldPoints.empty()) {
    // The distance is compared in view units, so the pixel tolerance is divided by the scale: 5
    // pixels at a scale of 2 allow 2.5 units. The absolute values make the sign of an axis scale
    // irrelevant.
    const double dx = maScreenToViewX(m_vertices.front().x) - maScreenToViewX(m_rubber.x);
    const double dy = maScreenToViewY(m_vertices.front().y) - maScreenToViewY(m_rubber.y);
    if (std::fabs(dx) <= std::fabs(snapTolerance / maGetScaleX()) &&
        std::fabs(dy) <= std::fabs(snapTolerance / maGetScaleY())) {
      m_rubberWorld = worldPoints.front();
      m_rubber = m_vertices.front();
      // Clicking the sole point again would give an arc without length, so it cancels; with two or
      // more points it closes the arc. The point is still appended below, so it is the code and
      // not the count that makes CreateArc return null.
      closeCode = worldPoints.size() == 1 ? kPolyCancelled : kPolyFinished;
      found = true;
    }
  }
  if (!found) {
    int segment = 0;
    if (farcrec* arc = arcAt(m_rubber, coverage, segment)) {
      // The point moves onto the segment and its screen twin is recomputed to agree. No feature is
      // noted for it; the join finds the arc again through the callback in CreateArc.
      m_rubberWorld = feiVertexOnSegment(arc, segment, m_rubberWorld.x, m_rubberWorld.y, m_rubberWorld.z, true,
                                         nullptr, nullptr);
      m_rubber = maWorldToScreenRounded(m_rubberWorld);
      found = true;
    }
  }
  // Only a point that hit nothing takes the default elevation; a snapped one keeps the z of what
  // it hit.
  if (!found && coverage) m_rubberWorld.z = coverage->GetDefaultElevation();
  m_vertices.push_back(m_rubber);
  worldPoints.push_back(m_rubberWorld);
  if (worldPoints.size() == 1) {
    drPoint3DXYZ(m_rubberWorld.x, m_rubberWorld.y, m_rubberWorld.z, 0);
    drFlush();
  }
  // The first point may snap without ending the drawing, since two points are needed.
  if (found && worldPoints.size() >= 2) Finish(closeCode);
}

void EArcBuilder::followView(const drTrackInput& message) {
  if (!m_window) return;
  // The window must handle the message first, because every mapping below uses the changed view.
  m_window->dispatchToWindow(message);
  int x = 0, y = 0;
  m_window->cursor(&x, &y);
  m_rubber = {x, y};
  maSnapScreenPoint(m_rubber, &m_rubberWorld);
  for (size_t i = 0; i < worldPoints.size(); ++i) m_vertices[i] = maWorldToScreenRounded(worldPoints[i]);
  Draw();
}

void EArcBuilder::OnMouseWheel(const drTrackInput& message) { followView(message); }

void EArcBuilder::OnMButtonDown(const drTrackInput& message) { followView(message); }

void EArcBuilder::RemoveLastPoint() {
  if (worldPoints.size() < 2) return;
  EPolyLineXor2D::RemoveLastPoint();
  // The world list shrinks with the screen list; followView indexes both by the same position.
  worldPoints.pop_back();
}

bool EArcBuilder::CheckEnds(coveragerec* target, int count, const fpointrec* start, const fpointrec* end) {
  return feCheckNewArcEnds(target, count, start, end);
}

farcrec* EArcBuilder::CreateArc() {
  if (Track() != kPolyFinished || worldPoints.size() < 2) return nullptr;
  // Closure is judged in whole pixels. A click on the first point copies its screen position
  // exactly, so it always passes this test.
  const bool closed = m_vertices.front().x == m_vertices.back().x && m_vertices.front().y == m_vertices.back().y;
  return feJoinDrawnArc(coverage, worldPoints, startFeature, endFeature, closed,
                        [this](const Point3d& at, int& segment) {
                          return arcAt(maWorldToScreenRounded(at), coverage, segment);
                        });
}
