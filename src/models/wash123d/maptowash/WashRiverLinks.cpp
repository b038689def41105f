// CO1 and CO4: for every river arc with a bank arc on each side, its 1D nodes and the overland
// nodes along the river and along both banks, gathered over the passes.
#include <string>
#include <vector>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/edit/ArcReversal.h"
#include "map/features/FeatureRecords.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashIdWarning.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "models/wash123d/maptowash/WashNetworkHelpers.h"

namespace {

// A bank arc runs with the river when its start node is an end of one of the arcs at the river's
// start node.
bool runsWithRiver(const farcrec* river, const farcrec* bank) {
  for (const farcnodelink* link = river->startNode->info ? river->startNode->info->arcLinks : nullptr; link;
       link = link->next)
    if (link->arc && (link->arc->startNode == bank->startNode || link->arc->endNode == bank->startNode)) return true;
  return false;
}

}  // namespace

bool fmiWashRiverLinks(const coveragerec* coverage, int meshKind, FmWashRiverLinks& links) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return true;
  std::vector<int> unbanked;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) {
    if (fmiTextValue(*atts, FK_ARC, arc->id, "Flow bc") != "river" || !arc->startNode) continue;
    const farcrec* banks[2] = {nullptr, nullptr};
    if (!fmWashFindBankArcs(arc, *atts, banks)) {
      unbanked.push_back(arc->id);
      continue;
    }
    // The banks are arcs of this coverage; turning one round edits the coverage.
    for (const farcrec* bank : banks)
      if (!runsWithRiver(arc, bank)) feReverseArcAndAttributes(const_cast<farcrec*>(bank));
    EWsRiverLink& link = links[arc->id];
    // The node a river shares with the one river upstream of it is listed by that one.
    const bool skipStart = fmWashArcEndJoinsOneRiver(arc, *atts, true);
    const farcrec* arcs[4] = {arc, arc, banks[0], banks[1]};
    const int kinds[4] = {FM_MESH_1D, meshKind, meshKind, meshKind};
    for (int k = 0; k < 4; ++k) fmWashArcMeshNodes(kinds[k], arcs[k], link.ids[k], link.positions[k], skipStart);
  }
  fmiWarnUnlinkedArcs(unbanked);
  return true;
}

void fmiWarnUnlinkedArcs(const std::vector<int>& arcs) {
  fmiWarnIds("An error occurred while trying to link the 1D mesh to the 2D or 3Dmesh along the following arcs:", arcs,
             "  This could be because the river arcs and bank arcs don't match up correctly or because the meshes "
             "are not properly aligned.");
}
