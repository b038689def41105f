#pragma once
// The Properties sheet: the rows of a caller in a three-column spreadsheet ("Item", "Value",
// "Units"). Editable values are committed as each cell edit ends (bounds clamp); names are checked
// on OK. With no editable row the dialog offers only "Done".
#include <string>
#include <vector>

#include "core/properties/PropertyItem.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;
class QPushButton;

class CDlgSelectionInfo : public CDialogZELT, public GridNotifyHandler {
 public:
  CDlgSelectionInfo(QWidget* parent, const std::vector<PropertyItem>& items, const std::string& title);

  const std::vector<PropertyItem>& Items() const { return m_items; }
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  // Shows the rows again (a dialog that changes them wholesale).
  void FillRows();
  std::vector<PropertyItem> m_items;

 private:
  bool CheckNames();

  CSpreadSheetZELT* m_sheet;
  QPushButton* m_ok;
  QPushButton* m_cancel;
};

// Installs the sheet behind seShowProperties; it runs on the UI thread whoever calls.
void seInstallPropertySheet();
