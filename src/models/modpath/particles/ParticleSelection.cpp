// Picking particles near a click, selecting them by box, polygon or all at once, the summary of the
// selected pathlines, deleting the particles of a cell or node, and pathlines as map arcs. A newly
// selected particle has only its own highlight drawn (exclusive-or); no display list is rebuilt.
#include <cmath>
#include <limits>
#include <vector>

#include "base/geom/Lines.h"
#include "base/geom/Polygons.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionState.h"
#include "map/edit/ArcCreation.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modpath/particles/Particles.h"
#include "platform/MessageBoxes.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kPickPixels = 8.0;

// Tests a box first and the squared distance second, so the corners of the box count as hits: with
// tolerances of 2, an offset of 1.5 both ways passes and gives 4.5. The output d is set only when
// the box test passes. An equal distance is refused, so the earlier candidate wins a tie.
bool within(const Point3d& p, const Point3d& pick, double tolX, double tolY, double best, double& d) {
  if (std::fabs(p.x - pick.x) > tolX || std::fabs(p.y - pick.y) > tolY) return false;
  d = (p.x - pick.x) * (p.x - pick.x) + (p.y - pick.y) * (p.y - pick.y);
  return d < best;
}

// Selecting and unselecting must use the same direction, since the exclusive-or highlight
// disappears only when the same arrows are drawn again.
int highlightDirection(const EParticleSet& set) { return set.owner ? set.owner->GetDirection(-1) : set.direction; }

}  // namespace

// Looks at starting locations first and at pathlines only if no start improved on best, so within
// one set a start in reach wins over a closer pathline. The caller passes the same best from set
// to set, and a result other than -1 therefore means closer than everything found before.
int EParticleSet::FindNearestParticle(double& best, const Point3d& pick, double tolX, double tolY) const {
  const MfHeadsHeld heads;  // a MODFLOW particle's place asks its cell's head
  int found = -1;
  double d = 0.0;
  for (std::size_t i = 0; i < particles.size(); ++i)
    if (within(maWorldToViewCopy(particles[i].GetLocation(false), true), pick, tolX, tolY, best, d)) {
      best = d;
      found = static_cast<int>(i);
    }
  if (found >= 0) return found;
  for (std::size_t i = 0; i < particles.size(); ++i) {
    const EParticle& p = particles[i];
    const mpPathPoint* path = p.Path();
    // Paths with fewer than two points have no segment and are passed over.
    for (int k = 0; k + 1 < p.numPoints; ++k) {
      const Point3d a = maWorldToViewCopy({path[k].x, path[k].y, path[k].z}, true);
      const Point3d b = maWorldToViewCopy({path[k + 1].x, path[k + 1].y, path[k + 1].z}, true);
      const double dx = b.x - a.x, dy = b.y - a.y;
      Point3d nearest;
      gmClosestPointOnSegment2D(a, b, pick, dx, dy, dx * dx + dy * dy, nearest);
      if (within(nearest, pick, tolX, tolY, best, d)) {
        best = d;
        found = static_cast<int>(i);
      }
    }
  }
  return found;
}

bool EParticleSet::SelectParticle(int index) {
  // A particle that is already selected must not be drawn again, because a second exclusive-or
  // pass would erase its highlight while the flag stays set.
  if (!validParticle(index) || particles[index].IsSelected()) return false;
  EParticle& p = particles[index];
  p.flags |= kParticleSelected;
  const int dir = highlightDirection(*this);
  dpDrawHighlightOnWindow([&p, dir] { p.DrawHighlight(true, dir); });
  seSetSelectionChanged(1);
  return true;
}

bool EParticleSet::UnselectAll(bool redraw) {
  if (GetNumSelected() == 0) return false;
  // The highlights are drawn once more to remove them, and this comes before the flags are
  // cleared, while they still tell which particles are selected.
  if (redraw) dpDrawHighlightOnWindow([this] { DrawSelected(true); });
  for (EParticle& p : particles) p.flags &= static_cast<unsigned char>(~kParticleSelected);
  return true;
}

void EParticleSet::PathlinesToArcs(coveragerec* coverage) const {
  std::vector<Point3d> points;
  for (const EParticle& p : particles) {
    if (p.numPoints < 2) continue;
    points.clear();
    for (int k = 0; k < p.numPoints; ++k) points.push_back({p.Path()[k].x, p.Path()[k].y, p.Path()[k].z});
    feCreateArcFromPoints(coverage, points.data(), static_cast<int>(points.size()));
  }
}

std::pair<int, int> EParticles::FindNearest(int screenX, int screenY) {
  std::pair<int, int> result{-1, -1};
  if (GetNumParticles() == 0) return result;
  const Point3d pick{maScreenToViewX(screenX), maScreenToViewY(screenY), 0.0};
  // Turns the pixel reach into view units: at a scale of 4, 8 pixels become 2 units. The absolute
  // value keeps the tolerance positive if an axis has a negative scale.
  const double tolX = std::fabs(kPickPixels / maGetScaleX()), tolY = std::fabs(kPickPixels / maGetScaleY());
  double best = std::numeric_limits<double>::max();
  int index = 0;
  for (const EParticleSet& s : sets) {
    if (s.visible) {
      const int found = s.FindNearestParticle(best, pick, tolX, tolY);
      // No comparison with the earlier result is needed, as the set answers only with something
      // nearer than best.
      if (found >= 0) result = {index, found};
    }
    // Hidden sets are counted too, so the index returned remains valid for GetSet.
    ++index;
  }
  return result;
}

// Returns true whenever a particle is in reach, even if it was selected already and nothing
// changes.
bool EParticles::SelectNearest(int screenX, int screenY) {
  const auto [set, particle] = FindNearest(screenX, screenY);
  if (set < 0) return false;
  GetSet(set).SelectParticle(particle);
  return true;
}

// Adds to the selection the visible sets' particles whose starting location lies in the box; a
// pathline crossing it does not count. A box no larger than a click only beeps and returns false.
bool EParticles::SelectInRectangle(int screenX, int screenY) {
  ScreenRect rect;
  inDragRectangle(screenX, screenY, rect);
  if (inIsClickRectangle(rect)) {
    ouBeep();
    return false;
  }
  const MfHeadsHeld heads;
  for (EParticleSet& s : sets) {
    if (!s.visible) continue;
    for (std::size_t i = 0; i < s.particles.size(); ++i) {
      const IntPoint2d at = maWorldToScreenRounded(s.particles[i].GetLocation(false));
      if (rect.Contains(at.x, at.y)) s.SelectParticle(static_cast<int>(i));
    }
  }
  seSetSelectionChanged(1);
  drFlush();
  return true;
}

void EParticles::SelectInPolygon(const IntPoint2d* points, int count) {
  const MfHeadsHeld heads;
  for (EParticleSet& s : sets) {
    if (!s.visible) continue;
    for (std::size_t i = 0; i < s.particles.size(); ++i) {
      const IntPoint2d at = maWorldToScreenRounded(s.particles[i].GetLocation(false));
      if (gmIntPointInPolygonG(points, count, at.x, at.y) > 0) s.SelectParticle(static_cast<int>(i));
    }
  }
  seSetSelectionChanged(1);
  drFlush();
}

// Sets the flags directly, in hidden sets as well, and draws no highlights of its own. A caller
// that passes false for redraw has to see to the display itself.
void EParticles::SelectAll(bool redraw) {
  for (EParticleSet& s : sets)
    for (EParticle& p : s.particles) p.flags |= kParticleSelected;
  seSetSelectionChanged(1);
  if (redraw) drRequestRedraw(0);
}

void EParticles::UnselectAll(bool redraw) {
  bool any = false;
  // The call stands to the left of || on purpose: the other way round, the first set that reported
  // a change would keep the later sets from being unselected.
  for (EParticleSet& s : sets) any = s.UnselectAll(redraw) || any;
  seSetSelectionChanged(1);
  if (redraw && any) drFlush();
}

// Appends to the three vectors without clearing them. They grow together, so one index refers to
// the same particle in each.
void EParticles::GetSelectedPathInfo(std::vector<Point3d>& points, std::vector<double>& lengths,
                                     std::vector<double>& times) const {
  const MfHeadsHeld heads;
  for (const EParticleSet& s : sets)
    for (const EParticle& p : s.particles)
      if (p.IsSelected()) {
        points.push_back(p.GetLocation(false));
        lengths.push_back(p.GetPathLength());
        times.push_back(p.GetTrackingTime());
      }
}

// Works by selecting the matching particles and deleting the selection, so particles of the set
// that were selected beforehand go as well. DeleteSparingSelection can be wrapped around such a
// deletion to keep them.
void EParticles::DeleteParticlesInCell(int cell, int index) {
  EParticleSet* s = find(index);
  if (!s) return;
  for (std::size_t i = 0; i < s->particles.size(); ++i)
    if (s->particles[i].cell == cell) s->SelectParticle(static_cast<int>(i));
  s->DeleteSelected();
}

void EParticles::DeleteParticlesAroundNode(int node, int index) {
  EParticleSet* s = find(index);
  if (!s) return;
  for (std::size_t i = 0; i < s->particles.size(); ++i) {
    const EParticle& p = s->particles[i];
    // The node number alone is not enough; the particle must also carry the flag that marks it as
    // placed near a node.
    if (p.node == node && (p.flags & kParticleNearNode)) s->SelectParticle(static_cast<int>(i));
  }
  s->DeleteSelected();
}

// The predicate must name exactly the particles that the deletion removes, because the selection
// is restored by position. If A, C and D are spared and only A and D were selected, the list holds
// true, false, true; once B is deleted, indices 0 and 2 are selected again.
void EParticles::DeleteSparingSelection(int index, const std::function<bool(const EParticle&)>& doomed,
                                        const std::function<void()>& deletion) {
  EParticleSet* s = find(index);
  // With no such set there is no selection to protect, so the deletion simply runs.
  if (!s) return deletion();
  std::vector<bool> spared;  // the selection of the particles doomed does not name, in set order
  for (EParticle& p : s->particles) {
    if (doomed(p)) continue;
    spared.push_back(p.IsSelected());
    p.flags &= static_cast<unsigned char>(~kParticleSelected);
  }
  deletion();
  // Only the doomed particles went, so the spared ones are the rest of the set, in their order.
  for (std::size_t i = 0; i < spared.size() && i < s->particles.size(); ++i)
    if (spared[i]) s->particles[i].flags |= kParticleSelected;
}

int EParticles::PathlinesToArcs(coveragerec* coverage) {
  // Checked before a coverage is made, so that a container without pathlines does not leave an
  // empty one behind.
  if (!HasPathlines()) return 0;
  if (!coverage) {
    feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
    if (!coverage) return 0;
    coverage->SetName("Pathlines");
  }
  for (const EParticleSet& s : sets)
    if (s.HasPathlines()) s.PathlinesToArcs(coverage);
  drRequestRedraw(0);
  return 1;
}
