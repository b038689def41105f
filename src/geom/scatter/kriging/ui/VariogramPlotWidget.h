#pragma once
// The variogram plot of the kriging dialogs: a plot in the dialog's canvas control, refilled from a
// kriging data record.
#include <memory>

class EKrigingData;
class EPlot;
class QWidget;

// The dialog's canvas control for the plot, with the plot made in it.
QWidget* krNewVariogramPlot(QWidget* dialog, int controlId, std::unique_ptr<EPlot>& plot);
// Refills the plot with the record's visible variograms and model curves.
void krPlotVariograms(const EKrigingData& data, EPlot* plot, bool is2D);
