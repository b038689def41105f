/*
 * Answers questions that tie river features to the 1D mesh, working from scratch on each call and
 * keeping nothing between calls. Arc questions are settled by the "Flow bc" text of neighbouring
 * arcs, reached through a node's arc links or through the loops of the polygons beside the river.
 * Both lake functions take their lakes from the same collector, so they follow one numbering. The
 * mesh stores its points from 0, while callers get node numbers from 1. Without a mesh, coverage
 * or attributes the output lists stay as they were.
 */
#include "models/wash123d/maptowash/WashNetworkHelpers.h"

#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashLakes.h"

bool fmiIsGateStructure(const std::string& flowBc) {
  return flowBc == "single gate structure" || flowBc == "mutiple gate structure";
}

// The arc itself is not counted. In a plain chain of two rivers each sees one other and gets true;
// where three rivers meet, each sees two others and gets false.
bool fmWashArcEndJoinsOneRiver(const farcrec* arc, const ECovAtts& atts, bool atStart) {
  const fpointrec* node = arc ? (atStart ? arc->startNode : arc->endNode) : nullptr;
  if (!node || !node->info) return false;
  int rivers = 0, gates = 0;
  for (const farcnodelink* link = node->info->arcLinks; link; link = link->next) {
    if (!link->arc || link->arc == arc) continue;
    const std::string type = fmiTextValue(atts, FK_ARC, link->arc->id, "Flow bc");
    rivers += type == "river";
    gates += fmiIsGateStructure(type);
  }
  return rivers == 1 && gates == 0;
}

// Both slots are cleared first and filled separately, so after a false result one of them may
// still hold the bank of its side.
bool fmWashFindBankArcs(const farcrec* river, const ECovAtts& atts, const farcrec* banks[2]) {
  banks[0] = banks[1] = nullptr;
  if (!river) return false;
  const fpolyrec* sides[2] = {river->side1.polygon, river->side2.polygon};
  for (int s = 0; s < 2; ++s) {
    if (!sides[s]) continue;
    // The polygon's arcs in its loops' order: the outside loop's sides, then each hole's.
    std::vector<const farcsiderec*> loops = {sides[s]->outside};
    for (const finsidelooprec* hole = sides[s]->insideLoops; hole; hole = hole->next) loops.push_back(hole->sides);
    // A filled slot also stops the loops that follow, so a bank on the outside loop wins over one
    // on a hole.
    for (const farcsiderec* first : loops)
      for (const farcsiderec* side = first; side && !banks[s]; side = side->next)
        if (side->arc && fmiTextValue(atts, FK_ARC, side->arc->id, "Flow bc") == "river bank") banks[s] = side->arc;
  }
  return banks[0] && banks[1];
}

void fmWashLakeOutlines(const coveragerec* coverage, std::vector<std::vector<Point3d>>& outlines,
                        std::vector<Point3d>& points) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return;
  const FmWashLakes lakes = fmCollectLakes(coverage, *atts);
  for (const auto& [number, place] : lakes.points) points.push_back(place);
  for (const auto& [number, polygon] : lakes.polygons) {
    const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
    if (!loops) continue;
    // A lake with a hole takes two places in the list, so an outline's index is not its lake's
    // number.
    outlines.push_back(loops->outside);
    if (!loops->inside.empty()) outlines.push_back(loops->inside.front());
  }
}

void fmWashCollectLakes(const coveragerec* coverage, std::map<int, const fpolyrec*>& polygons,
                        std::map<int, std::vector<int>>& pointNodes) {
  const E1DMesh* mesh = ptGet1DMesh();
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!mesh || !atts) return;
  const FmWashLakes lakes = fmCollectLakes(coverage, *atts);
  polygons.insert(lakes.polygons.begin(), lakes.polygons.end());
  // Naming the key creates an empty list, so a lake point that no 1D node sits on still appears in
  // the result.
  for (const auto& [number, place] : lakes.points) pointNodes[number];
  for (std::size_t i = 0; i < mesh->points.size(); ++i)
    if (const int number = lakes.PointNumber(mesh->points[i])) pointNodes[number].push_back(static_cast<int>(i) + 1);
}

void fmWashJunctionEndNodes(const NodePointLocator& locator, std::vector<noderec*>& nodes) {
  const E1DMeshWASH* mesh = ptGetWash1DMesh();
  if (!mesh) return;
  for (const E1DMeshStruct& s : mesh->structures)
    for (const E1DMeshStruct::End* end : {&s.headwater, &s.tailwater}) {
      if (end->junctionType != 2) continue;
      // Nothing removes repeats: a node nearest to two ends is listed twice.
      if (noderec* nearest = noFindNearestNode(locator, end->at.x, end->at.y, end->at.z))
        nodes.push_back(nearest);
    }
}

int fmWash1DNodeNeighbour(int node) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return -1;
  // With a segment stored as (4, 5), node 5 gives 6 and node 6 gives 5. Where several segments
  // share the node, storage order decides.
  for (const E1DMesh::Segment& s : mesh->segments) {
    if (s.first + 1 == node) return s.second + 1;
    if (s.second + 1 == node) return s.first + 1;
  }
  return -1;
}
