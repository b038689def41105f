#include "map/edit/FeaturePointDragging.h"

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Tolerance.h"
#include "core/project/ProjectState.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/EditSupport.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CurrentObservations.h"
#include "map/conmod/SimulatorServices.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/TopologyLinks.h"
#include "plots/widget/PlotList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kAllPointKinds = SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES;
constexpr int kFeaturePointsMoved = 11;  // the plot change code of moved observation points

// Locations ordered with the plan and z tolerances: two within both count as one.
struct ToleranceLess {
  bool operator()(const Point3d& a, const Point3d& b) const {
    if (std::fabs(a.x - b.x) > gmTolerance) return a.x < b.x;
    if (std::fabs(a.y - b.y) > gmTolerance) return a.y < b.y;
    if (std::fabs(a.z - b.z) > gmToleranceZ) return a.z < b.z;
    return false;
  }
};

// Only the free points and nodes that stayed count: a vertex may land on another arc's vertex.
bool landsOnAnother(const coveragerec* coverage, const std::vector<fpointrec*>& moved) {
  const std::set<const fpointrec*> movedSet(moved.begin(), moved.end());
  std::set<Point3d, ToleranceLess> others;
  for (const fpointlist* list : {&coverage->points, &coverage->nodes})
    for (const fpointrec* p = list->head; p; p = p->next)
      if (p->info && !movedSet.count(p)) others.insert({p->x, p->y, p->z});
  for (const fpointrec* p : moved)
    if (others.count({p->x, p->y, p->z})) return true;
  return false;
}

void updatePolygons(farcrec* arc) {
  for (farcsiderec* side : {&arc->side1, &arc->side2})
    if (side->polygon && side->polygon->id > 0) feComputePolygonCentroid(side->polygon);
}

void place(fpointrec* p, const Point3d& at) { p->x = at.x, p->y = at.y, p->z = at.z; }

// The moved points of a coverage with observations whose measurement holds current computed values:
// their computed values follow them, and a MODFLOW or MODAEM solution is asked about before it no
// longer fits the map.
class MovedObservations {
 public:
  MovedObservations(const coveragerec* coverage, const std::vector<fpointrec*>& selected) : coverage_(coverage) {
    if (fcCountObservations(fcGetCoverageAtts(coverage)) == 0) return;
    observed_ = true;
    measurement_ = fcGetCurrentMeasurement(coverage);
    for (fpointrec* p : selected)
      if (p->type == 'p') points_.push_back(p);
  }
  void ReRead() const { fcReReadComputedValues(coverage_, measurement_, points_); }
  // The computed-against-observed plots show the points where they now are.
  void RefreshPlots() const {
    if (observed_) plNotifyChanged(kFeaturePointsMoved, nullptr);
  }
  bool Confirmed() const {
    const std::string& model = measurement_.model;
    if (measurement_.index < 0 || (model != "MODFLOW" && model != "MODAEM")) return true;
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Dragging points will invalidate the " + model + " computed information. Continue?",
                      &ok);
    return ok;
  }

 private:
  const coveragerec* coverage_;
  bool observed_ = false;
  CurrentMeasurement measurement_;
  std::vector<fpointrec*> points_;
};

}  // namespace

void feReshapeFeaturesAtPoints(coveragerec* coverage, const std::vector<fpointrec*>& moved) {
  for (fpointrec* p : moved) {
    if (p->type == 'p') continue;
    std::vector<farcrec*> arcs;
    if (p->info)
      feGetArcsAtNode(nullptr, arcs, p);
    else if (farcrec* arc = feFindArcOfVertex(coverage->arcs.head, p, false))
      arcs.push_back(arc);
    for (farcrec* arc : arcs) {
      feComputeArcLabelPoint(coverage, arc);
      updatePolygons(arc);
    }
  }
}

bool feSettleMovedFeaturePoints(coveragerec* coverage, const std::vector<fpointrec*>& moved,
                                const std::vector<Point3d>& saved) {
  if (!landsOnAnother(coverage, moved)) {
    feReshapeFeaturesAtPoints(coverage, moved);
    return true;
  }
  for (std::size_t k = 0; k < moved.size() && k < saved.size(); ++k) place(moved[k], saved[k]);
  utMessage(MSG_ERROR, "Vertex already exists at that location.");
  return false;
}

int ewDragFeaturePoints(int ctrl, const Point3d* point, int, int) {
  ewUpdateXYZFBar();
  coveragerec* coverage = feGetActiveCoverage();
  const std::vector<fpointrec*> selected = feSelectedFeaturePoints(coverage, kAllPointKinds);
  if (selected.empty()) return 1;
  const MovedObservations observations(coverage, selected);
  std::vector<Point3d> saved;
  for (const fpointrec* p : selected) saved.push_back({p->x, p->y, p->z});
  const auto restore = [&] {
    for (std::size_t k = 0; k < selected.size(); ++k) place(selected[k], saved[k]);
  };
  if (point) {
    for (fpointrec* p : selected)
      place(p, selected.size() == 1 ? *point : Point3d{p->x, p->y, point->z});
    observations.ReRead();
  } else {
    drRequestRedraw(0);
    // The first object goes under the cursor: in plan view or with Ctrl in the view plane, otherwise
    // up or down its vertical line. The others keep their places relative to it; sent to the same
    // spot, they would all lie on one another.
    const Point3d grab{selected.front()->x, selected.front()->y, selected.front()->z};
    edFollowMouse([&](int x, int y) {
      Point3d target;
      if (!edPlaceUnderCursor(x, y, grab, ctrl != 0, target)) return;
      for (std::size_t k = 0; k < selected.size(); ++k)
        place(selected[k], {saved[k].x + target.x - grab.x, saved[k].y + target.y - grab.y,
                            saved[k].z + target.z - grab.z});
      ewSetXYZFBarXYZ(target.x, target.y, target.z);
      observations.ReRead();
      drRequestRedraw(0);
    });
  }
  bool moved = false;
  for (std::size_t k = 0; k < selected.size(); ++k)
    moved |= selected[k]->x != saved[k].x || selected[k]->y != saved[k].y || selected[k]->z != saved[k].z;
  const bool declined = moved && !observations.Confirmed();
  if (declined) {
    restore();
    observations.ReRead();
  }
  const bool collision = !declined && !feSettleMovedFeaturePoints(coverage, selected, saved);
  // Back at their old places, the points take back the values found there, not the refused place's.
  if (collision) observations.ReRead();
  // A mouse drag is saved as a typed move is: the quit asks about it.
  if (moved && !declined && !collision) setProjectModifiedFlags(PM_DATA, 1);
  ewUpdateXYZFBar();
  drRequestRedraw(0);
  observations.RefreshPlots();
  return collision ? 1 : 0;
}

void feFinishFeaturePointDrag(const coveragerec* coverage, bool observationStep) {
  feSetMapDisplayDirty();
  if (!observationStep || !coverage || fcCountObservations(fcGetCoverageAtts(coverage)) == 0) return;
  ewUpdateXYZFBar();
  fcDeleteFlowObservationFiles();
}
