/*
 * Holds the common behaviour of plots whose series are rebuilt by a subclass's Update. Chart
 * setup, data edits and data changes lead to Update, and a subclass hands its finished series to
 * ShowSeries. The preview in SetFonts uses fixed sample data and does not call Update.
 */
#include "plots/factory/EPlotActiveDataSet.h"

#include <utility>

#include "plots/widget/PlotData.h"
#include "wingui/draw/Colors.h"

// Only the pointers to the two titles are kept, so the strings must outlive the plot, as literals
// do.
EPlotActiveDataSet::EPlotActiveDataSet(int kind, const std::string& title, const char* chartTitle, const char* xTitle)
    : EPlot(kind, title), m_chartTitle(chartTitle), m_xTitle(xTitle) {}

EPlotActiveDataSet::EPlotActiveDataSet(int kind, const std::string& title, int plotId, void* hostWindow,
                                       int controlId, const char* chartTitle, const char* xTitle)
    : EPlot(kind, title, plotId, hostWindow, controlId), m_chartTitle(chartTitle), m_xTitle(xTitle) {}

void EPlotActiveDataSet::SelectPoint(int index) {
  // Selecting a real point changes nothing here; only -1 rebuilds the series.
  if (index == -1) Update();
}

void EPlotActiveDataSet::EditPlotData() { Update(); }
void EPlotActiveDataSet::OnDataChanged(const plChangeFlags&, void*) { Update(); }

bool EPlotActiveDataSet::InitChart() {
  SetIntProperty(2435, 0);
  SetYAxisTitle("Value");
  SetXAxisTitle(m_xTitle);
  SetTitle(m_chartTitle);
  BuildMenu(PLOT_MENU_ALL & ~(PLOT_MENU_DATA | PLOT_MENU_AXIS_TITLES));
  // Runs last, once the titles and menu are set.
  Update();
  return true;
}

void EPlotActiveDataSet::SetFonts() {
  for (int property : {2621, 3200, 2435}) SetIntProperty(property, 0);
  SetTitle(m_chartTitle);
  SetYAxisTitle("Value");
  SetXAxisTitle(m_xTitle);
  BuildMenu(0);
  EPlotData sample;
  sample.SetSize(2, 6, 0);
  const double first[] = {11, 13, 16, 18, 20, 21}, second[] = {11.5, 12.5, 14, 15.5, 16.5, 17};
  for (int j = 0; j < 6; ++j) {
    // Both subsets share the x values 0, 50 and so on up to 250.
    sample.SetXY(0, j, 50.0 * j, first[j]);
    sample.SetXY(1, j, 50.0 * j, second[j]);
  }
  for (const auto& [subset, standard] : {std::pair{0, 7}, {1, 14}}) {
    drColor c;
    drGetStandardColor(standard, &c);
    sample.SetSubsetColor(subset, drColorToRGB(c));
  }
  sample.Apply(ChartWindow());
}

void EPlotActiveDataSet::ShowSeries(const EPlotData& data) {
  // The label is read only for exactly one subset, which must then have one; otherwise an empty
  // subtitle replaces the previous one.
  SetSubTitle(data.subsets == 1 ? data.subsetLabels.front() : std::string());
  data.Apply(ChartWindow());
  Legend().SetLocation(true, 0);
  ApplyLegendEntries();
  Redraw();
}
