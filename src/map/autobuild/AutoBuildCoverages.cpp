// The build of the horizon coverages: Thiessen cells or traced pinch-outs inside the boundary polygon,
// one coverage per ticked horizon, with the polygons where the horizon is present.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "map/autobuild/AutoBuildState.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/commands/TinToCoverage.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/FeatureNotifications.h"
#include "map/coverages/CoverageCopy.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/ArcRedistribution.h"
#include "map/edit/CoverageClean.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/NodeVertexConversion.h"
#include "map/topology/PolygonBuilding.h"
#include "map/topology/PolygonLoops.h"

namespace {

bool hasHorizon(const boreholerec* hole, int horizon) {
  for (const contactrec* c = hole->contacts; c; c = c->below)
    if (c->horizonId == horizon) return true;
  return false;
}

// Takes the first polygon with an outer loop and passes over those whose outside is null.
// ClipToBoundary copes with a null result by clipping nothing.
const fpolyrec* boundaryPolygon(const coveragerec* coverage) {
  for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
    if (p->outside) return p;
  return nullptr;
}

// The exact comparison of doubles holds because Triangulate copies each borehole top into its
// vertex unchanged. Where two boreholes share a top, the earlier one in the list is returned.
boreholerec* boreholeAtVertex(const std::vector<boreholerec*>& holes, const vertexrec* v) {
  for (boreholerec* hole : holes)
    if (hole->top.x == v->x && hole->top.y == v->y && hole->top.z == v->z) return hole;
  return nullptr;
}

// The holes may be given in either order, so the two triangles that share an edge find the same
// section.
const bhxsectrec* sectionJoining(const boreholerec* a, const boreholerec* b) {
  for (const bhxsectrec& s : bxGetXSectList())
    if ((s.leftHole == a && s.rightHole == b) || (s.leftHole == b && s.rightHole == a)) return &s;
  return nullptr;
}

// A copy of the source under the model item, its attribute set moved to the item's model.
coveragerec* copyUnder(const coveragerec* source, ETreeItemConMod* item) {
  coveragerec* copy = feCopyCoverage(source, nullptr, true, item);
  if (!copy) return nullptr;
  if (ECovAtts* atts = fcGetCoverageAtts(copy)) atts->ChangeConceptualModel(item->GetModel(), nullptr);
  return copy;
}

// The selected flag is shared scratch state and feDeleteSelectedArcs works from it, so a mark left
// from earlier use would take arcs that were never meant to go.
void selectNoArc(coveragerec* coverage) {
  for (farcrec* a = coverage->arcs.head; a; a = a->next) a->SetSelected(0);
}

}  // namespace

void EAutoBuildState::ClipToBoundary(coveragerec* coverage) {
  feCleanCoverage(true, gmTolerance, true, true, 100.0 * gmTolerance, false, false, coverage, 1e-6);
  const fpolyrec* polygon = boundaryPolygon(boundaryCoverage);
  if (polygon) {
    fesinglepolycache cache;
    // The cache must be built before the first test and released after the last one, with the same
    // polygon throughout. Build and release pass an empty point because only the test call has one
    // to ask about.
    fePointInFeatPolyCached(cache, Point2d{}, polygon, kPipBuild);
    selectNoArc(coverage);
    for (farcrec* a = coverage->arcs.head; a; a = a->next) {
      auto out = [&](const fpointrec* n) {
        return fePointInFeatPolyCached(cache, {n->x, n->y}, polygon, kPipTest) < 0;
      };
      // Only the two end nodes are tested, not the vertices between them. One end outside is
      // enough to drop the arc, while a result of 0 or more keeps it.
      const bool outside = out(a->startNode) || out(a->endNode);
      a->SetSelected(outside ? 1 : 0);
    }
    fePointInFeatPolyCached(cache, Point2d{}, polygon, kPipRelease);
    feDeleteSelectedArcs(-1, coverage);
  }
  // Runs even when no boundary polygon was found, since the cleaning alone may have changed the
  // arcs that the polygons are made from.
  feBuildPolygonsFromArcs(true, coverage);
}

// Works triangle by triangle: an edge is crossed when just one of its two boreholes has the
// horizon. Going round three corners, that yes or no changes either never or twice, so a triangle
// gives no crossing or two. With yes, no, no the first and third edges are crossed and the arc
// joins them. The boundary box and mean elevation must be set beforehand.
bool EAutoBuildState::TracePinchOut(coveragerec* coverage, const trianglelistrec& triangles, int horizon) {
  bool made = false;
  auto addArc = [&](const Point3d& from, const Point3d& to) {
    const Point3d points[2] = {from, to};
    if (farcrec* arc = feCreateArcFromPoints(coverage, points, 2)) {
      fcOnArcCreated(coverage, arc);
      made = true;
    }
  };
  for (const tintrianglerec* t = triangles.head; t; t = t->next) {
    boreholerec* hole[3];
    for (int i = 0; i < 3; ++i) hole[i] = boreholeAtVertex(boreholes, t->corner[i]);
    if (!hole[0] || !hole[1] || !hole[2]) continue;
    std::vector<Point3d> crossings;
    for (int i = 0; i < 3; ++i) {
      boreholerec* a = hole[i];
      boreholerec* b = hole[(i + 1) % 3];
      if (hasHorizon(a, horizon) == hasHorizon(b, horizon)) continue;
      // Without a cross section the pinch-out is put halfway: boreholes at x 0 and 100 give 50. A
      // section may replace x and y below, but z stays the mean elevation.
      Point3d p{(a->top.x + b->top.x) / 2, (a->top.y + b->top.y) / 2, meanElevation};
      if (const bhxsectrec* section = sectionJoining(a, b)) {
        // The horizon line ends where it pinches out: its plan point farthest from the borehole with it.
        const boreholerec* with = hasHorizon(a, horizon) ? a : b;
        std::vector<Point3d> line;
        bxAddHorizonPoints(*section, horizon, line);
        // Starting below zero lets the first point win even when it lies at the borehole itself.
        // If the section has no points for this horizon, the midpoint stands.
        double farthest = -1.0;
        for (const Point3d& q : line) {
          const double d = std::hypot(q.x - with->top.x, q.y - with->top.y);
          if (d > farthest) farthest = d, p.x = q.x, p.y = q.y;
        }
      }
      crossings.push_back(p);
      const vertexrec* v1 = t->corner[i];
      const vertexrec* v2 = t->corner[(i + 1) % 3];
      // The neighbour runs along a shared edge the other way, hence the swapped vertices. It works
      // out the same crossing point on its own turn, so the arcs of the two triangles meet there
      // and no extension is needed.
      if (trTriangleWithEdge(v2, v1)) continue;
      // An outside edge: the pinch-out runs on, perpendicular to it, to the boundary rectangle.
      const double dx = v2->y - v1->y, dy = v1->x - v2->x;
      Point3d end = p;
      // The direction (dx, dy) is the edge turned to its right, which leads out of a triangle
      // whose corners run counter-clockwise. For an edge from (0, 0) to (10, 0) it is (0, -10), so
      // the lower side of the box is the target.
      const double sideX = dx > 0 ? extentsMax.x : extentsMin.x;
      const double sideY = dy > 0 ? extentsMax.y : extentsMin.y;
      if (dy == 0) {
        end.x = sideX;
      } else if (dx == 0) {
        end.y = sideY;
      } else {
        // Both factors tell how far to go to reach a side, and the smaller one meets the box
        // first. From (2, 3) along (4, 2) in a box up to (10, 5), tx is 2 and ty is 1, so the end
        // is (6, 5). The branches above keep a zero out of these divisions.
        const double tx = (sideX - p.x) / dx, ty = (sideY - p.y) / dy;
        const double s = std::min(tx, ty);
        end.x = p.x + s * dx, end.y = p.y + s * dy;
      }
      addArc(p, end);
    }
    if (crossings.size() == 2) addArc(crossings[0], crossings[1]);
  }
  ClipToBoundary(coverage);
  return made;
}

// The selected flag serves as a temporary mark: the arcs found in the polygons' inside loops get
// it, and the second loop reads and clears it, so no selection is left behind.
void EAutoBuildState::MarkOutsideBoundary(coveragerec* coverage) {
  selectNoArc(coverage);
  for (const fpolyrec* p = coverage->polygons.head; p; p = p->next)
    for (const finsidelooprec* loop = p->insideLoops; loop; loop = loop->next)
      for (const farcsiderec* side = loop->sides; side; side = side->next)
        if (side->arc) side->arc->SetSelected(1);
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  for (farcrec* a = coverage->arcs.head; a; a = a->next) {
    const int outside = a->selected ? 1 : 0;
    a->SetSelected(0);
    // Arcs of the outer boundary keep their vertices as they are. The spacing comes from
    // ComputeBoundaryExtents.
    if (!outside) feRedistributeArcVertices(a, std::nullopt, vertexSpacing, 1.0, false);
    if (atts) atts->SetIntValue(FK_ARC, a->id, "Outside Boundary", outside);
  }
}

// Polygons are marked by whether a contact of the horizon falls in them, arcs between two polygons
// with equal marks are removed, and the polygons without a contact are then deleted. Contacts are
// placed by their own x and y, not by the borehole top, which matters for a hole that is not
// vertical.
void EAutoBuildState::MergeHorizonPolygons(coveragerec* coverage, int horizon) {
  const std::vector<Point3d> ring = feGetPolygonMpoints(boundaryPolygon(boundaryCoverage));
  std::vector<Point3d> contacts;
  for (const boreholerec* hole : boreholes)
    for (const contactrec* c = hole->contacts; c; c = c->below)
      if (c->horizonId == horizon &&
          bxPointInPolygon(ring.data(), static_cast<int>(ring.size()), c->x, c->y, gmTolerance) == 1)
        contacts.push_back({c->x, c->y, c->z});
  auto mark = [&] {
    for (fpolyrec* p = coverage->polygons.head; p; p = p->next) {
      if (!p->outside) continue;
      const std::vector<Point3d> points = feGetPolygonMpoints(p);
      // Here selected means that the horizon is absent; the first contact found inside clears it.
      p->selected = 1;
      for (const Point3d& c : contacts)
        if (bxPointInPolygon(points.data(), static_cast<int>(points.size()), c.x, c.y, gmTolerance) == 1) {
          p->selected = 0;
          break;
        }
    }
  };
  mark();
  selectNoArc(coverage);
  for (farcrec* a = coverage->arcs.head; a; a = a->next) {
    const fpolyrec* left = a->side1.polygon;
    const fpolyrec* right = a->side2.polygon;
    // Two neighbours that both hold the horizon, or both lack it, lose the arc between them; with
    // one of each, the arc stays as the horizon's edge. An arc with a polygon on one side only is
    // kept.
    if (left && right && left != right && left->outside && right->outside && left->selected == right->selected)
      a->SetSelected(1);
  }
  feDeleteSelectedArcs(-1, coverage);
  feBuildPolygonsFromArcs(true, coverage);
  // The polygons have just been rebuilt from the remaining arcs, so the earlier marks can't be
  // relied on.
  mark();
  for (fpolyrec* p = coverage->polygons.head; p;) {
    fpolyrec* next = p->next;
    if (p->outside && p->selected) feDeleteFeaturePoly(coverage, p);
    p = next;
  }
  // The nodes are gathered first because toggling one may change the list being walked.
  std::vector<fpointrec*> nodes;
  for (fpointrec* n = coverage->nodes.head; n; n = n->next)
    if (n->type == 'n') nodes.push_back(n);
  for (fpointrec* n : nodes) feToggleNodeVertex(n, nullptr);
}

// Needs the boundary coverage, boreholes, horizon selection, extents and vertex spacing in place,
// as it computes none of them itself. Without a boundary coverage or a model it returns silently.
void EAutoBuildState::Build(ETreeItem* item) {
  auto* modelItem = dynamic_cast<ETreeItemConMod*>(item);
  if (!boundaryCoverage || !modelItem || !modelItem->GetModel()) return;
  std::vector<int> ticked;
  for (const auto& [horizon, on] : settings.horizonSelection)
    if (on) ticked.push_back(horizon);
  EWaitCursor wait;
  wait.Begin();
  vertexlistrec vertices;
  trianglelistrec triangles;
  if (!Triangulate(vertices, triangles)) {
    // Fewer than three boreholes, or all on one line, give no cells to divide the boundary by.
    trFreeTriangleList(triangles);
    utMessage(MSG_WARNING, "The chosen boreholes do not form a triangle: no horizon coverage was built.");
    return;
  }
  // The coverages an earlier run made for these horizons go only once the new ones stand.
  std::vector<ETreeItem*> items;
  // The search must come before any new coverage is made: the new ones carry the same horizon ids
  // under the same item and would otherwise be listed for deletion too.
  ptFindItemsOfKind(item, TI_COVER, items);
  std::vector<coveragerec*> replaced;
  for (ETreeItem* found : items) {
    coveragerec* c = static_cast<ETreeItemCover*>(found)->Coverage();
    const ECovAtts* atts = c ? fcGetCoverageAtts(c) : nullptr;
    if (atts && c != boundaryCoverage && std::count(ticked.begin(), ticked.end(), atts->m_horizonId))
      replaced.push_back(c);
  }
  coveragerec* work = nullptr;
  if (!settings.useCrossSections) {
    // The cells depend on the boreholes and not on the horizon, so they are built and clipped
    // once, then copied for each ticked horizon.
    work = feCopyCoverage(boundaryCoverage, nullptr, false, nullptr);
    if (work) {
      feBuildThiessenArcs(triangles, {extentsMin.x, extentsMin.y, meanElevation},
                          {extentsMax.x, extentsMax.y, meanElevation}, meanElevation, nullptr, work);
      ClipToBoundary(work);
    }
  }
  EProgress progress;
  progress.Begin("Building horizon coverages", 0.01, 0.0);
  for (size_t k = 0; k < ticked.size(); ++k) {
    const int horizon = ticked[k];
    coveragerec* coverage = nullptr;
    if (settings.useCrossSections) {
      coverage = copyUnder(boundaryCoverage, modelItem);
      if (coverage && !TracePinchOut(coverage, triangles, horizon)) {
        // No pinch-out means that no usable triangle edge separates a borehole with the horizon
        // from one without. The clipped copy is dropped for a fresh one of the boundary, which
        // MergeHorizonPolygons then keeps or empties according to the contacts.
        feDeleteCoverage(coverage, &feCoverageList);
        coverage = copyUnder(boundaryCoverage, modelItem);
      }
    } else if (work) {
      coverage = copyUnder(work, modelItem);
    }
    if (!coverage) continue;
    // The outer arcs are marked before the merge, while the polygons that lack the horizon are
    // still there.
    MarkOutsideBoundary(coverage);
    char name[64];
    std::snprintf(name, sizeof name, "horizon %d", horizon);
    coverage->SetName(name);
    // A later run recognises the coverage by this id, not by its name.
    if (ECovAtts* atts = fcGetCoverageAtts(coverage)) atts->m_horizonId = horizon;
    MergeHorizonPolygons(coverage, horizon);
    progress.Update(double(k + 1) / double(ticked.size()));
  }
  progress.End();
  for (coveragerec* c : replaced) feDeleteCoverage(c, &feCoverageList);
  if (work) feDeleteCoverage(work, nullptr);
  trFreeTriangleList(triangles);
}
