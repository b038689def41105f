/*
 * Installs the value editor, the activity editor and the statistics sheet in the service table
 * that the dataset nodes read. The table is copied, altered and written back whole, so hooks set
 * by other modules survive. The information dialog is installed first: a copy taken earlier would
 * drop, on writing back, any hook installed in between.
 */
#include "data/tools/ui/DataSetEditors.h"

#include <QApplication>

#include "core/project/ProjectState.h"
#include "core/properties/PropertyItem.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tools/ui/DlgFnEditDataSet.h"
#include "data/tools/ui/DlgFnInactiveFlags.h"
#include "uikit/KitFrame.h"
#include "wingui/redraw/RedrawRequests.h"

void fnInstallDataSetEditors() {
  fnInstallDataSetInfoDialog();
  DataSetItemServices services = fnGetDataSetItemServices();
  services.editValues = [](functionrec& dataset, int valueKind, int numValues, int numCells,
                           bool editable) -> functionrec* {
    // The dialog may end up on another dataset than the one passed in, so the answer is read from
    // it while it still exists.
    CDlgFnEditDataSet dialog(&dataset, valueKind, numValues, numCells, editable, QApplication::activeWindow());
    return dialog.DoModal() == 1 ? dialog.GetDataSet() : nullptr;
  };
  services.editActivity = [](functionrec& dataset, int numValues, int numCells) -> functionrec* {
    CDlgFnInactiveFlags dialog(&dataset, numValues, numCells, QApplication::activeWindow());
    return dialog.DoModal() == 1 ? dialog.GetDataSet() : nullptr;
  };
  services.showStatistics = [](const std::vector<std::pair<std::string, double>>& rows, const std::string& title) {
    std::vector<PropertyItem> sheet;
    for (const auto& [name, value] : rows) sheet.push_back(PropertyItem::Real(name, value, "", true));
    return seShowProperties(sheet, title);
  };
  // The remaining two hooks are only fallbacks: one that is installed already stays in force.
  if (!services.setProjectModified) {
    services.setProjectModified = [] { kitFrame().setProjectModifiedFlags(PM_DATA); };
  }
  if (!services.requestRedraw) services.requestRedraw = [] { drRequestRedraw(0); };
  fnSetDataSetItemServices(std::move(services));
}
