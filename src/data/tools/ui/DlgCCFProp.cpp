/*
 * Shows a flow table through the shared table dialog with OK disabled, and hooks itself into the
 * dataset services so that flow nodes can open it.
 */
#include "data/tools/ui/DlgCCFProp.h"

#include "data/tools/items/DataSetItems.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"

CDlgCCFProp::CDlgCCFProp(const EAttTable* table, QWidget* parent) : CDlgTableDS(table, -1, parent) {
  SetAllRow(false);
}

void CDlgCCFProp::DoDataExchange(CDataExchange& dx) {
  CDlgTableDS::DoDataExchange(dx);
  m_ok->setEnabled(false);
  m_cancel->setText("Done");
  setWindowTitle("View Values");
}

void CDlgCCFProp::OnResize(int dx, int dy) {
  // The grid grows with the window, while Done follows the lower right corner and Help the lower
  // edge.
  MoveControl(Grid(), 0, 0, dx, dy);
  MoveControl(m_cancel, dx, dy, 0, 0);
  MoveControl(m_help, 0, dy, 0, 0);
}

// Changes one hook in a copy of the services, which keeps the others.
void fnInstallCcfValuesDialog() {
  DataSetItemServices services = fnGetDataSetItemServices();
  services.showCcfTable = [](const EAttTable& table) {
    CDlgCCFProp dialog(&table);
    dialog.DoModal();
  };
  fnSetDataSetItemServices(std::move(services));
}
