/*
 * Turns a set of TINs into one solid by extruding each down to a shared flat base and running
 * differences over the extrusions. The command checks the selection, asks for a name, sorts the
 * TINs by mean height and then feeds them one by one to the extrusion. Each extrusion is a
 * temporary solid, deleted once its triangles have been combined, and only the last running
 * triangle list becomes the new solid. Extruding hides a TIN, so the command shows the TINs again
 * when no solid can be built.
 */
#include "app/solid/FillBetweenTins.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <utility>

#include "app/solid/TinExtrusion.h"
#include "app/tin/TinCommands.h"
#include "base/Messages.h"
#include "base/geom/Angles.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "edit/selection/TinSelections.h"
#include "geom/borehole/tinloops/TinBoundaryLoops.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/solid/setops/SetOperations.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/te/EarClipping.h"
#include "geom/tin/te/TeSwaps.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::function<bool(std::string&)> fillDialog;
constexpr int kWallType = 1, kHiddenVerticalType = 2;
// In radians, about half a degree either side of straight.
constexpr double kStraightTolerance = 0.0087;
constexpr double kBaseBelowLowest = 10.0;
constexpr int kDifference = 1;
// The extrusions face outward: the difference of two inward-facing bodies is empty.
constexpr bool kOutward = false;

double meanZ(const tinrec* tin) {
  double sum = 0.0;
  int count = 0;
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) sum += v->z, ++count;
  return count ? sum / count : 0.0;
}

// The plan angle at vertex b between the edges to a and to c is a straight line.
bool straightAt(const vertexrec* a, const vertexrec* b, const vertexrec* c) {
  // Both vectors point away from b, so a straight run gives pi. With z left at 0, a boundary that
  // climbs or falls can still count as straight.
  const double angle = gmAngleBetweenVectors({a->x - b->x, a->y - b->y, 0}, {c->x - b->x, c->y - b->y, 0});
  return std::fabs(angle - M_PI) < kStraightTolerance;
}

// The flat bottom over the base points (in the order given) by ear clipping and edge swaps.
void addBottom(trilistrec& list, std::vector<int> polygon) {
  int n = static_cast<int>(polygon.size());
  // A simple polygon of n points gives n - 2 triangles, so three indices per point are enough: 5
  // points need 9 of the 15 places.
  std::vector<int> boundary(polygon.size(), 1), corner(polygon.size()), triangles(3 * polygon.size());
  std::vector<int> freeCounts(polygon.size());
  std::vector<Point3d> cornerNormals(polygon.size());
  int count = 0;
  teTriangulatePolygon(list.points.data(), n, polygon.data(), count, triangles.data(), freeCounts.data(),
                       boundary.data(), corner.data(), cornerNormals.data());
  std::vector<int> adjacency(3 * static_cast<size_t>(count));
  teImproveTriangulation(count, triangles.data(), adjacency.data(), freeCounts.data(), list.points.data());
  for (int t = 0; t < count; ++t)
    spiAddTriangle(list, triangles[3 * static_cast<size_t>(t)], triangles[3 * static_cast<size_t>(t) + 1],
                triangles[3 * static_cast<size_t>(t) + 2], freeCounts[static_cast<size_t>(t)]);
}

void showTins(const std::vector<tinrec*>& tins) {
  for (tinrec* tin : tins) tnSetTinVisible(tin, true, true);
}

}  // namespace

void spSetFillBetweenTinDialog(std::function<bool(std::string&)> dialog) { fillDialog = std::move(dialog); }

std::vector<tinrec*> spiSortTinsByElevation(std::vector<tinrec*> tins) {
  std::stable_sort(tins.begin(), tins.end(), [](const tinrec* l, const tinrec* r) { return meanZ(l) < meanZ(r); });
  return tins;
}

solidrec* spiExtrudeTin(tinrec& tin, double base, bool reverse) {
  tinboundaryloops loops;
  // Only the first loop gets walls and a bottom. The command turns away TINs with a hole warning
  // before it comes here.
  if (bhGetTinBoundaryLoops(tin, loops) || loops.loops.empty()) return nullptr;
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  try {
    // The walk's loop: vertex k starts boundary edge k, which ends at vertex k - 1.
    std::vector<vertexrec*> walk = loops.loops.front();
    // Without its last entry the walk can wrap by modulo from vertex nb - 1 to vertex 0; a
    // repeated closing vertex would give a wall of no length.
    walk.pop_back();
    const int nb = static_cast<int>(walk.size());
    std::unordered_map<const vertexrec*, int> index;
    for (vertexrec* v = tin.vertices.head; v; v = v->next) {
      index[v] = static_cast<int>(list->points.size());
      list->points.push_back({v->x, v->y, v->z});
    }
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
      const int c0 = index.at(t->corner[0]), c1 = index.at(t->corner[1]), c2 = index.at(t->corner[2]);
      spiAddTriangle(*list, c0, reverse ? c2 : c1, reverse ? c1 : c2, 0);
    }
    // Base points: the first edge's end, then each edge's start; the last edge's start is that end.
    const int firstBase = static_cast<int>(list->points.size());
    auto ending = [&](int k) { return walk[static_cast<size_t>((k + nb - 1) % nb)]; };
    // With nb = 4 the base points lie under walk vertices 3, 0, 1, 2 in that order. So vertex 0
    // has firstBase + 1, and vertex 3 wraps round to firstBase + 0.
    auto basePoint = [&](int k) { return firstBase + (k + 1) % nb; };  // of walk vertex k
    list->points.push_back({ending(0)->x, ending(0)->y, base});
    for (int k = 0; k + 1 < nb; ++k) list->points.push_back({walk[static_cast<size_t>(k)]->x, walk[static_cast<size_t>(k)]->y, base});
    const size_t firstWall = list->triangles.size();
    for (int k = 0; k < nb; ++k) {
      // The wall of edge k has top corners tp and tm and base corners bp and bm. It always adds
      // exactly two triangles, so wall k's pair starts at firstWall + 2k, which the marking below
      // relies on.
      const int tp = index.at(walk[static_cast<size_t>(k)]), tm = index.at(ending(k));
      const int bp = basePoint(k), bm = basePoint((k + nb - 1) % nb);
      if (reverse) {
        spiAddTriangle(*list, tp, tm, bm, kWallType);
        spiAddTriangle(*list, bm, bp, tp, kWallType);
      } else {
        spiAddTriangle(*list, bp, bm, tm, kWallType);
        spiAddTriangle(*list, tm, tp, bp, kWallType);
      }
    }
    // Where the boundary runs straight on, the vertical edge between two walls is not drawn.
    for (int k = 0; k < nb; ++k) {
      const int previous = (k + nb - 1) % nb;
      if (!straightAt(walk[static_cast<size_t>(k)], ending(k), ending(previous))) continue;
      // The shared vertical edge stands at ending(k). It lies in the first triangle of wall k and
      // the second of the wall before, in either winding. For nb = 4 and k = 0 these are firstWall
      // + 0 and firstWall + 7.
      list->triangles[firstWall + 2 * static_cast<size_t>(k)].type = kHiddenVerticalType;
      list->triangles[firstWall + 2 * static_cast<size_t>(previous) + 1].type = kHiddenVerticalType;
    }
    std::vector<int> bottom(static_cast<size_t>(nb));
    for (int k = 0; k < nb; ++k) bottom[static_cast<size_t>(k)] = firstBase + k;
    // The bottom has to turn over together with the top and the walls, or the body would face two
    // ways.
    if (reverse) std::reverse(bottom.begin(), bottom.end());
    addBottom(*list, std::move(bottom));
  } catch (const std::bad_alloc&) {
    soFreeTriList(list);
    utOutOfMemory("spiExtrudeTin");
    return nullptr;
  }
  // Hidden only now that the triangle list is complete, so a TIN whose extrusion failed above
  // keeps its visibility.
  tnSetTinVisible(&tin, false, true);
  return spiAddTinSolid(tin, list);
}

void spFillBetweenTinsCommand() {
  const std::vector<tinrec*> chosen = tnGetTinsToActOn();
  if (chosen.size() < 2) {
    utMessage(MSG_WARNING, "You must first select two or more tins.");
    return;
  }
  for (tinrec* tin : chosen)
    if (const std::string warning = spTinHoleWarning(*tin); !warning.empty()) {
      utMessage(MSG_WARNING, warning);
      return;
    }
  mlSetDefaultMaterialId(chosen.front()->materialId);
  std::string name = "New Solid";
  if (!fillDialog || !fillDialog(name)) return;
  utWaitCursor(1);
  const std::vector<tinrec*> tins = spiSortTinsByElevation(chosen);
  double lowest = tins.front()->vertices.head ? tins.front()->vertices.head->z : 0.0;
  for (const tinrec* tin : tins)
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) lowest = std::min(lowest, v->z);
  // One base for all the TINs, below every vertex, so that each wall has height. With the lowest
  // vertex at 42 the base is 32 and the shortest wall edge is 10.
  const double base = lowest - kBaseBelowLowest;
  trilistrec* running = nullptr;
  solidrec* first = spiExtrudeTin(*tins.front(), base, kOutward);
  bool failed = first == nullptr;
  for (size_t k = 1; k < tins.size() && !failed; ++k) {
    solidrec* extrusion = spiExtrudeTin(*tins[k], base, kOutward);
    if (!extrusion) {
      failed = true;
      break;
    }
    // In the first round the list still belongs to the solid first and must not be freed here;
    // from then on it is the command's own running list. For TINs A, B, C, lowest first, the
    // rounds compute B - A and then C - (B - A).
    trilistrec* previous = running ? running : soGetSolidTriList(first);
    trilistrec* next = soInitTriList();
    if (next) sgPerformOperation(soGetSolidTriList(extrusion), previous, kDifference, next);
    if (running) soFreeTriList(running);
    running = next;
    soDeleteSolid(extrusion);
    failed = running == nullptr;
  }
  if (first) soDeleteSolid(first);
  if (failed || !running || running->numTriangles == 0) {
    // Nothing to show for the TINs hidden on the way: they come back.
    soFreeTriList(running);
    // All the sorted TINs are shown, including any the loop had not reached. After a success they
    // stay hidden behind the new solid.
    showTins(tins);
  } else {
    soComputeTriListExtents(running);
    if (solidrec* solid = soNewSolid(true, "", "", nullptr)) {
      soSetSolidName(solid, name);
      // From here the solid holds the list; it is freed below only when no solid could be made.
      soSetSolidTriList(solid, running);
      soUpdateSolidMeasures(solid);
      solid->material = mlGetDefaultMaterialId();
    } else {
      soFreeTriList(running);
    }
  }
  seClearSelectedTins(true);
  seClearSelectedSolids(false);
  setProjectModifiedFlags(0x1, 1);
  utWaitCursor(0);
  drRequestRedraw(0);
}
