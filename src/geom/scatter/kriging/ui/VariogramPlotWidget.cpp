#include "geom/scatter/kriging/ui/VariogramPlotWidget.h"

#include "geom/scatter/kriging/VariogramPlot.h"
#include "plots/widget/ui/PlotWidget.h"

CPlotWidget* krNewVariogramPlot(QWidget* parent) {
  auto* plot = new CPlotWidget(0, 0, parent);
  plot->setMinimumSize(320, 220);
  return plot;
}

void krPlotVariograms(const EKrigingData& data, CPlotWidget* plot, bool is2D) {
  if (plot) plot->SetData(krVariogramChart(data, is2D));
}
