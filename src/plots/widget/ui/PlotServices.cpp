/*
 * Plugs the Qt windows and dialogs into the plot code, which reaches them through installed
 * functions. plInstallPlotServices registers the functions defined above it, or puts empty ones in
 * their place. A chart's window is found by walking up from a widget to its CPlotHost.
 */
#include "plots/widget/ui/PlotServices.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "plots/widget/ChartWindow.h"
#include "plots/widget/PlotDialogHooks.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/ui/CDlgAxisTitles.h"
#include "plots/widget/ui/CDlgPlotViewValues.h"
#include "plots/widget/ui/PlotWidget.h"
#include "plots/widget/ui/PlotWindows.h"
#include "uikit/ui/KitControl.h"

namespace {

// The search starts at the widget itself; a null widget, or a chain without a host, gives nullptr.
CPlotHost* hostOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* host = dynamic_cast<CPlotHost*>(w)) return host;
  return nullptr;
}

EPlotChartWindow* makeChart(const plChartRequest& request) {
  const wnRect rect{request.x, request.y, request.width, request.height};
  // An id of -1 asks for a window of its own; other ids place the chart inside a dialog.
  if (request.controlId == -1)
    return wnCreatePlotWindow(request.kind, request.title, request.plotId, -1, nullptr,
                              request.hasRect ? &rect : nullptr, request.topLevel);
  // The cast is unchecked: request.parent must point to a QWidget or be null.
  auto* parent = static_cast<QWidget*>(request.parent);
  QWidget* control = parent ? kitDialogItem(parent, request.controlId) : nullptr;
  // If the dialog has no control with that id, the chart goes into the parent itself.
  return wnCreatePlotWindow(request.kind, request.title, request.plotId, request.controlId,
                            control ? control : parent, nullptr, false);
}

EPlotChartWindow* activeChart() {
  QWidget* active = QApplication::activeWindow();
  // In a main window with an MDI area the active subwindow is tried first; without a host there,
  // the search starts again from the active window.
  if (auto* mdi = active ? active->findChild<QMdiArea*>() : nullptr)
    if (QMdiSubWindow* sub = mdi->activeSubWindow())
      if (CPlotHost* host = hostOf(sub)) return host->Chart();
  CPlotHost* host = hostOf(active);
  return host ? host->Chart() : nullptr;
}

void closeChartWindow(EPlotChartWindow* chart) {
  auto* widget = dynamic_cast<CPlotWidget*>(chart);
  if (CPlotHost* host = widget ? hostOf(widget) : nullptr) host->requestClose();
}

bool editAxisTitles(std::string& xTitle, std::string& yTitle) {
  CDlgAxisTitles dialog(plMainWindow());
  dialog.xTitle = xTitle;
  dialog.yTitle = yTitle;
  // Any result but 1 leaves the caller's strings as they were.
  if (dialog.DoModal() != 1) return false;
  xTitle = dialog.xTitle;
  yTitle = dialog.yTitle;
  return true;
}

void viewValues(const plValuesTable& table) {
  CDlgPlotViewValues dialog(table, plMainWindow());
  dialog.DoModal();
}

}  // namespace

void plInstallPlotServices(bool install) {
  if (!install) {
    plSetChartFactory({});
    plSetActiveChartSource({});
    plSetChartWindowCloser({});
    wnSetPlotCloseCallback({});
    plSetAxisTitlesEditor({});
    plSetValuesViewer({});
    return;
  }
  plSetChartFactory(makeChart);
  plSetActiveChartSource(activeChart);
  plSetChartWindowCloser(closeChartWindow);
  plRegisterCloseHandler(false);
  plSetAxisTitlesEditor(editAxisTitles);
  plSetValuesViewer(viewValues);
}
