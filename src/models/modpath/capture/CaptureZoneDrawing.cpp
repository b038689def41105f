#include "models/modpath/capture/CaptureZoneDrawing.h"

#include <utility>
#include <vector>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "map/edit/FeatureHighlights.h"
#include "map/features/FeatureRecords.h"
#include "models/modpath/capture/CaptureZones.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr int kPlanView = 2;

void drawArc(const farcrec* arc) {
  if (!arc->startNode || !arc->endNode) return;
  dpMoveTo(arc->startNode->x, arc->startNode->y, arc->startNode->z);
  for (const fvertexlink* v = arc->vertices; v; v = v->next) dpDrawTo(v->vertex->x, v->vertex->y, v->vertex->z);
  dpDrawTo(arc->endNode->x, arc->endNode->y, arc->endNode->z);
}

// The zone that the polygon's first arc carries.
void setZoneColor(const fpolyrec* polygon) {
  const farcrec* first = polygon->outside->arc;
  if (first) dpSetColor(gdParticleDisp.GetZoneCodeColor(first->props.beginLayer));
}

void drawPolygon(const fpolyrec* polygon) {
  const ptdisprec& opts = gdParticleDisp;
  const bool byZone = opts.delineationOption == kDelineateByZoneCode;
  if (opts.captureZoneFill.IsOn()) {
    dpSetDispAtt(opts.captureZoneFill);
    if (byZone && opts.polyFillColorOption == 1) setZoneColor(polygon);
    dpDrawFilledPolygon(polygon, false);
  }
  if (opts.captureZoneBoundary.IsOn()) {
    dpSetDispAtt(opts.captureZoneBoundary);
    if (byZone && opts.boundaryColorOption == 1) setZoneColor(polygon);
    for (const farcsiderec* side = polygon->outside; side; side = side->next) drawArc(side->arc);
  }
}

bool attributesOn() { return gdParticleDisp.captureZoneBoundary.IsOn() || gdParticleDisp.captureZoneFill.IsOn(); }

// Which sets were shown when the list was last made: a set hidden or shown since then (in the
// explorer or the sets dialog) needs the list drawn again, though not the zones built anew.
std::vector<bool> listedSetsShown;

std::vector<bool> setsShown() {
  std::vector<bool> shown;
  for (const EParticleSet& s : mpModflowParticles().sets) shown.push_back(s.visible);
  return shown;
}

void buildCaptureZoneList(unsigned char force) {
  ptdisprec& opts = gdParticleDisp;
  const bool changed = opts.captureZoneBoundary.IsDirty() || opts.captureZoneFill.IsDirty();
  std::vector<bool> shown = setsShown();
  dpListBuild b;
  b.name = "Modpath_CaptureZones";
  b.needsRebuild = changed || shown != listedSetsShown;
  b.optionOn = attributesOn();
  b.objectShown = mpModflowParticles().GetNumParticles() > 0 && ge3DGrid().exists() && ge3DGrid().visible;
  // The list holds the zones whatever the view, which only decides whether it is shown: a view change
  // does not rebuild it.
  b.shownExtra = maGetViewMode() == kPlanView;
  // Only the pass that follows a hand-over shows the list empty: taken even when the list is hidden
  // then, so that zones switched on or shown later are built anew.
  const bool handedOver = mpTakeCaptureZonesHandedOver();
  b.body = [changed, handedOver] {
    if (!handedOver && changed) mpBuildCaptureZones();
    mpDrawCaptureZones();
    return false;
  };
  b.markBuilt = [&opts, &shown] {
    opts.captureZoneBoundary.SetDirty(0);
    opts.captureZoneFill.SetDirty(0);
    listedSetsShown = std::move(shown);
  };
  dpBuildList(b, force);
}

}  // namespace

void mpDrawCaptureZones() {
  if (!attributesOn()) return;
  std::vector<const coveragerec*> coverages;
  for (const coveragerec* c = mpCaptureZoneCoverages().head; c; c = c->next) coverages.push_back(c);
  EParticles& particles = mpModflowParticles();
  for (auto it = coverages.rbegin(); it != coverages.rend(); ++it) {
    const int set = mpCaptureZoneSet(*it);
    if (set < 0 || set >= particles.GetNumSets() || !particles.IsSetVisible(set)) continue;
    for (const fpolyrec* polygon = (*it)->polygons.head; polygon; polygon = polygon->next)
      if (polygon->outside) drawPolygon(polygon);
  }
}

void mpInstallCaptureZoneDrawing() {
  static const bool added = [] {
    dpAddSceneStep(dpSceneStep::Modpath, buildCaptureZoneList);
    return true;
  }();
  (void)added;
}
