/*
 * Makes an empty widget for a chart, owned by its dialog parent.
 */
#include "plots/widget/ui/PlotCanvas.h"

#include <QWidget>

#include "uikit/ui/KitControl.h"

QWidget* plNewPlotCanvas(QWidget* dialog, int controlId) {
  auto* canvas = new QWidget(dialog);
  setKitControlId(canvas, controlId);
  return canvas;
}
