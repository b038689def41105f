#pragma once
// "Active Data Set Time Series": the active dataset's value over its time steps at up to five items
// (cells or nodes) that the current tool has selected in its object. The object modules tell, per
// selection tool, which items are selected and what the dataset holds there; the plot follows the
// selection and every data change.
#include <functional>
#include <string>
#include <vector>

#include "plots/widget/EPlot.h"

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

class EPlotData;

// What both data-set plots share: their titles and menu, the wizard's preview (two subsets of six
// points), and showing new series (the label as subtitle when there is one subset, the legend on).
void plInitDataSetPlot(EPlot& plot, const char* title, const char* xTitle);
void plShowDataSetPlotSample(EPlot& plot, const char* title, const char* xTitle);
void plShowDataSetSeries(EPlot& plot, const EPlotData& data);

class EPlotDataSetTimeseries : public EPlot {
 public:
  EPlotDataSetTimeseries(int kind, const std::string& title);
  EPlotDataSetTimeseries(int kind, const std::string& title, int plotId, void* hostWindow, int controlId);
  ~EPlotDataSetTimeseries() override;

  void SelectPoint(int index) override;
  std::string GetTypeName() const override;
  void EditPlotData() override;
  bool InitChart() override;
  // The wizard's preview: two sample subsets of six points.
  void SetFonts() override;
  void OnDataChanged(const plChangeFlags& flags, void* argument) override;
  // Rebuilds the series from the current tool's selection; with a tool no module serves, the chart
  // keeps its data.
  void Update();
};
