/*
 * Gives the right-click menu items their effects on a plot. An item's Execute either calls the
 * plot directly or, through chartDialog, asks the plot's chart window to run one of its dialogs.
 * GetFlags reads the plot anew at each call, so check marks and graying follow its present state.
 */
#include "plots/widget/PlotMenu.h"

#include "plots/widget/EPlot.h"

namespace {

constexpr int kZoomed = 3283;

void chartDialog(EPlot& plot, int dialog) {
  // A plot without a chart window has nothing to run the dialog, so the command is dropped.
  if (EPlotChartWindow* window = plot.ChartWindow()) window->RunChartDialog(dialog);
}

}  // namespace

int ERightMenuItem::GetFlags(EPlot&) const { return 0; }
std::string ERightMenuItem::GetText() const { return "Generic"; }
void ERightMenuItem::Execute(EPlot&) {}

std::unique_ptr<ERightMenuItem> plMenuSeparator() {
  auto item = std::make_unique<ERightMenuItem>();
  item->separator = true;
  return item;
}

void EMenuPlotData::Execute(EPlot& plot) { plot.EditPlotData(); }
void EMenuDisplayOptions::Execute(EPlot& plot) { chartDialog(plot, PLOT_DIALOG_OPTIONS); }
void EMenuAxisTitles::Execute(EPlot& plot) { plot.EditAxisTitles(); }
void EMenuSaveDefaults::Execute(EPlot& plot) { plot.SaveDisplayDefaults(); }

EMenuLegendLocSubMenu::EMenuLegendLocSubMenu() {
  submenu = true;
  children.push_back(std::make_unique<EMenuLegendLocNone>());
  children.push_back(plMenuSeparator());
  children.push_back(std::make_unique<EMenuLegendLocTop>());
  children.push_back(std::make_unique<EMenuLegendLocBtm>());
  children.push_back(std::make_unique<EMenuLegendLocLeft>());
  children.push_back(std::make_unique<EMenuLegendLocRight>());
}

int EMenuLegendLoc::GetFlags(EPlot& plot) const {
  const bool shown = plot.Legend().shown;
  if (m_location < 0) return shown ? 0 : PLOT_MENU_CHECKED;
  // With the legend shown and the location property at 2, the item built with 2 gives 8 and its
  // siblings 0; with the legend hidden only the -1 item is checked.
  return shown && plot.GetIntProperty(PLOT_LEGEND_LOCATION) == m_location ? PLOT_MENU_CHECKED : 0;
}

void EMenuLegendLoc::Execute(EPlot& plot) { plot.Legend().SetLocation(m_location >= 0, m_location); }

int EMenuFrame::GetFlags(EPlot& plot) const { return plot.GetIntProperty(kZoomed) != 0 ? 0 : PLOT_MENU_GRAYED; }
void EMenuFrame::Execute(EPlot& plot) { plot.Frame(); }
void EMenuMax::Execute(EPlot& plot) { chartDialog(plot, PLOT_DIALOG_MAXIMIZE); }
void EMenuShowValues::Execute(EPlot& plot) { plot.ViewValues(); }
void EMenuExport::Execute(EPlot& plot) { chartDialog(plot, PLOT_DIALOG_EXPORT); }
