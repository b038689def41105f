#pragma once
// The variogram plot of the kriging dialogs: a chart widget refilled from a kriging data record.
class CPlotWidget;
class EKrigingData;
class QWidget;

// A new chart for a dialog's canvas.
CPlotWidget* krNewVariogramPlot(QWidget* parent);
// Refills the chart with the record's visible variograms and model curves.
void krPlotVariograms(const EKrigingData& data, CPlotWidget* plot, bool is2D);
