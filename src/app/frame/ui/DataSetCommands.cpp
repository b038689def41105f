/*
 * Connects the dataset tools to the command router and to the explorer menus. The command handlers
 * that need items read the tree selection at the moment they run, while the explorer actions are
 * handed their nodes. Where a tool's result is checked here, success ends in one shared step that
 * marks the project data as modified and asks for a redraw. Registration also installs the
 * exchange routine of the histogram settings.
 */
#include "app/frame/ui/DataSetCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/ProjectState.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/StochasticFolders.h"
#include "data/tools/items/CcfItems.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/DlgScalarFuncsToVecFunc.h"
#include "data/tools/ui/DlgVelAndContamFluxCalc.h"
#include "data/tools/ui/RiskWiz.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kCreateVectorDataSet = 38685, kVelocityMassFlux = 38686;
// Removal walks this list, so a command registered below has to stand here too, or its handler
// outlives the removal.
constexpr int kDataSetCommands[] = {kCreateVectorDataSet, kVelocityMassFlux, CMD_DATASET_CREATE_XYZ,
                                    CMD_CCF_TO_DATASETS};
constexpr const char* kRiskAnalysis = "Risk Analysis...";
constexpr const char* kStatisticalAnalysis = "Statistical Analysis";

void datasetsMade() {
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

// The menu offers it on one vector dataset.
void createXyzScalars() {
  std::vector<ETreeItem*> selection;
  ptGetSelectedItems(selection);
  // Exactly one selected item counts: with two selected, or one of another type, node is null and
  // the command does nothing.
  auto* node = selection.size() == 1 ? dynamic_cast<ETreeItemFunc*>(selection.front()) : nullptr;
  if (node && node->CreateXYZScalars()) datasetsMade();
}

void ccfToDataSets() {
  std::vector<ETreeItem*> selection;
  ptGetSelectedItemsOfKind(selection, TI_CCFFUNC);
  // The results are summed over the whole selection, so records giving 2, 0 and 1 lead to a single
  // redraw request.
  int made = 0;
  for (ETreeItem* item : selection)
    if (auto* node = dynamic_cast<ETreeItemCcfFunc*>(item)) made += fnCcfToDataSets(*node);
  if (made > 0) datasetsMade();
}

}  // namespace

void registerDataSetCommands() {
  cmSetCommandHandler(kCreateVectorDataSet, [] {
    std::vector<ETreeItem*> selection;
    ptGetSelectedItems(selection);
    fnCreateVectorDataSet(selection);
  });
  cmSetCommandHandler(kVelocityMassFlux, fnVelocityMassFluxCalculator);
  cmSetCommandHandler(CMD_DATASET_CREATE_XYZ, createXyzScalars);
  cmSetCommandHandler(CMD_CCF_TO_DATASETS, ccfToDataSets);
  // Only the first node is used, and an empty list does nothing.
  ptSetExplorerAction(kRiskAnalysis, [](const std::vector<ETreeItem*>& nodes) {
    if (!nodes.empty()) fnRiskAnalysisWizard(nodes.front());
  });
  ptSetExplorerAction(kStatisticalAnalysis, [](const std::vector<ETreeItem*>& nodes) {
    // Four new datasets per result: the project has to be saved again.
    if (!nodes.empty() && fnStatisticalAnalysis(nodes.front()) > 0) datasetsMade();
  });
  SetSettingsGroupExchange(SettingsGroup::DatasetsAndHistograms, fnExchangeHistogramSettings);
}

void removeDataSetCommands() {
  // The explorer entries stay: its work needs nothing of the frame.
  for (int id : kDataSetCommands) cmRemoveCommandHandler(id);
  // An empty function takes the place of the exchange routine set at registration.
  SetSettingsGroupExchange(SettingsGroup::DatasetsAndHistograms, {});
}
