#pragma once
// "Active Data Set Time Series": the active dataset's value over its time steps at up to five items
// (cells or nodes) that the current tool has selected in its object. The object modules tell, per
// selection tool, which items are selected and what the dataset holds there; the plot follows the
// selection and every data change.
#include <functional>
#include <string>
#include <vector>

#include "plots/factory/EPlotActiveDataSet.h"

// The selected items of a tool's object with the active dataset's value at each of them per step.
struct plItemSeries {
  std::vector<std::string> labels;          // "Cell Id: %d" or "Node Id: %d", in selection order
  std::vector<double> times;                // one per time step
  std::vector<std::vector<double>> values;  // [item][step]
};
// Fills the series for the current selection; an empty one when there is no dataset to show.
using plItemSeriesSource = std::function<plItemSeries()>;
// The source of a selection tool (empty: none).
void plSetToolSeriesSource(int toolId, plItemSeriesSource source);

class EPlotDataSetTimeseries : public EPlotActiveDataSet {
 public:
  EPlotDataSetTimeseries(int kind, const std::string& title);
  EPlotDataSetTimeseries(int kind, const std::string& title, int plotId, void* hostWindow, int controlId);
  ~EPlotDataSetTimeseries() override;

  std::string GetTypeName() const override;
  // Rebuilds the series from the current tool's selection; with a tool no module serves, the chart
  // keeps its data.
  void Update() override;
};
