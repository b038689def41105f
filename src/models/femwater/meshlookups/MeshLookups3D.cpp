/*
 * Collects nodes, faces and elements of the global 3D mesh that match a map feature in plan view.
 * Arc lookups share one tolerance: fmGetNodesAlongArc refreshes it on each call, while
 * fmGetFacesAlongArc and fmiNodeOnArc read whatever was last computed. Polygon lookups wrap the
 * polygon in FmPolygonLoops and test one point per item: a node, a face centroid or an element
 * centroid. The well lookup stands apart, using gmTolerance. Results are pointers into the mesh,
 * so they hold only while those records exist.
 */
#include "models/femwater/meshlookups/MeshLookups3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/FeatureShapes.h"

namespace {

constexpr double kMeshLookups3DNoExtent = 3.4028234663852886e38;
constexpr double kFloatEpsilon = 1.1920929e-7;

// A function-level static: 0.0 until the first compute, then shared by the later lookups.
double& nodeTolerance() {
  static double tolerance = 0.0;
  return tolerance;
}

// The arc's "Zones" value; -1 (every material) when it has none.
int arcZone(const farcrec* arc) {
  int zone = -1;
  if (const ECovAtts* atts = arc ? fcGetCoverageAtts(arc->owner) : nullptr)
    atts->GetIntValue(FK_ARC, arc->id, "Zones", zone);
  return zone;
}

// A node between two materials has elements of both, so it passes for either; one with no element
// uses passes for none.
bool usedByMaterial(const noderec* node, int material) {
  for (const elementlinkrec* use = node->elementUses; use; use = use->next)
    if (use->element && use->element->material == material) return true;
  return false;
}

// One face is enough: a node on the rim of a flat bottom passes through its vertical side face at
// 90 degrees, while one with only downward faces fails. A node without a boundary entry passes
// untested.
bool facesUpward(const noderec* node) {
  const auto* entry = static_cast<const bdnoderec*>(node->boundaryLink);
  if (!entry) return true;
  for (const bdfacelink* link = entry->faces; link; link = link->next)
    if (bdAngleBelow(bdFaceAngleFromUp(link->face->element, link->face->face), 91.0, false)) return true;
  return false;
}

// The margin grows with the coordinates: near 1000 it is about 2000 * 1.19e-7 = 0.00024. lessXY
// uses the same margin, so two values equal here are never less either way.
bool equalXY(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * kFloatEpsilon); }
bool lessXY(double a, double b) { return b - a > std::fabs((a + b) * kFloatEpsilon); }

bool onSegments(const FmArcPolyline& line, double x, double y) {
  double t = 0.0;
  return fmiPointOnArcPolyline(line, x, y, nodeTolerance(), t);
}

}  // namespace

void fmComputeNodeTolerance() {
  double xmin = kMeshLookups3DNoExtent, ymin = kMeshLookups3DNoExtent, xmax = -kMeshLookups3DNoExtent, ymax = -kMeshLookups3DNoExtent;
  for (const bdnoderec* b = me3DMesh().boundaryNodes; b; b = b->next) {
    if (!b->node) continue;
    xmin = std::min(xmin, b->node->x), xmax = std::max(xmax, b->node->x);
    ymin = std::min(ymin, b->node->y), ymax = std::max(ymax, b->node->y);
  }
  // A plan box of 3000 by 4000 has a diagonal of 5000 and gives a tolerance of 0.00005.
  nodeTolerance() = std::hypot(xmax - xmin, ymax - ymin) / 1e8;
}

double fmNodeTolerance() { return nodeTolerance(); }

bool fmiNodeOnArc(const farcrec* arc, bool zoneFilter, const noderec* node, double& fraction, const FmArcPolyline& line,
                  bool orientation) {
  if (zoneFilter) {
    const int zone = arcZone(arc);
    if (zone != -1 && !usedByMaterial(node, zone)) return false;
  }
  if (!fmiPointOnArcPolyline(line, node->x, node->y, nodeTolerance(), fraction)) return false;
  return !orientation || facesUpward(node);
}

void fmGetNodesAlongArc(const farcrec* arc, std::vector<bdnoderec*>& nodes, std::vector<double>& fractions,
                        bool zoneFilter, const std::vector<bdnoderec*>* candidates) {
  fractions.clear();
  // Must come before the loop, since both the extents check and the on-arc test read this
  // tolerance.
  fmComputeNodeTolerance();
  if (!arc) return;
  const FmArcPolyline line(arc);
  std::vector<bdnoderec*> all;
  if (!candidates) {
    for (bdnoderec* b = me3DMesh().boundaryNodes; b; b = b->next) all.push_back(b);
    candidates = &all;
  }
  std::map<int, double> fractionById;
  // Entries already in nodes keep their place: only those from here on are sorted, and
  // fractions[0] belongs to nodes[first].
  const std::size_t first = nodes.size();
  for (bdnoderec* b : *candidates) {
    if (!b || !b->node || line.OutsideExtents(b->node->x, b->node->y, nodeTolerance())) continue;
    double t = 0.0;
    if (!fmiNodeOnArc(arc, zoneFilter, b->node, t, line, true)) continue;
    nodes.push_back(b);
    // Sorting moves the entries, so the fractions are kept by node id and read back in sorted
    // order.
    fractionById[b->node->id] = t;
  }
  std::stable_sort(nodes.begin() + static_cast<std::ptrdiff_t>(first), nodes.end(),
                   [](const bdnoderec* a, const bdnoderec* b) {
                     // Two x values within the margin count as equal and y decides, so small noise
                     // in x does not upset the order along a north-south arc.
                     if (!equalXY(a->node->x, b->node->x)) return lessXY(a->node->x, b->node->x);
                     return !equalXY(a->node->y, b->node->y) && lessXY(a->node->y, b->node->y);
                   });
  for (std::size_t i = first; i < nodes.size(); ++i) fractions.push_back(fractionById[nodes[i]->node->id]);
}

void fmGetFacesAlongArc(const farcrec* arc, std::vector<bdfacerec*>& faces) {
  if (!arc) return;
  const FmArcPolyline line(arc);
  const int zone = arcZone(arc);
  for (bdfacerec* face = me3DMesh().boundaryFaces; face; face = face->next) {
    const Point3d c = mdGetFaceCentroid(face->element, face->face);
    if (c.x < line.min.x || c.x > line.max.x || c.y < line.min.y || c.y > line.max.y) continue;
    if (zone != -1 && face->element->material != zone) continue;
    if (onSegments(line, c.x, c.y)) faces.push_back(face);
  }
}

// Orientation is not tested here; the caller's candidates decide which faces can come out.
void fmGetTopFacesInPolygon(const fpolyrec* polygon, std::vector<bdfacerec*>& faces,
                            const std::vector<bdfacerec*>& candidates) {
  if (!polygon) return;
  const FmPolygonLoops loops(polygon);
  for (bdfacerec* face : candidates) {
    const Point3d c = mdGetFaceCentroid(face->element, face->face);
    if (loops.Contains(c.x, c.y, true)) faces.push_back(face);
  }
}

void fmGetNodesInPolygon(const fpolyrec* polygon, std::vector<bdnoderec*>& nodes,
                         const std::vector<bdnoderec*>& candidates) {
  if (!polygon) return;
  const FmPolygonLoops loops(polygon);
  for (bdnoderec* b : candidates)
    if (b && b->node && loops.Contains(b->node->x, b->node->y, false)) nodes.push_back(b);
}

void fmGetFaceNodes(const std::vector<bdfacerec*>& faces, std::vector<bdnoderec*>& nodes) {
  // The map drops corners shared by adjoining faces and gives the id order. Entries that nodes
  // already holds are not looked at, so they can be added again.
  std::map<int, bdnoderec*> byId;
  for (const bdfacerec* face : faces)
    for (int k = 0; k < elNumFaceNodes(face->element, face->face); ++k) {
      const noderec* n = elGetFaceNode(face->element, face->face, k);
      if (n && n->boundaryLink) byId[n->id] = static_cast<bdnoderec*>(n->boundaryLink);
    }
  for (const auto& [id, entry] : byId) nodes.push_back(entry);
}

bool fmGetWellScreenNodes(std::vector<noderec*>& nodes, std::vector<double>& shares, const fpointrec* well, double top,
                          double bottom, bool warn) {
  nodes.clear();
  shares.clear();
  if (!well) return false;
  for (noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get())
    if (std::fabs(n->x - well->x) <= gmTolerance && std::fabs(n->y - well->y) <= gmTolerance && bottom < n->z &&
        n->z < top)
      nodes.push_back(n);
  if (nodes.empty()) {
    if (warn) {
      char text[160];
      std::snprintf(text, sizeof text, "Warning: No 3D mesh nodes lie within the screened interval of well id = %d.",
                    well->info ? well->info->id : 0);
      utMessage(MSG_WARNING, text);
    }
    return false;
  }
  std::stable_sort(nodes.begin(), nodes.end(), [](const noderec* a, const noderec* b) { return a->z < b->z; });
  // Above zero here, because a node was found strictly between bottom and top.
  const double length = top - bottom;
  double below = bottom;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // With bottom 0, top 10 and nodes at z 2 and 6, the cut falls at 4 and the shares are 0.4 and
    // 0.6. The first piece starts at bottom and the last ends at top, so the shares add up to 1.
    // This needs the z order set above.
    const double above = i + 1 < nodes.size() ? (nodes[i]->z + nodes[i + 1]->z) / 2.0 : top;
    shares.push_back((above - below) / length);
    below = above;
  }
  return true;
}

void fmGet3DElementsInPolygon(const fpolyrec* polygon, std::vector<elementrec*>& elements, bool recompute,
                              unsigned char mask) {
  elements.clear();
  if (!polygon) return;
  const FmPolygonLoops loops(polygon);
  for (elementrec* e = me3DMesh().elements.head; e; e = e->next) {
    // One shared bit is enough, and a mask of 0 selects nothing.
    if (!(e->flags & mask)) continue;
    if (recompute) elComputeCentroid(e);
    if (loops.Test(e->centroid.x, e->centroid.y) == GM_INSIDE) elements.push_back(e);
  }
}
