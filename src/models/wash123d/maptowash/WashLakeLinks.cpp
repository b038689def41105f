// CO5, CO6 and CO7: the overland nodes of the lakes and lake points, and the node pairs along the
// lakes' free edges.
#include <cmath>
#include <vector>

#include "base/geom/Tolerance.h"
#include "data/NodeList.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/femwater/meshlookups/FeatureShapes.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashLakes.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"

namespace {

// Appends the ids that no junction holds yet and marks them held.
void takeUnassigned(const std::vector<int>& ids, std::set<int>& assigned, std::vector<int>& entry) {
  // The insert succeeds only the first time an id is seen, so this also drops repeats within ids.
  // As the set outlives the call, the lake that comes first keeps a shared node.
  for (int id : ids)
    if (assigned.insert(id).second) entry.push_back(id);
}

// An arc is free when no river or gate structure meets either of its nodes.
bool isFreeArc(const farcrec* arc, const ECovAtts& atts) {
  // A missing node, or one without info, contributes no links and therefore cannot make the arc
  // unfree.
  for (const fpointrec* node : {arc->startNode, arc->endNode})
    for (const farcnodelink* link = node && node->info ? node->info->arcLinks : nullptr; link; link = link->next) {
      if (!link->arc) continue;
      const std::string type = fmiTextValue(atts, FK_ARC, link->arc->id, "Flow bc");
      if (type == "river" || fmiIsGateStructure(type)) return false;
    }
  return true;
}

// The arcs of the polygon: its outer loop, then each hole.
std::vector<const farcrec*> polygonArcs(const fpolyrec* polygon) {
  std::vector<const farcrec*> arcs;
  // A null outer loop is harmless in this list, because the side loop below then runs zero times.
  std::vector<const farcsiderec*> loops = {polygon->outside};
  for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next) loops.push_back(hole->sides);
  for (const farcsiderec* first : loops)
    for (const farcsiderec* side = first; side; side = side->next)
      if (side->arc) arcs.push_back(side->arc);
  return arcs;
}

}  // namespace

// Runs once per subdomain with the same assigned set and links, so results add up and a node given
// to a lake in one pass is not given again in a later one. No coverage or no attributes counts as
// success with nothing linked; only a null polygon returns false.
bool fmiWashLakeNodeLinks(const coveragerec* coverage, int meshKind, const NodePointLocator& grid,
                          std::set<int>& assigned, FmWashJunctionLinks& links,
                          const std::vector<bdnoderec*>* candidates) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return true;
  const FmWashLakes lakes = fmCollectLakes(coverage, *atts);
  std::vector<noderec*> junctionEnds;
  fmWashJunctionEndNodes(grid, junctionEnds);
  for (const auto& [number, polygon] : lakes.polygons) {
    if (!polygon) return false;
    std::vector<int> ids;
    fmGetMeshNodesInPolygon(candidates, meshKind, polygon, ids, 1);
    const FmPolygonLoops loops(polygon);
    // Adds junction ends for which the loop test gives exactly 0. One that the polygon search has
    // already found may then be in ids twice, which takeUnassigned removes.
    for (const noderec* end : junctionEnds)
      if (loops.Test(end->x, end->y) == 0) ids.push_back(end->id);
    // Indexing creates the lake's entry even when no node is taken, so a polygon lake without
    // nodes still appears in links. A lake point below gets an entry only with a node.
    takeUnassigned(ids, assigned, links[number]);
  }
  for (const auto& [number, place] : lakes.points) {
    const noderec* nearest = noFindNearestNode(grid, place.x, place.y, place.z);
    // The nearest node may lie far away, so it must match the place within the tolerance in x and
    // y. Elevation is not compared. When the nearest node is already held, the point is skipped
    // and no second nearest is tried.
    if (!nearest || assigned.count(nearest->id) || std::fabs(nearest->x - place.x) >= gmTolerance ||
        std::fabs(nearest->y - place.y) >= gmTolerance)
      continue;
    links[number].push_back(nearest->id);
    assigned.insert(nearest->id);
  }
  return true;
}

bool fmiWashLakeEdgeLinks(const coveragerec* coverage, const NodePointLocator& grid, std::set<int>& assignedArcs,
                          FmWashJunctionLinks& links) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return true;
  std::map<int, const fpolyrec*> polygons;
  std::map<int, std::vector<int>> pointNodes;
  fmWashCollectLakes(coverage, polygons, pointNodes);
  for (const auto& [number, polygon] : polygons) {
    // Created before the arcs are looked at, so a lake without free arcs keeps an empty entry.
    std::vector<int>& entry = links[number];
    if (!polygon) return false;
    for (const farcrec* arc : polygonArcs(polygon)) {
      // An arc shared by two lakes goes to the first that links it, and an arc linked in an
      // earlier subdomain is passed over in later ones.
      if (assignedArcs.count(arc->id) || !isFreeArc(arc, *atts)) continue;
      const std::vector<Point3d> points = feGetArcMpoints(arc);
      // Each segment gives two ids, so four points with all nodes found give three pairs, six ids,
      // with the inner nodes repeated. Writing i + 1 < size keeps an empty list from wrapping
      // below zero.
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const noderec* a = noFindNearestNode(grid, points[i].x, points[i].y, points[i].z);
        const noderec* b = noFindNearestNode(grid, points[i + 1].x, points[i + 1].y, points[i + 1].z);
        if (!a || !b) continue;
        // Marked only once a segment has found both nodes, so an arc that found none stays open
        // for the next subdomain.
        assignedArcs.insert(arc->id);
        entry.push_back(a->id);
        entry.push_back(b->id);
      }
    }
  }
  return true;
}
