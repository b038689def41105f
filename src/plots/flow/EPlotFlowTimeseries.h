#pragma once
// "Flow vs. Time": the computed flow of up to five selected feature objects of the active coverage
// over time, with their observed flow and the band of observed flow plus and minus its interval.
#include <string>
#include <vector>

#include "plots/flow/FlowPlotSources.h"
#include "plots/widget/EPlot.h"

inline constexpr int PL_FLOW_OBJECTS = 5;  // objects plotted of a selection

class EPlotFlowTimeseries : public EPlot {
 public:
  EPlotFlowTimeseries(int kind, const std::string& title);
  EPlotFlowTimeseries(int kind, const std::string& title, int plotId, void* parentWindow, int controlId);
  ~EPlotFlowTimeseries() override;

  void SelectPoint(int index) override;  // a selection change (-1) rebuilds
  std::string GetTypeName() const override { return "Flow Timeseries"; }
  void EditPlotData() override;
  bool InitChart() override;
  void SetFonts() override;  // the wizard's preview
  void OnDataChanged(const plChangeFlags& flags, void* argument) override;

  void Update();
  // The selected objects of the kind: false when none is selected (or there is no active coverage).
  bool UseObjects(plFeatureKind kind, std::vector<int>& shown);
  bool UsePoints(std::vector<int>& shown) { return UseObjects(plFeatureKind::Point, shown); }
  bool UseArcGroups(std::vector<int>& shown) { return UseObjects(plFeatureKind::ArcGroup, shown); }
  bool UseArcs(std::vector<int>& shown) { return UseObjects(plFeatureKind::Arc, shown); }
  bool UsePolygons(std::vector<int>& shown) { return UseObjects(plFeatureKind::Polygon, shown); }
  void BuildSeries(plFeatureKind kind, const plFeatureSelection& selection, const std::string& subtitle,
                   std::vector<int>& shown);

  // Computed flow, observed flow, calibration target.
  std::vector<int> show = {1, 0, 0};
};

// The key of an object's computed flows: "<guid> <word> <id> <x> <y>".
std::string plFeatureFlowKey(const std::string& guid, plFeatureKind kind, int id, double x, double y);
