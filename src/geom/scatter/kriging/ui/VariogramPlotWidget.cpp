/*
 * Makes an XY plot and its canvas under one control id, and refills it with a chart built from a
 * kriging record; a null plot is skipped.
 */
#include "geom/scatter/kriging/ui/VariogramPlotWidget.h"

#include <QWidget>

#include "geom/scatter/kriging/VariogramPlot.h"
#include "plots/widget/EPlot.h"
#include "plots/widget/ui/PlotCanvas.h"

QWidget* krNewVariogramPlot(QWidget* dialog, int controlId, std::unique_ptr<EPlot>& plot) {
  QWidget* canvas = plNewPlotCanvas(dialog, controlId);
  canvas->setMinimumSize(320, 220);
  plot = std::make_unique<EPlot>(PLOT_KIND_XY, "", controlId, dialog, controlId);
  return canvas;
}

void krPlotVariograms(const EKrigingData& data, EPlot* plot, bool is2D) {
  if (plot) plot->ShowContents(krVariogramChart(data, is2D));
}
