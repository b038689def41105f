/*
 * Adds up the node values of the 3D mesh in one pass over its node list, split by sign and by
 * selection. The node values are read only after the active dataset has proved to be a FEMWATER
 * flux solution, since they carry no mark of what they measure.
 */
#include "models/femwater/FemwaterSelectedFlux.h"

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterSolution.h"

namespace {

void addToSums(FluxTotals& totals, double value) {
  totals.total += value;
  // A zero joins neither sign's sum, so total stays positive plus negative up to rounding: 3, -1
  // and 0 give 2, 3 and -1.
  if (value > 0)
    totals.positive += value;
  else if (value < 0)
    totals.negative += value;
}

}  // namespace

bool fwComputeSelectedNodeFlux(FluxTotals& fluxTotals) {
  fluxTotals = FluxTotals{};
  meshrec& mesh = me3DMesh();
  const functionrec* active = mesh.nodes.scalarDataSets.GetActive(false);
  if (!active || !fnIsSolutionFunction(active) || fnGetSolutionModel(active) != SOLUTION_FEMWATER ||
      active->dataCode != FW_KIND_FLUX)
    return false;
  const int tool = tnGetCurrentTool();
  for (const noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) {
    const bool selected = node->flags & NODE_SELECTED;
    if (tool == kToolSelect3DMeshBoundaryNodes && selected) {
      fluxTotals.flux += node->value;
      addToSums(fluxTotals, node->value);
    } else if (tool == kToolSelect3DMeshNodes) {
      if (selected) fluxTotals.flux += node->value;
      addToSums(fluxTotals, node->value);
    }
  }
  return true;
}
