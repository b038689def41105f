/*
 * Builds the triangle lists that draw a mesh by material zone: whole elements in 2D, and in 3D the
 * outer faces of the shown elements. The 3D build hands its results on through flags:
 * markDisplayFaces records the drawn faces in each element's boundaryFaces and marks their nodes
 * NODE_EXTERIOR, then fill3DZones turns these marks into points and triangles. The zones must
 * exist first, so both rebuilds start with meUpdateMaterialZones. File-level switches select
 * outlines and the texture zone, and a third tells bdRefresh3DMeshZoneNormals whether a 3D build
 * has happened since its last run.
 */
#include "geom/mesh/record/MeshBoundaryTrilists.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

bool materialOutlines = false;
bool textureZoneMode = false;
// Set by each completed 3D build and cleared by the refresh, so repeated refreshes cost nothing.
bool zoneNormalsStale = true;

constexpr double kFloatMax = 3.4028234663852886e+38;

bool shown(const elementrec* e) { return (e->flags & ELEMENT_SHOWN) != 0; }
bool active(const elementrec* e) { return (e->flags & ELEMENT_ACTIVE) != 0; }
Point3d at(const noderec* n) { return {n->x, n->y, n->z}; }

// Tables indexed by node id are sized from this result plus one. The list is scanned as well as
// the stored maximum, so each listed node's id fits.
int largestNodeId(const meshrec& mesh) {
  int largest = mesh.nodes.maxNodeId;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) largest = std::max(largest, n->id);
  return largest;
}

Point3d unitNormal(const Point3d& a, const Point3d& b, const Point3d& c) {
  const Point3d u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
  Point3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // A collapsed triangle gets a zero normal instead of a division by zero.
  return l > 0.0 ? Point3d{n.x / l, n.y / l, n.z / l} : Point3d{};
}

void widen(trilistrec& list, const Point3d& p) {
  list.min = {std::min(list.min.x, p.x), std::min(list.min.y, p.y), std::min(list.min.z, p.z)};
  list.max = {std::max(list.max.x, p.x), std::max(list.max.y, p.y), std::max(list.max.z, p.z)};
}

// Appends a triangle whose corner and face normals are its own flat normal.
void addFlatTriangle(trilistrec& list, int a, int b, int c, int type) {
  // Triangles and normals grow together here, so the new triangle's index is also its normal's
  // index. Both vectors must have equal length on entry.
  const int index = static_cast<int>(list.triangles.size());
  trianglerec t;
  elInitTriangle(&t, a, b, c, type);
  for (int& normal : t.cornerNormal) normal = index;
  t.faceNormal = index;
  list.triangles.push_back(t);
  list.normals.push_back(unitNormal(list.points[static_cast<std::size_t>(a)], list.points[static_cast<std::size_t>(b)],
                                    list.points[static_cast<std::size_t>(c)]));
}

// The face's corners as point indices: a triangle of type 0, or a quadrilateral as two triangles of
// type 1 split along the diagonal whose end values differ less.
void addFace(trilistrec& list, const int corners[4], int count) {
  if (count == 3) return addFlatTriangle(list, corners[0], corners[1], corners[2], 0);
  auto value = [&](int k) { return list.pointValues[static_cast<std::size_t>(corners[k])]; };
  const int a = corners[0], b = corners[1], c = corners[2], d = corners[3];
  // Corner values 1, 5, 2, 9 differ by 1 across the first diagonal and 4 across the second, so the
  // split joins corners 0 and 2. In either split the diagonal is the last edge of both triangles.
  // The list's pointValues must already cover the corners.
  if (std::fabs(value(0) - value(2)) < std::fabs(value(1) - value(3))) {
    addFlatTriangle(list, a, b, c, 1);
    addFlatTriangle(list, c, d, a, 1);
  } else {
    addFlatTriangle(list, b, c, d, 1);
    addFlatTriangle(list, d, a, b, 1);
  }
}

void finishCounts(trilistrec& list) {
  list.numTriangles = static_cast<int>(list.triangles.size());
  list.numPoints = static_cast<int>(list.points.size());
  list.numNormals = static_cast<int>(list.normals.size());
}

void smoothNormals(trilistrec& list) {
  // Reads the stored counts, so finishCounts must have run since the last triangle was added.
  if (list.numTriangles == 0) return;
  list.normals = soComputeTriListNormals(list.triangles, list.points, list.numTriangles, list.numPoints,
                                         list.numNormals, false);
}

// 2D ---------------------------------------------------------------------------------------------

bool inZone2D(const elementrec* e, int zone) {
  // An inactive element belongs to the inactive zone alone, whatever its material.
  return zone == kInactiveElementZone ? !active(e) : (active(e) && e->material == zone);
}

// Corners rotated so that the edges shared with same-material neighbours come last; the type is
// their count.
void outlinedTriangle(const elementrec* e, int rotated[3], int& type) {
  bool inner[3];
  type = 0;
  for (int k = 0; k < 3; ++k) {
    const elementrec* across = elGetEdgeNeighbor(e, k);
    inner[k] = across && across->material == e->material;
    type += inner[k] ? 1 : 0;
  }
  int start = 0;
  // With edge 1 shared, start becomes 2 and the corners run 2, 0, 1, which puts the edge from 1 to
  // 2 last.
  if (type == 1)
    start = (std::find(inner, inner + 3, true) - inner + 1) % 3;
  else if (type == 2)
    start = (std::find(inner, inner + 3, false) - inner + 2) % 3;  // the node opposite the outer edge
  for (int k = 0; k < 3; ++k) rotated[k] = (start + k) % 3;
}

trilistrec* build2DList(const meshrec& mesh, int zone) {
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  // Without an active scalar data set pointValues stays empty; with one it must gain an entry for
  // each point, centroids included.
  const bool values = const_cast<meshrec&>(mesh).nodes.scalarDataSets.GetActive(false) != nullptr;
  std::vector<int> pointOf(static_cast<std::size_t>(largestNodeId(mesh) + 1), -1);
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (!(n->flags & NODE_SHOWN) || n->id < 0) continue;
    bool used = false;
    // One element of the zone at the node is enough, even a hidden one, so the list can hold
    // points that no triangle uses.
    for (const elementlinkrec* use = n->elementUses; use && !used; use = use->next) used = inZone2D(use->element, zone);
    if (!used) continue;
    pointOf[static_cast<std::size_t>(n->id)] = static_cast<int>(list->points.size());
    list->points.push_back(at(n));
    if (values) list->pointValues.push_back(n->value);
  }
  auto point = [&](const noderec* n) { return pointOf[static_cast<std::size_t>(n->id)]; };
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    if (!shown(e) || !inZone2D(e, zone)) continue;
    const int n = e->numNodes;
    if (n == 3) {
      int rotated[3] = {0, 1, 2}, type = 0;
      if (materialOutlines) outlinedTriangle(e, rotated, type);
      trianglerec t;
      elInitTriangle(&t, point(e->nodes[static_cast<std::size_t>(rotated[0])]),
                     point(e->nodes[static_cast<std::size_t>(rotated[1])]),
                     point(e->nodes[static_cast<std::size_t>(rotated[2])]), type);
      list->triangles.push_back(t);
      continue;
    }
    // Elements other than triangles become a fan around their centroid, which is added as an extra
    // point. A quadrilateral gives four triangles, and corner values 1, 2, 3 and 6 give the centre
    // the value 3.
    const int centre = static_cast<int>(list->points.size());
    list->points.push_back(e->centroid);
    if (values) {
      double sum = 0.0;
      for (int k = 0; k < n; ++k) sum += e->nodes[static_cast<std::size_t>(k)]->value;
      list->pointValues.push_back(sum / n);
    }
    for (int k = 0; k < n; ++k) {
      trianglerec t;
      // The element's own edge comes first and the two edges to the centre follow, hence type 2.
      elInitTriangle(&t, point(e->nodes[static_cast<std::size_t>(k)]),
                     point(e->nodes[static_cast<std::size_t>((k + 1) % n)]), centre, 2);
      list->triangles.push_back(t);
    }
  }
  list->numTriangles = static_cast<int>(list->triangles.size());
  list->numPoints = static_cast<int>(list->points.size());
  soComputeTriListExtents(list);
  return list;
}

// 3D ---------------------------------------------------------------------------------------------

struct ZoneBuild {
  materialzone* zone = nullptr;
  std::vector<int> pointOf;  // by node id
  // Counted ahead of filling to reserve memory; a zone with either count at zero gets no point
  // table.
  int points = 0, triangles = 0;
};

materialzone* visibleZone(const meshrec& mesh, const elementrec* e) {
  materialzone* zone = mlFindMaterialzone(mesh.materialZones, e->material);
  // A missing zone and a hidden one both come back as null.
  return zone && zone->visible ? zone : nullptr;
}

// A face of a drawn element is drawn when nothing shown lies across it.
bool isDisplayFace(const meshrec& mesh, const elementrec* e, int f) {
  const elementrec* across = elGetAdjacentElement(e, f);
  if (!across || !shown(across)) return true;
  const materialzone* zone = mlFindMaterialzone(mesh.materialZones, across->material);
  // A shown neighbour in a hidden zone does not cover the face, so hiding a zone exposes the faces
  // behind it.
  return zone && !zone->visible;
}

int faceCorners(const elementrec* e, int f, noderec* corners[4]) {
  int count = 0;
  elGetFaceNodes(e, f, &corners[0], &corners[1], &corners[2], &corners[3], &count);
  return count;
}

void markDisplayFaces(meshrec& mesh, std::map<int, ZoneBuild>& zones, EProgress* progress, double span,
                      double start) {
  int done = 0;
  for (elementrec* e = mesh.elements.head; e; e = e->next, ++done) {
    // Cleared before the element can be skipped, otherwise a hidden element would keep old bits
    // and fill3DZones would still draw its faces.
    e->boundaryFaces = 0;
    if (!shown(e) || !visibleZone(mesh, e)) continue;
    ZoneBuild& zone = zones[e->material];
    for (int f = 0; f < elNumFaces(e); ++f) {
      // In texture mode the faces in faceMask already belong to the texture zone and must not be
      // drawn twice. The masks therefore have to be set before this runs.
      if ((textureZoneMode && (e->faceMask & (1u << f))) || !isDisplayFace(mesh, e, f)) continue;
      e->boundaryFaces |= static_cast<unsigned char>(1u << f);
      noderec* corners[4];
      const int count = faceCorners(e, f, corners);
      zone.triangles += count == 3 ? 1 : 2;
      for (int k = 0; k < count; ++k) corners[k]->flags |= NODE_EXTERIOR;
    }
    // Marking covers 7.5 to 80 percent of the span. With start 0 and span 1, half of the elements
    // done reports 0.4375.
    if (progress) progress->Update(start + span * (0.075 + 0.725 * done / std::max(mesh.elements.count, 1)));
  }
}

// Every exterior node is a point of each zone that has an element on it.
template <class Visit>
void forNodeZones(meshrec& mesh, std::map<int, ZoneBuild>& zones, Visit visit) {
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    if (!(n->flags & NODE_EXTERIOR)) continue;
    // A node where several materials meet is visited once for each of them, so each zone list
    // holds its own copy of the point.
    for (auto& [id, zone] : zones) {
      bool has = false;
      for (const elementlinkrec* use = n->elementUses; use && !has; use = use->next) has = use->element->material == id;
      if (has) visit(n, zone);
    }
  }
}

bool fill3DZones(meshrec& mesh, std::map<int, ZoneBuild>& zones, int mapSize) {
  try {
    forNodeZones(mesh, zones, [](noderec*, ZoneBuild& zone) { ++zone.points; });
    for (auto& [id, zone] : zones) {
      // The texture zone was filled separately. For it and for empty zones pointOf stays empty,
      // which the later passes take as the sign to skip.
      if (id == kTextureZone || zone.points == 0 || zone.triangles == 0) continue;
      trilistrec& list = *zone.zone->trilist;
      list.triangles.reserve(static_cast<std::size_t>(zone.triangles));
      list.normals.reserve(static_cast<std::size_t>(zone.triangles));
      list.points.reserve(static_cast<std::size_t>(zone.points));
      list.pointValues.reserve(static_cast<std::size_t>(zone.points));
      zone.pointOf.assign(static_cast<std::size_t>(mapSize), -1);
    }
    forNodeZones(mesh, zones, [](noderec* n, ZoneBuild& zone) {
      if (zone.pointOf.empty()) return;
      trilistrec& list = *zone.zone->trilist;
      // The index is taken before the point is appended, so it names the entry about to be added.
      zone.pointOf[static_cast<std::size_t>(n->id)] = static_cast<int>(list.points.size());
      list.points.push_back(at(n));
      list.pointValues.push_back(n->value);
      widen(list, at(n));
    });
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      if (!e->boundaryFaces) continue;
      ZoneBuild& zone = zones[e->material];
      if (zone.pointOf.empty()) continue;
      for (int f = 0; f < elNumFaces(e); ++f) {
        if (!(e->boundaryFaces & (1u << f))) continue;
        noderec* corners[4];
        const int count = faceCorners(e, f, corners);
        int points[4];
        // The corners of a drawn face were marked exterior and touch an element of this material,
        // so the pass above gave each an index.
        for (int k = 0; k < count; ++k) points[k] = zone.pointOf[static_cast<std::size_t>(corners[k]->id)];
        addFace(*zone.zone->trilist, points, count);
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (auto& [id, zone] : zones) {
    if (id == kTextureZone) continue;
    // The counts come first because the smoothing reads them; it then replaces the flat normals
    // that addFace stored.
    finishCounts(*zone.zone->trilist);
    smoothNormals(*zone.zone->trilist);
  }
  return true;
}

}  // namespace

// Only stores the choice; lists already built keep their look until the next build.
void bdSetMaterialOutlineOption(bool on) { materialOutlines = on; }
void bdSetTextureZoneMode(bool on) { textureZoneMode = on; }

void meUpdateMaterialZones(meshrec& mesh) {
  const bool is2D = mesh.moduleKind == 3;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    // Uses the same rule as inZone2D, so each 2D element finds its zone. In 3D the active flag
    // plays no part.
    const int id = is2D && !active(e) ? kInactiveElementZone : e->material;
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, id);
  }
}

trilistrec* bdiBuild2DMeshMaterialTrilist(const materialzone& zone) {
  try {
    return build2DList(me2DMesh(), zone.id);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bdiBuild2DMeshMaterialTrilist");
    return nullptr;
  }
}

void bdRebuild2DMeshMaterialTrilists() {
  meshrec& mesh = me2DMesh();
  meUpdateMaterialZones(mesh);
  for (materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get()) {
    soFreeTriList(zone->trilist);
    // The inactive zone's old list is freed like the others, but no new one is built for it here.
    if (zone->id != kInactiveElementZone) zone->trilist = bdiBuild2DMeshMaterialTrilist(*zone);
  }
}

void bdiBuild3DMeshZoneTrilist(materialzone& zone) {
  meshrec& mesh = me3DMesh();
  // The masks are cleared before any early return, since markDisplayFaces reads them in texture
  // mode even when no face is taken.
  for (elementrec* e = mesh.elements.head; e; e = e->next) e->faceMask = 0;
  for (bdnoderec* n = mesh.boundaryNodes; n; n = n->next) n->flags &= ~BD_MARK;
  int triangles = 0;
  for (bdfacerec* face = mesh.boundaryFaces; face; face = face->next) {
    face->flags &= ~BD_MARK;
    noderec* corners[4];
    const int count = faceCorners(face->element, face->face, corners);
    // Rounding can push the z of a unit normal slightly past 1, where acos has no result, hence
    // the clamp. A z of 0.5 gives 60 degrees and passes the 89.9 limit; a side face with z 0 gives
    // 90 and does not.
    const double angle = std::acos(std::clamp(unitNormal(at(corners[0]), at(corners[1]), at(corners[2])).z, -1.0, 1.0)) *
                         57.29577951308232;
    const bool vertical = std::fabs(angle - 180.0) <= 180.0 * 2.220446049250313e-16;
    if (!(vertical || angle < 89.9) || !shown(face->element)) continue;
    face->flags |= BD_MARK;
    // Bit n stands for face n of the element; this is the mask that keeps the face out of its
    // material zone.
    face->element->faceMask |= static_cast<unsigned char>(1u << face->face);
    triangles += count == 3 ? 1 : 2;
    for (int k = 0; k < count; ++k)
      if (auto* corner = static_cast<bdnoderec*>(corners[k]->boundaryLink)) corner->flags |= BD_MARK;
  }
  if (triangles == 0 || !zone.trilist) return;
  trilistrec& list = *zone.trilist;
  try {
    std::vector<int> pointOf(static_cast<std::size_t>(largestNodeId(mesh) + 1), -1);
    for (const bdnoderec* n = mesh.boundaryNodes; n; n = n->next) {
      // Each marked boundary node becomes one point, so neighbouring faces share their corners.
      if (!(n->flags & BD_MARK)) continue;
      pointOf[static_cast<std::size_t>(n->node->id)] = static_cast<int>(list.points.size());
      list.points.push_back(at(n->node));
      list.pointValues.push_back(n->node->value);
      widen(list, at(n->node));
    }
    if (list.points.empty()) return;
    for (const bdfacerec* face = mesh.boundaryFaces; face; face = face->next) {
      if (!(face->flags & BD_MARK)) continue;
      noderec* corners[4];
      const int count = faceCorners(face->element, face->face, corners);
      int points[4];
      for (int k = 0; k < count; ++k) points[k] = pointOf[static_cast<std::size_t>(corners[k]->id)];
      // A quadrilateral is split between corners 0 and 2 whatever its values, unlike in addFace.
      addFlatTriangle(list, points[0], points[1], points[2], count == 3 ? 0 : 1);
      if (count == 4) addFlatTriangle(list, points[2], points[3], points[0], 1);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bdBuildAllMeshboundaryTrilists");
    // The triangles go because they might refer to missing points; the counts below then describe
    // the emptied list.
    list.triangles.clear();
    list.normals.clear();
  }
  finishCounts(list);
}

void bdBuildAllMeshboundaryTrilists(double startFraction, double endFraction, const char* message) {
  meshrec& mesh = me3DMesh();
  meUpdateMaterialZones(mesh);
  // An end before the start gives a span of 0, so the progress never runs backwards.
  const double span = std::max(endFraction - startFraction, 0.0);
  EProgress progress;
  const bool showProgress = mesh.elements.count > 1000;
  if (showProgress)
    progress.Begin(message && *message ? message : "Updating Mesh Display...", 0.01, startFraction);
  // Created before the loop below so that it receives a list and a ZoneBuild entry like the other
  // zones.
  if (textureZoneMode) mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, kTextureZone);
  std::map<int, ZoneBuild> zones;
  for (materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get()) {
    soFreeTriList(zone->trilist);
    zone->trilist = soInitTriList();
    if (!zone->trilist) return;  // reported
    // Inverted extents make the first point set both minimum and maximum.
    zone->trilist->min = {kFloatMax, kFloatMax, kFloatMax};
    zone->trilist->max = {-kFloatMax, -kFloatMax, -kFloatMax};
    zones[zone->id].zone = zone;
  }
  if (textureZoneMode) bdiBuild3DMeshZoneTrilist(*mlFindMaterialzone(mesh.materialZones, kTextureZone));
  // markDisplayFaces only sets this flag, so marks of an earlier build must be removed first.
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) n->flags &= static_cast<unsigned char>(~NODE_EXTERIOR);
  markDisplayFaces(mesh, zones, showProgress ? &progress : nullptr, span, startFraction);
  if (!fill3DZones(mesh, zones, largestNodeId(mesh) + 1)) {
    utOutOfMemory("bdBuildAllMeshboundaryTrilists");
    return;
  }
  // Reached only when all lists were filled; the early returns leave both flags as they were.
  mesh.boundaryListsCurrent = true;
  zoneNormalsStale = true;
}

void bdRefresh3DMeshZoneNormals() {
  if (!zoneNormalsStale) return;
  for (materialzone* zone = me3DMesh().materialZones.get(); zone; zone = zone->next.get()) {
    trilistrec* list = zone->trilist;
    if (!list) continue;
    // A list without points keeps the extents it has.
    if (list->numPoints > 0) soComputeTriListExtents(list);
    // Drops the previous normals, including the flat ones the texture zone still carries after its
    // build, before smooth ones are computed.
    list->normals.clear();
    list->numNormals = 0;
    smoothNormals(*list);
  }
  zoneNormalsStale = false;
}
