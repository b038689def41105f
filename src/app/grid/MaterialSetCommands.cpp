/*
 * Connects two menu commands to the material set code. Both handlers mark the project as modified
 * only when there was something to do: a new set was made, or at least one simulation was
 * selected.
 */
#include "app/grid/MaterialSetCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { CMD_NEW_MATERIAL_SET = 38360, CMD_CREATE_PROBABILITY_DATASETS = 38393 };
constexpr unsigned kDataModified = 0x1;

void newMaterialSet() {
  if (!mlNewMaterialSetFromActiveDataset()) return;
  setProjectModifiedFlags(kDataModified, 1);
  drRequestRedraw(0);
}

void createProbabilityDatasets() {
  std::vector<ETreeItem*> simulations;
  // The selection is collected before the loop, so creating datasets works from a fixed list of
  // simulations.
  ptGetSelectedItemsOfKind(simulations, TI_3DGRIDMATSIM);
  for (ETreeItem* sim : simulations) mlCreateProbabilityDatasets(*sim);
  if (!simulations.empty()) setProjectModifiedFlags(kDataModified, 1);
}

}  // namespace

void mlInstallMaterialSetCommands() {
  cmSetCommandHandler(CMD_NEW_MATERIAL_SET, newMaterialSet);
  cmSetCommandHandler(CMD_CREATE_PROBABILITY_DATASETS, createProbabilityDatasets);
}
