#include "models/modflow/maptomf/StreamSegments.h"

#include <set>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"

namespace {

constexpr const char* kSegment = "Segment Num.";

bool isStream(const ECovAtts& atts, const farcrec* arc) { return mfiFeatureType(atts, FK_ARC, arc->id) == "stream"; }

int segmentOf(const ECovAtts& atts, const farcrec* arc) {
  int segment = 0;
  atts.GetIntValue(FK_ARC, arc->id, kSegment, segment);
  return segment;
}

class Numbering {
 public:
  Numbering(const coveragerec& coverage, ECovAtts& atts, int& counter) : atts_(atts), counter_(counter) {
    for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
      arcs_.push_back(arc);
      if (isStream(atts, arc)) pending_.insert(arc);
    }
  }

  void Run() {
    // Headwaters: no other pending arc flows into their start node, so an arc closed on its own node
    // is one. An arc off the grid takes no number and so waits for nothing: the arcs below it need
    // not wait for it either.
    for (farcrec* arc : arcs_)
      if (pending_.count(arc) && (mfiArcCells(*arc).cells.empty() || !pendingEndsAt(arc->startNode, arc)))
        Number(arc);
    // Then below every numbered arc whose end node has no pending inflow left; a pass that numbers
    // nothing ends the walk, and what a loop left takes the next numbers in list order.
    for (bool progress = true; progress && !pending_.empty();) {
      progress = false;
      for (farcrec* arc : arcs_) {
        if (!isStream(atts_, arc) || pending_.count(arc) || pendingEndsAt(arc->endNode)) continue;
        for (const farcnodelink* l = arc->endNode ? arc->endNode->info->arcLinks : nullptr; l; l = l->next)
          if (l->arc != arc && l->arc->startNode == arc->endNode && pending_.count(l->arc)) {
            Number(l->arc);
            progress = true;
          }
      }
    }
    for (farcrec* arc : arcs_)
      if (pending_.count(arc)) Number(arc);
  }

 private:
  bool pendingEndsAt(const fpointrec* node, const farcrec* except = nullptr) const {
    for (const farcnodelink* l = node && node->info ? node->info->arcLinks : nullptr; l; l = l->next)
      if (l->arc != except && l->arc->endNode == node && pending_.count(l->arc)) return true;
    return false;
  }
  void Number(farcrec* arc) {
    pending_.erase(arc);
    if (!mfiArcCells(*arc).cells.empty()) atts_.SetIntValue(FK_ARC, arc->id, kSegment, counter_++);
  }

  ECovAtts& atts_;
  int& counter_;
  std::vector<farcrec*> arcs_;
  std::set<const farcrec*> pending_;
};

}  // namespace

void mfiNumberStreamSegments(const coveragerec& coverage, int& counter) {
  ECovAtts* atts = fcGetCoverageAtts(&coverage);
  if (!atts) return;
  Numbering numbering(coverage, *atts, counter);
  numbering.Run();
}

int mfiGetUpstreamStreamArcs(const ECovAtts& atts, const farcrec& arc, std::vector<const farcrec*>& upstream) {
  upstream.clear();
  const fpointrec* start = arc.startNode;
  const int own = segmentOf(atts, &arc);
  // An arc that crosses no cell took no number in this run and has no reaches to feed the arc; the
  // number it holds is an earlier run's, which may now be another arc's.
  for (const farcnodelink* l = start && start->info ? start->info->arcLinks : nullptr; l; l = l->next)
    if (l->arc != &arc && l->arc->endNode == start && isStream(atts, l->arc) && segmentOf(atts, l->arc) < own &&
        !mfiArcCells(*l->arc).cells.empty())
      upstream.push_back(l->arc);
  return static_cast<int>(upstream.size());
}
