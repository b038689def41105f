/*
 * Turns the points and arcs of the chosen coverages into SEEP2D conditions on the 2D mesh nodes.
 * All old node conditions are cleared first; after that a node's existing condition marks it as
 * decided, and later features leave it alone. Within each coverage the points are mapped before
 * the arcs, so the order of calls sets the priority. A condition that can't be allocated throws a
 * small local type, which the command catches to show its text and stop.
 */
#include "models/femwater/maptomesh/MapToSeep2d.h"

#include <new>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/maptomesh/MeshModelCoverages.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"

namespace {

// Any text other than the two named types becomes an exit face, so callers must filter out empty
// and "NONE" types beforehand.
int kindOf(const std::string& type) {
  if (type == "head") return SEEP_BC_HEAD;
  if (type == "flow rate") return SEEP_BC_FLOW_RATE;
  return SEEP_BC_EXIT_FACE;
}

struct AllocationFailed {
  const char* text;
};

// Gives the node a new condition that it owns, replacing any it had; callers test for an existing
// one first.
void give(noderec* node, int kind, double value, const char* failure) {
  // The nothrow form returns null on failure, which lets the caller's own message travel with the
  // exception.
  node->seep2dBc.reset(new (std::nothrow) seep2dnodebcrec);
  if (!node->seep2dBc) throw AllocationFailed{failure};
  node->seep2dBc->type = kind;
  node->seep2dBc->value = value;
}

void mapPoints(const coveragerec& coverage, const ECovAtts& atts) {
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    if (!p->info) continue;
    const int id = p->info->id;
    std::string type = fmiTextValue(atts, FK_POINT, id, "Type");
    // An empty type counts as "NONE" and the point is skipped.
    if (type.empty()) type = "NONE";
    if (type == "NONE") continue;
    std::vector<noderec*> nodes;
    fmGet2DNodeAtPoint(p, nodes);
    const int kind = kindOf(type);
    const double value = kind == SEEP_BC_HEAD        ? fmiDoubleValue(atts, FK_POINT, id, "Head")
                         : kind == SEEP_BC_FLOW_RATE ? fmiDoubleValue(atts, FK_POINT, id, "Flow Rate")
                                                     : 0.0;
    // The point's full value goes to each undecided node found; a flow rate isn't divided here,
    // unlike on arcs.
    for (noderec* n : nodes)
      if (!n->seep2dBc) give(n, kind, value, "Allocation failed");
  }
}

void mapArcs(const coveragerec& coverage, const ECovAtts& atts, double tolerance) {
  for (const farcrec* a = coverage.arcs.head; a; a = a->next) {
    std::string type = fmiTextValue(atts, FK_ARC, a->id, "Type");
    if (type.empty() || type == "NONE") continue;
    std::vector<noderec*> nodes;
    std::vector<double> fractions;
    fmGet2DNodesAlongArc(a, tolerance, nodes, fractions);
    const int kind = kindOf(type);
    // Read for every type, though only the head case below uses the end values.
    const FmArcEnds ends = fmiReadArcEnds(atts, a->id, "Head");
    double share = 0.0;
    if (kind == SEEP_BC_FLOW_RATE) {
      // The rate is shared by the nodes the arc still decides.
      int free = 0;
      for (const noderec* n : nodes) free += n->seep2dBc ? 0 : 1;
      // Nodes that already have a condition take no part of the rate. With a rate of 12, five
      // nodes and one of them decided, each of the other four gets 3. The test also prevents a
      // division by zero when none is free.
      if (free > 0) share = fmiDoubleValue(atts, FK_ARC, a->id, "Flow Rate") / free;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i]->seep2dBc) continue;
      const double t = fractions[i];
      // Linear between the arc's ends: heads of 10 and 20 give 12.5 at a fraction of 0.25.
      const double value = kind == SEEP_BC_HEAD ? ends.value[0] + t * (ends.value[1] - ends.value[0])
                           : kind == SEEP_BC_FLOW_RATE ? share
                                                       : 0.0;
      give(nodes[i], kind, value, "Allocation Failed");
    }
  }
}

// A selection of coverages or models is taken as it is; anything else falls back to the whole
// model of the active coverage, or to nothing if that coverage has no attributes.
std::vector<ETreeItem*> coverageItems(const std::vector<ETreeItem*>& items) {
  switch (fmiSelectionStart(items)) {
    case FmSelectionStart::Coverage: return fmiSelectedCoverageItems(items);
    case FmSelectionStart::ConceptualModel: return fmiCoverageItemsUnderModels(items);
    case FmSelectionStart::Other: break;
  }
  const coveragerec* active = feGetActiveCoverage();
  if (!active || !fcGetCoverageAtts(active)) return {};
  return fmiCoverageItemsOfModelOf(active);
}

}  // namespace

bool fmMapToSEEP2D(const std::vector<ETreeItem*>& items) {
  const std::vector<ETreeItem*> coverages = coverageItems(items);
  // Tested before the clearing, so a command with nothing to map keeps the existing conditions.
  if (coverages.empty()) return false;
  {
    EWaitCursor wait;
    wait.Begin();
    // Must come before the mapping: a condition left from an earlier run would count as decided
    // and block the new one.
    spiClearNodeBCs(true);
    const double tolerance = fmCompute2DNodeTolerance();
    try {
      for (const ETreeItem* item : coverages) {
        const coveragerec* coverage = fmiCoverageOf(item);
        const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
        // A coverage without attributes is passed over and the rest are still mapped.
        if (!atts) continue;
        mapPoints(*coverage, *atts);
        mapArcs(*coverage, *atts, tolerance);
      }
    } catch (const AllocationFailed& failure) {
      utMessage(MSG_WARNING, failure.text);
      return false;
    }
  }
  setProjectModifiedFlags(PM_SEEP2D, 1);
  return true;
}
