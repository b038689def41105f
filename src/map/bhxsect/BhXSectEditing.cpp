/*
 * Works on one section record and its panel coverage: y stretching goes through
 * bxSetVerticalScale, and polygon building cleans the arcs, builds, then reads each polygon's
 * material from the roles and HGU IDs on its borehole arcs. A blank rebuild replaces the whole
 * coverage, so panel pointers held from before it are stale. Deletion and node toggling act on the
 * selected flags of the panel's points, arcs and polygons, and spare the boundary arcs and the
 * nodes on the borehole columns.
 */
#include "map/bhxsect/BhXSectEditing.h"

#include <algorithm>
#include <vector>

#include "base/Messages.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/edit/CoverageClean.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonBuilding.h"
#include "map/topology/PolygonLoops.h"

namespace {

constexpr double kMinimumZMagnification = 0.0001;

// The material of a polygon from its borehole arcs, or false when they do not give one.
bool polygonMaterial(const coveragerec* panel, const fpolyrec* polygon, int& material) {
  // Left arcs that agree count once, so nLeft stays 1 until one differs. Left arcs with 3 and 3
  // and a right arc with 3 give material 3; left arcs with 3 and 5 make nLeft 2 and the polygon
  // gets none.
  int nLeft = 0, nRight = 0, leftHgu = 0, rightHgu = 0;
  for (const farcrec* a = panel->arcs.head; a; a = a->next) {
    if (a->side1.polygon != polygon && a->side2.polygon != polygon) continue;
    if (arcRole(a) == BX_ARC_LEFT) {
      if (nLeft == 0)
        nLeft = 1, leftHgu = arcHgu(a);
      else if (arcHgu(a) != leftHgu)
        ++nLeft;
    } else if (arcRole(a) == BX_ARC_RIGHT && nRight == 0) {
      nRight = 1, rightHgu = arcHgu(a);
    }
  }
  // A polygon that touches one borehole only, as where a layer pinches out, takes that side's HGU.
  if (nLeft + nRight == 1) {
    material = nLeft ? leftHgu : rightHgu;
    return true;
  }
  if (nLeft == 1 && nRight == 1 && leftHgu == rightHgu) {
    material = leftHgu;
    return true;
  }
  return false;
}

void selectPolygonArcs(coveragerec* panel, const fpolyrec* polygon) {
  for (farcrec* a = panel->arcs.head; a; a = a->next)
    if (a->side1.polygon == polygon || a->side2.polygon == polygon) a->selected = 1;
}

}  // namespace

bool bxOnBoreholeColumn(const bhxsectrec& record, double x) {
  // The test against 0 holds for exactly 0 only, since the tolerance shrinks with the values; the
  // one against hScale allows for rounding from rescaling x.
  return bxRelEqual(x, 0.0, kBxE23) || bxRelEqual(x, record.hScale, kBxE23);
}

bxViewBox bxPanelExtents(const bhxsectrec& record) {
  // The first point seeds both limits, so a panel lying wholly above or below 0 is not stretched
  // to include 0. With hScale 100 and y from -20 to 30 the box is x -10 to 110, y -25 to 35.
  // Without points y0 equals y1, which bxFrameZMagnification answers with z unchanged.
  double low = 0.0, high = 0.0;
  bool any = false;
  bxForEachPanelPoint(record.panel, [&](fpointrec* p) {
    low = any ? std::min(low, p->y) : p->y;
    high = any ? std::max(high, p->y) : p->y;
    any = true;
  });
  const double d = high - low;
  return {-0.1 * record.hScale, low - 0.1 * d, 1.1 * record.hScale, high + 0.1 * d};
}

double bxFrameZMagnification(double z, const bxViewBox& e, int width, int height) {
  if (width <= 0 || e.y1 <= e.y0) return z;
  // With z 2, extents 120 wide and 60 high and a square canvas the result is 2 * 2 * 1 = 4, which
  // makes the panel's y range 120 too.
  return z * ((e.x1 - e.x0) / (e.y1 - e.y0)) * (static_cast<double>(height) / width);
}

bool bxSetZMagnification(bhxsectrec& record, double z) {
  // The limit also turns away zero and negative values, which would flatten or flip the panel's y.
  if (z < kMinimumZMagnification) return false;
  bxSetVerticalScale(record, z);
  return true;
}

bool bxBuildXSectPolygons(bhxsectrec& record, bool ask) {
  coveragerec* panel = record.panel;
  if (!panel) return false;
  // The list's head is the universal polygon, so a count of 1 means that nothing has been built;
  // the loop below skips the head for the same reason.
  if (panel->polygons.count > 1) {
    if (ask) {
      bool ok = false;
      utMessageOkCancel(MSG_WARNING, "There are polygons present. \n All currently defined polygons will be deleted.", &ok);
      if (!ok) return false;
    }
    feResetFeaturePolys(panel);
  }
  feCleanCoverage(true, 1e-8, true, true, 1000000.0, true, true, panel, 1e-6);
  feBuildPolygonsFromArcs(true, panel);
  for (fpolyrec* p = panel->polygons.head ? panel->polygons.head->next : nullptr; p; p = p->next) {
    int material = 0;
    if (polygonMaterial(panel, p, material)) {
      p->props.materialId = material;
      continue;
    }
    if (!ask) return true;
    // The arcs must be selected before the reset, because they are found by their pointers to this
    // polygon. The selection shows the user where the invalid polygon was.
    selectPolygonArcs(panel, p);
    utMessage(MSG_WARNING, "Invalid polygons present. All polygons built will be removed.");
    feResetFeaturePolys(panel);
    return false;
  }
  return true;
}

void bxRebuildBlankPanel(bhxsectrec& record) {
  // Asked before the deletion, while the old pointer can still be compared; the new panel then
  // takes over as active coverage.
  const bool wasActive = record.panel && record.panel == feGetActiveCoverage();
  if (record.panel) feDeleteCoverage(record.panel, nullptr);
  record.panel = nullptr;
  feNewFeatureCoverage(&record.panel, nullptr, false, nullptr);
  if (wasActive) feSetActiveCoverage(record.panel, false);
  record.facesValid = 0;
  bxBuildXSectGeometry(record);
  // Comes last because it stretches the x of points that bxBuildXSectGeometry has just made.
  bxSetPlanLengthScale(record);
}

void bxDeletePanelSelection(bhxsectrec& record) {
  coveragerec* panel = record.panel;
  if (!panel) return;
  bool points = false;
  bxForEachPanelPoint(panel, [&points](fpointrec* p) { points = points || p->selected; });
  if (points) feDeleteSelectedFeaturePoints(-1, panel);
  // Borehole, top and bottom arcs lose their selection first, so the deletion below cannot open
  // the panel's boundary.
  for (farcrec* a = panel->arcs.head; a; a = a->next)
    if (arcRole(a) != BX_ARC_NEW && arcRole(a) != BX_ARC_INTERIOR) a->selected = 0;
  feDeleteSelectedArcs(-1, panel);
  for (fpolyrec* p = panel->polygons.head; p;) {
    // The successor is read before the polygon may be deleted.
    fpolyrec* next = p->next;
    if (p->selected && p->id > 0) feDeleteFeaturePoly(panel, p);
    p = next;
  }
}

void bxToggleSelectedNodesVertices(bhxsectrec& record) {
  coveragerec* panel = record.panel;
  if (!panel) return;
  // The nodes list holds nodes and vertices alike, told apart by type. The selected ones are
  // collected first, so the walk does not depend on a list being changed by the toggling.
  std::vector<fpointrec*> selected;
  for (fpointrec* p = panel->nodes.head; p; p = p->next)
    if (p->selected) selected.push_back(p);
  for (fpointrec* p : selected) {
    p->selected = 0;
    const bool vertex = p->type == 'v';
    // A node on a borehole column stays a node and merely loses its selection; a vertex there may
    // still become a node.
    if (vertex || !bxOnBoreholeColumn(record, p->x)) feToggleNodeVertex(p, nullptr);
  }
}
