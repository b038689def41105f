/*
 * Draws a histogram as a bar plot and labels the interval boundaries. SetHistogram loads the bars,
 * fixes both axis ranges and keeps the boundaries, from which Relabel can write the labels again
 * without the counts. OnXAxisOption, also reached through EditPlotData, runs the precision dialog
 * and relabels after OK.
 */
#include "data/tools/ui/PlotHistogram.h"

#include <QWidget>
#include <algorithm>

#include "data/tools/DataSetDialogs.h"
#include "data/tools/HistogramPlot.h"
#include "data/tools/ui/DlgHistogramPrec.h"
#include "plots/widget/PlotData.h"

EPlotHistogram::EPlotHistogram(const std::string& title, int plotId, void* parentWindow, int controlId)
    : EPlotBar(title, plotId, parentWindow, controlId) {
  // During construction a virtual call resolves to this class's own InitChart, not to an override
  // in a derived class.
  InitChart();
}

EPlotHistogram::~EPlotHistogram() = default;

bool EPlotHistogram::InitChart() {
  for (int property : {3282, 3652, 3069}) SetIntProperty(property, 0);
  return true;
}

void EPlotHistogram::EditPlotData() { OnXAxisOption(); }

void EPlotHistogram::SetHistogram(const Histogram& histogram, const std::string& yTitle) {
  m_boundaries = histogram.edges;
  fnHistogramPlotData(histogram).Apply(ChartWindow());
  const int counts = static_cast<int>(histogram.counts.size());
  // The lower limit of 1 keeps the y axis from shrinking to zero length when there are no counts
  // or all are zero.
  const int highest = histogram.counts.empty() ? 1 : std::max(1, *std::max_element(histogram.counts.begin(),
                                                                                   histogram.counts.end()));
  SetIntProperty(PLOT_X_SCALE, PLOT_MANUAL_SCALE);
  SetDoubleProperty(PLOT_X_MIN, 0.0);
  // Each bar takes one unit of x. Counts of 2, 7 and 3 give an x range of 0 to 3 and a y range of
  // 0 to 7; without counts x still runs to 1.
  SetDoubleProperty(PLOT_X_MAX, std::max(1, counts));
  SetIntProperty(PLOT_Y_SCALE, PLOT_MANUAL_SCALE);
  SetDoubleProperty(PLOT_Y_MIN, 0.0);
  SetDoubleProperty(PLOT_Y_MAX, highest);
  SetYAxisTitle(yTitle);
  Relabel();
}

std::vector<std::string> EPlotHistogram::BoundaryLabels() const {
  if (!Chart()) return {};
  std::vector<std::string> labels = Chart()->GetStringArray(PLOT_POINT_LABELS);
  // Cuts off chart labels beyond the boundaries; a shorter list is not padded.
  labels.resize(std::min(labels.size(), m_boundaries.size()));
  return labels;
}

// Reads the histogram settings on every call, so a changed precision shows without loading the
// histogram again.
void EPlotHistogram::Relabel() {
  const HistogramSettings& s = fnHistogramSettings();
  const std::vector<std::string> labels = fnHistogramBoundaryLabels(m_boundaries, s.precisionOption, s.precision);
  for (std::size_t i = 0; i < labels.size(); ++i) SetStringCell(PLOT_POINT_LABELS, int(i), labels[i]);
  Redraw();
}

bool EPlotHistogram::OnXAxisOption() {
  CDlgHistogramPrec dialog(fnHistogramSettings(), dynamic_cast<QWidget*>(ChartWindow()));
  if (dialog.DoModal() != 1) return false;
  Relabel();
  return true;
}
