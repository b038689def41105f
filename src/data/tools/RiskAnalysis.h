#pragma once
// The risk analyses a folder of stochastic results can run, as the risk-analysis wizard hands them
// over: a threshold analysis, computed here, or a capture-zone analysis, which the particle-tracking
// side runs. That side installs its analysis and its particle-placement dialog; until it has, the
// wizard does not offer them.
#include <functional>
#include <string>
#include <vector>

#include "data/tools/ThresholdProbability.h"

class ETreeItem;
class functionrec;

// How particles are placed in each start cell of a capture-zone analysis.
struct ParticlePlacement {
  int first = 1;
  int mode = 0;                       // 0 within cells, 2 on the water table surface
  int cellCounts[3] = {1, 1, 1};      // along the three cell directions, for placement within cells
  int faceCounts[2] = {1, 1};         // on a face, for the water table surface
};

struct CaptureZoneRequest {
  ETreeItem* folder = nullptr;
  bool individualWells = true;  // else well groups by zone code
  bool waterTable = true;       // particles start on the water table surface, else within cells
  bool weightRuns = false;      // weight each run by its residual error
  double weightingFactor = 2.0;
  ParticlePlacement placement;
  double duration = -1.0;  // tracking time; -1 to the end
  int weakSinkOption = 0;  // 0 pass through, 1 stop, 2 stop above the fraction
  double fraction = 0.0;
};

using CaptureZoneAnalysis = std::function<void(const CaptureZoneRequest& request)>;
// Edits the placement record; true on OK.
using ParticlePlacementEditor = std::function<bool(ParticlePlacement& placement)>;
void fnSetCaptureZoneAnalysis(CaptureZoneAnalysis analysis);
bool fnHasCaptureZoneAnalysis();
void fnSetParticlePlacementEditor(ParticlePlacementEditor editor);
bool fnHasParticlePlacementEditor();
// False (nothing edited) without an installed editor.
bool fnEditParticlePlacement(ParticlePlacement& placement);

// What the wizard's Finish asks for.
struct RiskAnalysisChoice {
  ETreeItem* folder = nullptr;
  bool threshold = true;
  std::string model;
  // Threshold analysis.
  std::vector<ETreeItem*> solutions;
  std::vector<functionrec*> realisations;  // model "OTHER"
  std::vector<thresholdrec> conditions;
  std::string title;
  bool useAnd = true;
  // Capture-zone analysis.
  CaptureZoneRequest capture;
};

inline constexpr const char* RISK_NOTHING_TEXT = "The folder holds no results of the chosen model to analyze.";

// Runs the chosen analysis: over the realisations for "OTHER", over the model's solutions (each
// condition testing the results the model's rule gives it) otherwise, or the installed capture-zone
// analysis. The project is marked modified first.
void fnRunRiskAnalysis(const RiskAnalysisChoice& choice);
