/*
 * Prepares what a horizon build works from: a boundary polygon, the boreholes within it, the
 * horizons they meet and a triangulation of their tops. Checking a coverage sets it as the
 * boundary, then collects the boreholes and refreshes the horizon ticks, each step reading what
 * the one before left in the state. Triangulate and GetBoreholePairs need only the collected
 * boreholes and the settings, so neighbour pairs can be had without a boundary. Vertices carry no
 * link to their borehole; the way back is by equal coordinates.
 */
#include "map/autobuild/AutoBuildState.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "core/view/ViewRecord.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/tin/Breaklines.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "map/bhxsect/BhXSect.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

// Climbs from the borehole's tree item through its parents, so the folder may lie at any depth
// above it. A null folder matches nothing.
bool inFolder(const boreholerec* hole, const ETreeItem* folder) {
  for (const ETreeItem* item = hole->treeItem; item; item = ptGetParentItem(item))
    if (item == folder) return true;
  return false;
}

vertexrec* vertexAt(const vertexlistrec& vertices, const Point3d& p) {
  for (vertexrec* v = vertices.head; v; v = v->next)
    if (v->x == p.x && v->y == p.y && v->z == p.z) return v;
  return nullptr;
}

boreholerec* boreholeAt(const std::vector<boreholerec*>& holes, const vertexrec* v) {
  for (boreholerec* hole : holes)
    if (hole->top.x == v->x && hole->top.y == v->y && hole->top.z == v->z) return hole;
  return nullptr;
}

bool chosen(const std::vector<boreholerec*>& holes, const boreholerec* hole) {
  for (const boreholerec* h : holes)
    if (h == hole) return true;
  return false;
}

// An outside edge seen at an obtuse angle from the opposite corner makes a sliver that would join
// boreholes far apart along the hull.
bool hasObtuseOutsideEdge(const tintrianglerec* t) {
  for (int i = 0; i < 3; ++i) {
    const vertexrec* a = t->corner[i];
    const vertexrec* b = t->corner[(i + 1) % 3];
    // An edge that another triangle shares, met there in the opposite direction, is not on the
    // outside.
    if (trTriangleWithEdge(b, a)) continue;
    const vertexrec* o = t->corner[(i + 2) % 3];
    // The dot product is negative for an angle above 90 degrees, seen in plan. From (0, 0) to
    // (-10, 1) and (10, 1) it is -100 + 1 = -99, so the triangle is a sliver; a right angle gives
    // 0 and stays.
    if ((a->x - o->x) * (b->x - o->x) + (a->y - o->y) * (b->y - o->y) < 0.0) return true;
  }
  return false;
}

// Null ends are accepted and dropped, so callers may pass on a failed borehole lookup unchecked.
void addPair(std::vector<EBoreholePair>& pairs, boreholerec* a, boreholerec* b) {
  if (!a || !b || a == b || !a->IsVertical() || !b->IsVertical()) return;
  for (const EBoreholePair& pair : pairs)
    if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a)) return;
  pairs.push_back({a, b});
}

// The one polygon with arcs, or null when there are none or several.
const fpolyrec* singlePolygon(const coveragerec& coverage) {
  const fpolyrec* found = nullptr;
  for (const fpolyrec* p = coverage.polygons.head; p; p = p->next) {
    if (!p->outside) continue;
    if (found) return nullptr;
    found = p;
  }
  return found;
}

// Empty for a null coverage and for one without exactly one polygon, which ComputeBoundaryExtents
// takes as a sign to change nothing.
std::vector<Point3d> boundaryRing(const coveragerec* coverage) {
  const fpolyrec* polygon = coverage ? singlePolygon(*coverage) : nullptr;
  return polygon ? feGetPolygonMpoints(polygon) : std::vector<Point3d>{};
}

}  // namespace

EAutoBuildSettings& fcGetAutoBuildSettings() {
  static EAutoBuildSettings settings;
  return settings;
}

// Snap spacings of 1 and 10 give 1 and 2, and 0.5 gives 0 because 0.699 is cut. At 0.01 the result
// is -1, which rounds to tens. The spacing must be above zero for the logarithm to be finite.
int fcSpacingDigits(double snapSpacing) { return static_cast<int>(std::trunc(std::log10(snapSpacing) + 1.0)); }

double fcDefaultVertexSpacing(double perimeter, int pointCount, double snapSpacing) {
  if (pointCount <= 0) return 0.0;
  const double scale = std::pow(10.0, fcSpacingDigits(snapSpacing));
  // A perimeter of 1000 with 7 points and a snap spacing of 1 gives 142.857, kept to one decimal
  // as 142.9.
  return std::round(perimeter / pointCount * scale) / scale;
}

EAutoBuildState::EAutoBuildState(const EAutoBuildSettings& settings) : settings(settings) {}

bool EAutoBuildState::FindBoundaryCoverage() {
  ETreeItem* root = ptGetMapRoot();
  if (!root) return false;
  bool noBoreholes = false;
  ETreeItem* named = ptFindItemByPath(root, settings.boundaryCoveragePath);
  if (named && named->GetKind() == TI_COVER && CheckBoundaryCoverage(named, false, noBoreholes)) return true;
  std::vector<ETreeItem*> coverages;
  ptFindItemsOfKind(root, TI_COVER, coverages);
  bool lackedBoreholes = false;
  for (ETreeItem* item : coverages) {
    bool lacked = false;
    // Candidates are checked without messages so that the user gets one reason at the end, not one
    // for each coverage tried.
    if (CheckBoundaryCoverage(item, false, lacked)) return true;
    lackedBoreholes = lackedBoreholes || lacked;
  }
  utMessage(MSG_ERROR, lackedBoreholes ? "No borehole with horizon ID other than 0 within the polygon."
                                       : "You must create a coverage with a single (boundary) polygon.");
  return false;
}

bool EAutoBuildState::CheckBoundaryCoverage(ETreeItem* item, bool showMessages, bool& noBoreholes) {
  noBoreholes = false;
  auto* coverageItem = item && item->GetKind() == TI_COVER ? dynamic_cast<ETreeItemCover*>(item) : nullptr;
  if (!coverageItem || !coverageItem->Coverage()) return false;
  if (!singlePolygon(*coverageItem->Coverage())) {
    if (showMessages) utMessage(MSG_WARNING, "there must be exactly one polygon in the boundary coverage.");
    boundaryItem = nullptr;
    boundaryCoverage = nullptr;
    return false;
  }
  // These are set before the boreholes are collected because CollectBoreholes filters by the
  // boundary coverage. They stay set when the check then fails for lack of boreholes or horizons,
  // so callers must go by the return value.
  boundaryItem = item;
  boundaryCoverage = coverageItem->Coverage();
  if (!CollectBoreholes()) {
    noBoreholes = true;
    return false;
  }
  if (RefreshHorizonSelection()) return true;
  if (showMessages)
    utMessage(MSG_WARNING, "No borehole with horizon ID other than 0 within the polygon.");
  else
    noBoreholes = true;
  return false;
}

bool EAutoBuildState::CollectBoreholes() {
  boreholes.clear();
  const std::vector<Point3d> ring = boundaryRing(boundaryCoverage);
  for (boreholerec* hole = bhGetBoreholeList(); hole; hole = hole->next) {
    if (settings.boreholeChoice == 1 && !inFolder(hole, boreholeFolder)) continue;
    // Only a negative result excludes the borehole, so one on the polygon's edge is taken. Without
    // a boundary coverage there is no such filter.
    if (boundaryCoverage &&
        bxPointInPolygon(ring.data(), static_cast<int>(ring.size()), hole->top.x, hole->top.y, gmTolerance) < 0)
      continue;
    boreholes.push_back(hole);
  }
  return !boreholes.empty();
}

void EAutoBuildState::ComputeBoundaryExtents() {
  const std::vector<Point3d> ring = boundaryRing(boundaryCoverage);
  if (ring.empty()) return;
  extentsMin = extentsMax = ring.front();
  double perimeter = 0.0, zSum = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point3d& p = ring[i];
    // The index wraps so that the closing side from the last point to the first counts in the
    // perimeter.
    const Point3d& q = ring[(i + 1) % ring.size()];
    // Only x and y are widened; the z of both corners stays that of the first ring point, and the
    // mean elevation is used for heights instead.
    extentsMin.x = std::min(extentsMin.x, p.x), extentsMin.y = std::min(extentsMin.y, p.y);
    extentsMax.x = std::max(extentsMax.x, p.x), extentsMax.y = std::max(extentsMax.y, p.y);
    perimeter += std::hypot(q.x - p.x, q.y - p.y);
    zSum += p.z;
  }
  const int n = static_cast<int>(ring.size());
  vertexSpacing = fcDefaultVertexSpacing(perimeter, n, maGetSnapSpacing2());
  meanElevation = zSum / n;
}

bool EAutoBuildState::RefreshHorizonSelection() {
  std::map<int, bool> selection;
  for (const boreholerec* hole : boreholes)
    for (const contactrec* c = hole->contacts; c; c = c->below) {
      if (c->horizonId == 0) continue;
      const auto before = settings.horizonSelection.find(c->horizonId);
      // Looks in the old map while filling a new one, so a repeated contact gives the same answer.
      // Old ticks of 3 off and 5 on, with contacts 3 and 7, become 3 off and 7 on.
      selection[c->horizonId] = before == settings.horizonSelection.end() || before->second;
    }
  settings.horizonSelection = std::move(selection);
  return !settings.horizonSelection.empty();
}

bool EAutoBuildState::Triangulate(vertexlistrec& vertices, trianglelistrec& triangles) const {
  for (const boreholerec* hole : boreholes) {
    vertexrec* v = nullptr;
    vrAddVertex(vertices, v, true);
    v->x = hole->top.x, v->y = hole->top.y, v->z = hole->top.z;
  }
  if (boreholes.size() >= 3) trTriangulateTinVertices(vertices, triangles);
  if (settings.useCrossSections)
    for (bool changed = true; changed && triangles.count > 0;) {
      changed = false;
      for (const bhxsectrec& section : bxGetXSectList()) {
        if (!chosen(boreholes, section.leftHole) || !chosen(boreholes, section.rightHole)) continue;
        vertexrec* a = vertexAt(vertices, section.leftHole->top);
        vertexrec* b = vertexAt(vertices, section.rightHole->top);
        bool forced = false;
        if (a && b && a != b) bkInsertEdgeBySwapping(vertices, a, b, forced);
        changed = changed || forced;
      }
    }
  if (settings.useCrossSections)
    for (bool changed = true; changed;) {
      changed = false;
      for (tintrianglerec* t = triangles.head; t;) {
        tintrianglerec* next = t->next;
        if (hasObtuseOutsideEdge(t)) {
          trDeleteTriangleAndUnlink(triangles, t);
          changed = true;
        }
        t = next;
      }
    }
  return triangles.count > 0;
}

void EAutoBuildState::GetBoreholePairs(std::vector<EBoreholePair>& pairs) const {
  pairs.clear();
  vertexlistrec vertices;
  trianglelistrec triangles;
  // The result is not needed: without triangles the loop adds nothing, and the existing sections
  // still give their pairs.
  Triangulate(vertices, triangles);
  for (const tintrianglerec* t = triangles.head; t; t = t->next) {
    boreholerec* hole[3];
    for (int i = 0; i < 3; ++i) hole[i] = boreholeAt(boreholes, t->corner[i]);
    addPair(pairs, hole[0], hole[1]);
    addPair(pairs, hole[1], hole[2]);
    addPair(pairs, hole[0], hole[2]);
  }
  for (const bhxsectrec& section : bxGetXSectList()) addPair(pairs, section.leftHole, section.rightHole);
  trFreeTriangleList(triangles);
}

// Uses settings of its own, so the ones kept between runs are untouched. No boundary coverage is
// set, so the folder alone picks the boreholes; a null folder gives no pairs.
void fcGetBoreholeNeighbourPairs(std::vector<EBoreholePair>& pairs, const ETreeItem* folder) {
  EAutoBuildSettings settings;
  settings.boreholeChoice = 1;
  settings.useCrossSections = 1;
  EAutoBuildState state(settings);
  state.boreholeFolder = folder;
  pairs.clear();
  if (folder && state.CollectBoreholes()) state.GetBoreholePairs(pairs);
}
