// The gate structures of the 1D mesh as entries of the 1D lists: each structure element matched to
// its arc by the arc's end places, with what each end links to (a 1D node, a lake point, a lake or
// the nearest overland node), its rule, flow and flow curve.
#include <array>
#include <map>
#include <vector>

#include "base/geom/Point3d.h"
#include "data/NodeBuckets.h"
#include "data/NodeList.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"

namespace {

enum { kRiverEnd = 1, kPlainEnd = 2, kJunctionEnd = 11, kLakePointJunction = 1, kLakeJunction = 2 };

bool samePlace(const Point3d& a, const Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Lookup tables for resolving structure ends. The lakes, lake points and overland locator must be
// filled before Link is called; the mesh is held by reference and must outlive this.
struct EndLinks {
  const E1DMeshWASH& mesh;
  std::map<int, const fpolyrec*> lakes;
  std::map<int, std::vector<int>> lakePointNodes;
  NodePointLocator overland;

  // The end's attribute picks the numbering searched, and the number returned belongs to that
  // numbering. 0 means no link, which cannot clash with a 1D node because those count from 1.
  int Link(const E1DMeshStruct::End& end) const {
    if (end.attribute == kRiverEnd) {
      for (std::size_t i = 0; i < mesh.points.size(); ++i)
        if (samePlace(mesh.points[i], end.at)) return static_cast<int>(i) + 1;
    } else if (end.attribute == kJunctionEnd && end.junctionType == kLakePointJunction) {
      // Lake point nodes are stored as 1-based numbers, so node 5 is points[4]; at() throws if a
      // number falls outside the mesh.
      for (const auto& [number, nodes] : lakePointNodes)
        for (int node : nodes)
          if (samePlace(mesh.points.at(static_cast<std::size_t>(node - 1)), end.at)) return number;
    } else if (end.attribute == kJunctionEnd && end.junctionType == kLakeJunction) {
      for (const auto& [number, polygon] : lakes) {
        // Each polygon gets its own cache, built before the test and released before the result is
        // used, so the early return leaves nothing held. Lakes are tried in rising number, so the
        // lowest wins where several match.
        fesinglepolycache cache;
        fePointInFeatPolyCached(cache, {}, polygon, kPipBuild);
        const int where = fePointInFeatPolyCached(cache, Point2d{end.at.x, end.at.y}, polygon, kPipTest);
        fePointInFeatPolyCached(cache, {}, polygon, kPipRelease);
        if (where == 0) return number;
      }
    } else if (end.attribute == kPlainEnd) {
      // Takes the nearest node with no distance check here, unlike the exact match required of
      // river ends.
      if (const noderec* node = noFindNearestNode(overland, end.at.x, end.at.y, end.at.z)) return node->id;
    }
    return 0;
  }
};

}  // namespace

void fmiWashMapGateStructures(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                              FmWashRiverNetwork&) {
  const E1DMeshWASH* mesh = ptGetWash1DMesh();
  if (!mesh || !coverage || mesh->structures.empty()) return;
  EndLinks links{*mesh, {}, {}, {}};
  fmWashCollectLakes(coverage, links.lakes, links.lakePointNodes);
  noBuildMeshPointLocator(&me2DMesh().nodes, links.overland);
  // The key is start x, y then end x, y, compared exactly. Direction matters: an arc from (0,0) to
  // (5,0) has key 0,0,5,0 and does not match 5,0,0,0. Where two arcs share a key, the first in the
  // coverage is kept.
  std::map<std::array<double, 4>, const farcrec*> byEnds;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (fmiIsGateStructure(fmiTextValue(atts, FK_ARC, arc->id, "Flow bc")) && arc->startNode && arc->endNode)
      byEnds.emplace(std::array{arc->startNode->x, arc->startNode->y, arc->endNode->x, arc->endNode->y}, arc);
  for (std::size_t i = 0; i < mesh->structures.size(); ++i) {
    const E1DMeshStruct& s = mesh->structures[i];
    const auto found =
        byEnds.find(std::array{s.headwater.at.x, s.headwater.at.y, s.tailwater.at.x, s.tailwater.at.y});
    // A structure arc reversed since the mesh was made matches no element.
    if (found == byEnds.end()) continue;
    const int arcId = found->second->id;
    EWs1DBcEntry entry;
    entry.value = fmiDoubleValue(atts, FK_ARC, arcId, "Structure Flow");
    entry.curveId = fmiSharedCurve(fmiIntValue(atts, FK_ARC, arcId, "Structure Flow TS"));
    // The structure's 1-based position in the mesh, counted over all structures, so unmatched ones
    // leave gaps rather than shifting later numbers.
    entry.int2 = static_cast<int>(i) + 1;
    entry.int3 = links.Link(s.headwater);
    entry.int4 = links.Link(s.tailwater);
    // The attributes go along with the links because a link of 3 could be a 1D node or an overland
    // node.
    entry.int7 = s.headwater.attribute;
    entry.int8 = s.tailwater.attribute;
    // A missing rule becomes 0, not the reader's usual -1.
    entry.int9 = fmiIntValue(atts, FK_ARC, arcId, "Structure Rule", 0);
    lists.Append(s.kind == 1 ? WS1D_MULTIPLE_GATES : WS1D_SINGLE_GATES, entry);
  }
}
