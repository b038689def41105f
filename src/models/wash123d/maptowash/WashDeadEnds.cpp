// River dead ends: the 1D node at a "dead end" end of a river arc is paired with the overland node
// at the far end of the arc that leaves the dead end away from the river and its banks (CO8, CO9).
#include <cmath>
#include <vector>

#include "base/geom/Tolerance.h"
#include "data/NodeList.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"

namespace {

const fpointrec* endNode(const farcrec* arc, int end) { return end == 0 ? arc->startNode : arc->endNode; }

// Plan test only: z is ignored, so a node at another elevation still matches.
bool atPlace(const noderec& n, const fpointrec& at) {
  return std::fabs(n.x - at.x) <= gmTolerance && std::fabs(n.y - at.y) <= gmTolerance;
}

}  // namespace

// Works in two stages: first the feature point at the far end of a connecting arc is chosen from
// the map, then the mesh node at that point is looked up among the nodes along that arc. Failure
// at either stage gives -1.
int fmWashDeadEndOverlandNode(int end, const ECovAtts& atts, const farcrec* arc, int meshKind,
                              const std::vector<bdnoderec*>* candidates) {
  const farcrec* banks[2] = {nullptr, nullptr};
  // Both banks are dereferenced below, so the search cannot go on without them.
  if (!arc || !fmWashFindBankArcs(arc, atts, banks)) return -1;
  const fpointrec* deadEnd = endNode(arc, end);
  if (!deadEnd || !deadEnd->info) return -1;
  // The banks are read at the same end index as the river arc. Points are compared by address, not
  // by coordinates.
  const fpointrec* excluded[3] = {deadEnd, endNode(banks[0], end), endNode(banks[1], end)};
  auto isExcluded = [&](const fpointrec* p) { return p == excluded[0] || p == excluded[1] || p == excluded[2]; };
  const fpointrec* far = nullptr;
  const farcrec* connecting = nullptr;
  // The first arc with an end outside the excluded three wins, so the order of the links decides
  // when several arcs qualify.
  for (const farcnodelink* link = deadEnd->info->arcLinks; link && !far; link = link->next) {
    if (!link->arc || link->arc == arc) continue;
    for (const fpointrec* p : {link->arc->startNode, link->arc->endNode})
      if (p && !isExcluded(p)) {
        far = p;
        connecting = link->arc;
        break;
      }
  }
  if (!far) return -1;
  if (meshKind == FM_MESH_2D) {
    std::vector<noderec*> nodes;
    std::vector<double> fractions;
    fmGet2DNodesAlongArc(connecting, fmCompute2DNodeTolerance(), nodes, fractions);
    for (const noderec* n : nodes)
      if (atPlace(*n, *far)) return n->id;
  } else if (meshKind == FM_MESH_3D && candidates) {
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    fmGetNodesAlongArc(connecting, nodes, fractions, false, candidates);
    for (const bdnoderec* b : nodes)
      if (b && b->node && atPlace(*b->node, *far)) return b->node->id;
  }
  return -1;
}

bool fmiWashDeadEndPairs(const ECovAtts* atts, const farcrec* arc, int meshKind, FmWashDeadEndPairs& pairs,
                         FmWashDeadEndMarks& marks, const std::vector<bdnoderec*>* candidates) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!atts || !arc || !mesh) return false;
  for (std::size_t i = 0; i < mesh->points.size(); ++i) {
    // Node numbers count from 1, so points[0] is node 1.
    const int node = static_cast<int>(i) + 1;
    const Point3d& p = mesh->points[i];
    for (int end = 0; end < 2; ++end) {
      const fpointrec* at = endNode(arc, end);
      // The match is exact in x, y and z, unlike the tolerance used for overland nodes. A node
      // already paired is skipped, so its first pair stands through later arcs and calls.
      if (pairs.count(node) || !at || p.x != at->x || p.y != at->y || p.z != at->z ||
          fmiTextValue(*atts, FK_ARC, arc->id, end == 0 ? "Node1 Node bc" : "Node2 Node bc") != "dead end")
        continue;
      const int overland = fmWashDeadEndOverlandNode(end, *atts, arc, meshKind, candidates);
      if (overland == -1) {
        // Inserting never replaces a mark, whereas success below overwrites it with 0. An end that
        // fails in one call and is paired in a later one goes from 1 to 0, and a further failure
        // cannot set it back.
        marks.emplace(std::pair{arc->id, end}, 1);
      } else {
        pairs[node] = overland;
        marks[{arc->id, end}] = 0;
      }
    }
  }
  return true;
}

// Pairs and marks are added to, not cleared, so results build up over several coverages. A
// coverage without attributes counts as success with nothing to do.
bool fmiWashDeadEndLinks(const coveragerec* coverage, int meshKind, FmWashDeadEndPairs& pairs,
                         FmWashDeadEndMarks& marks, const std::vector<bdnoderec*>* candidates) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return true;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (fmiTextValue(*atts, FK_ARC, arc->id, "Flow bc") == "river")
      fmiWashDeadEndPairs(atts, arc, meshKind, pairs, marks, candidates);
  return true;
}
