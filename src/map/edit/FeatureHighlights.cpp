/*
 * Draws the highlights of the active coverage's feature objects, in answer to calls from the
 * selection and display modules. feInstallFeatureHighlights hands over the callbacks: one for a
 * single object, one for many points at once and one for the whole selection at a redraw. The
 * first two receive kinds and ids, not records, so the records are looked up in the coverage that
 * is active at the time of the call; without one nothing is drawn. Arcs, groups and polygons are
 * drawn inside a dpHighlightScope, which has to be open before the line or fill is put out.
 */
#include "map/edit/FeatureHighlights.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/MapFeaturePicking.h"
#include "edit/selection/MapSelections.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/PolygonHoles.h"
#include "wingui/draw/Primitives3D.h"

namespace {

// Walks the list from its head, so the first record wins if an id occurs twice; null when none has
// it. Record is named by the caller because it can't be deduced from the list.
template <class Record, class List>
const Record* byId(const List& list, int id) {
  for (const Record* r = list.head; r; r = r->next)
    if (r->id == id) return r;
  return nullptr;
}

void drawArc(const farcrec* arc) {
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  // front() needs at least one point. An arc of a single point only moves the pen and draws no
  // line.
  if (points.empty()) return;
  drMoveTo3DPoint(points.front());
  for (std::size_t k = 1; k < points.size(); ++k) drLineTo3DXYZ(points[k].x, points[k].y, points[k].z);
}

// False (nothing set) while the arcs are not shown.
bool setArcHighlightLine() { return dpSetBackgroundHighlightLine(feMapDisplayOptions().arcs); }

void highlightArc(const farcrec* arc, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  if (setArcHighlightLine()) drawArc(arc);
}

// One scope and one line setting serve all arcs of the group; with arcs not shown, the group draws
// nothing either.
void highlightGroup(const farcgrouprec* group, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  if (!setArcHighlightLine()) return;
  for (const farcgrouplink* link = group->arcLinks; link; link = link->next) drawArc(link->arc);
}

void highlight(seFeatureKind kind, int id, bool xorFlag) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  switch (kind) {
    case seFeatureKind::Arc:
      if (const farcrec* arc = byId<farcrec>(coverage->arcs, id)) highlightArc(arc, xorFlag);
      return;
    case seFeatureKind::ArcGroup:
      if (const farcgrouprec* group = byId<farcgrouprec>(coverage->arcGroups, id)) highlightGroup(group, xorFlag);
      return;
    case seFeatureKind::Polygon:
      if (const fpolyrec* polygon = byId<fpolyrec>(coverage->polygons, id)) dpHighlightFeaturePolygon(polygon, xorFlag);
      return;
    default:
      // Points, nodes and vertices end here. A reference that no longer matches a record gives
      // null and draws nothing.
      if (const fpointrec* p = feFeaturePointOf(coverage, {kind, id})) dpHighlightPoint(p->x, p->y, p->z, xorFlag, MODULE_MAP);
  }
}

// Many points at once: one walk of the coverage finds them all.
void highlightPoints(const std::vector<seFeatureRef>& refs) {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  std::unordered_set<long long> wanted;
  // The kind fills the upper 32 bits and the id the lower: a kind of value 2 with id 7 gives 2 *
  // 4294967296 + 7 = 8589934599. The cast to unsigned keeps a negative id, such as the -1 of a
  // vertex not found, from spreading its sign bits over the kind.
  auto key = [](seFeatureRef ref) { return (static_cast<long long>(ref.kind) << 32) | static_cast<unsigned>(ref.id); };
  for (const seFeatureRef& ref : refs) wanted.insert(key(ref));
  // Entered once for the whole batch, which is why each point below is passed false.
  dpHighlightScope highlight(true);
  feForEachFeaturePointRef(coverage, [&](fpointrec* p, seFeatureRef ref) {
    if (wanted.count(key(ref))) dpHighlightPoint(p->x, p->y, p->z, false, MODULE_MAP);
  });
}

// What a redraw shows of the selection: every selected object of the active coverage.
void drawSelected() {
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  for (const fpointrec* p : feSelectedFeaturePoints(coverage, SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES))
    dpHighlightPoint(p->x, p->y, p->z, false, MODULE_MAP);
  // The arcs, groups and polygons are walked in list order and tested one by one, so ids selected
  // but absent from this coverage are passed over.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (seIsFeatureSelected(seFeatureKind::Arc, arc->id)) highlightArc(arc, false);
  for (const farcgrouprec* group = coverage->arcGroups.head; group; group = group->next)
    if (seIsFeatureSelected(seFeatureKind::ArcGroup, group->id)) highlightGroup(group, false);
  for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (seIsFeatureSelected(seFeatureKind::Polygon, p->id)) dpHighlightFeaturePolygon(p, false);
}

}  // namespace

void dpDrawFilledPolygon(const fpolyrec* polygon, bool) {
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return;
  drPolygonWithHoles3D(loops->outside, nullptr, &loops->inside, nullptr, 1, 0.0);
  feFreePolygonMpointArrays(loops);
}

void dpHighlightFeaturePolygon(const fpolyrec* polygon, bool xorFlag) {
  dpHighlightScope highlight(xorFlag);
  dpDrawFilledPolygon(polygon, xorFlag);
}

void feInstallFeatureHighlights() {
  // Passed as a function, so the size is read from the display options when asked for, not fixed
  // at installation.
  dpSetModulePointSize(MODULE_MAP, [] { return feMapDisplayOptions().points.size; });
  seSetFeatureHighlight(highlight);
  seSetFeaturePointsHighlight(highlightPoints);
  dpSetSelectionDrawing(dpSelectionKind::Coverage, drawSelected);
}
