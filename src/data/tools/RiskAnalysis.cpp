/*
 * Carries out the analysis chosen in the risk wizard. A threshold request is computed over loose
 * realisations or over a model's solutions, while a capture-zone request goes to an installed
 * callback. The two callbacks are kept in function-local statics that start empty, and setting an
 * empty function uninstalls one again.
 */
#include "data/tools/RiskAnalysis.h"

#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/tools/RiskFolders.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/StochasticFolders.h"
#include "data/tools/items/DataSetItems.h"

namespace {

CaptureZoneAnalysis& captureZoneAnalysis() {
  static CaptureZoneAnalysis analysis;
  return analysis;
}

ParticlePlacementEditor& placementEditor() {
  static ParticlePlacementEditor editor;
  return editor;
}

// Written with every step of a probability, so that inactive cells show as inactive there too.
std::vector<unsigned char> gridCellActivity() {
  const EDataSetOwner* grid = fnGetDataSetOwner(OBJECT_GRID3D);
  return grid ? grid->GetCellActivity() : std::vector<unsigned char>{};
}

}  // namespace

void fnSetCaptureZoneAnalysis(CaptureZoneAnalysis analysis) { captureZoneAnalysis() = std::move(analysis); }

bool fnHasCaptureZoneAnalysis() { return static_cast<bool>(captureZoneAnalysis()); }

void fnSetParticlePlacementEditor(ParticlePlacementEditor editor) { placementEditor() = std::move(editor); }

bool fnHasParticlePlacementEditor() { return static_cast<bool>(placementEditor()); }

bool fnEditParticlePlacement(ParticlePlacement& placement) {
  // The first operand guards the call, since invoking an empty std::function throws.
  return placementEditor() && placementEditor()(placement);
}

void fnRunRiskAnalysis(const RiskAnalysisChoice& choice) {
  EWaitCursor busy;
  busy.Begin();
  // This comes before the branches, so the project is marked even when a capture-zone request
  // finds no analysis installed.
  if (const auto& modified = fnGetDataSetItemServices().setProjectModified) modified();
  if (!choice.threshold) {
    if (captureZoneAnalysis()) captureZoneAnalysis()(choice.capture);
    return;
  }
  if (choice.model == RISK_OTHER_MODEL) {
    fnThresholdProbabilityOther(choice.conditions, choice.realisations, choice.title, choice.folder, choice.useAnd,
                                gridCellActivity());
    return;
  }
  const std::string model = choice.model;
  // The model name is captured by value, so the matcher does not depend on the lifetime of choice.
  // A dataset that is not a functionrec meets no condition.
  const ThresholdMatch matches = [model](EDataSet& dataset, const thresholdrec& condition) {
    const auto* d = dynamic_cast<const functionrec*>(&dataset);
    return d && obDatasetMatchesName(condition.name, model, *d);
  };
  fnThresholdProbability(choice.conditions, fnGetModelTypeFromName(model), choice.solutions, choice.title,
                         choice.folder, choice.useAnd, matches, gridCellActivity());
}
