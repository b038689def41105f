/*
 * Edits scatter point properties in a table dialog and registers that dialog as the callback
 * through which the point properties code opens it.
 */
#include "app/scatter/ui/DlgScatOpts.h"

#include <QApplication>

#include "geom/scatter/ScatterPointProperties.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

constexpr int kLabelColumn = 2;
constexpr int kLabelMinimumWidth = 100;

}  // namespace

CDlgScatOpts::CDlgScatOpts(const EAttTable* table, QWidget* parent) : CDlgTableDS(table, IDD_TABLE, parent) {
  // With two read-only columns, 0 and 1, the label in column 2 is the first that can be edited.
  m_numReadOnlyColumns = 2;
  SetAllRow(false);
  SetTitle("Properties");
}

bool CDlgScatOpts::OnInitDialog() {
  CDlgTableDS::OnInitDialog();
  // A label column sized to short labels would leave no room to type a longer one.
  if (Grid()->columnWidth(kLabelColumn) < kLabelMinimumWidth) Grid()->SetColumnWidth(kLabelColumn, kLabelMinimumWidth);
  return true;
}

// The caller's table is overwritten only on OK; otherwise the callback returns false and leaves it
// unchanged.
void scInstallScatOptsDialog() {
  scSetPointPropertiesDialog([](EAttTable& table) {
    CDlgScatOpts dialog(&table, QApplication::activeWindow());
    if (dialog.DoModal() != IDC_KIT_OK) return false;
    table = *dialog.GetWorkingTable();
    return true;
  });
}
