#include "app/frame/ui/DataSetCommands.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/prefs/SettingsLoader.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/ui/DlgScalarFuncsToVecFunc.h"
#include "data/tools/ui/DlgVelAndContamFluxCalc.h"
#include "data/tools/ui/RiskWiz.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeServices.h"

namespace {

constexpr int kCreateVectorDataSet = 38685, kVelocityMassFlux = 38686;
constexpr const char* kRiskAnalysis = "Risk Analysis...";

}  // namespace

void registerDataSetCommands() {
  cmSetCommandHandler(kCreateVectorDataSet, [] {
    std::vector<ETreeItem*> selection;
    ptGetSelectedItems(selection);
    fnCreateVectorDataSet(selection);
  });
  cmSetCommandHandler(kVelocityMassFlux, fnVelocityMassFluxCalculator);
  ptSetExplorerAction(kRiskAnalysis, [](const std::vector<ETreeItem*>& nodes) {
    if (!nodes.empty()) fnRiskAnalysisWizard(nodes.front());
  });
  SetSettingsGroupExchange(SettingsGroup::DatasetsAndHistograms, fnExchangeHistogramSettings);
}

void removeDataSetCommands() {
  // The explorer entry stays: its work needs nothing of the frame.
  for (int id : {kCreateVectorDataSet, kVelocityMassFlux}) cmRemoveCommandHandler(id);
  SetSettingsGroupExchange(SettingsGroup::DatasetsAndHistograms, {});
}
