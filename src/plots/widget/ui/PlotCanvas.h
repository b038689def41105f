#pragma once
// The control of a dialog that a plot's chart goes into: an empty child of the dialog known by its
// control id, which the chart made for it then fills.
class QWidget;

QWidget* plNewPlotCanvas(QWidget* dialog, int controlId);
