/*
 * Edits a private copy of the property rows in a spreadsheet and hands it back only on OK.
 * FillRows puts item i on sheet row i + 1, below the heading, and both OnGridNotify and CheckNames
 * rely on that offset to match rows with items. A finished value edit goes into its item at once,
 * while names are read from the sheet again when OK is pressed. The installed runner shows the
 * dialog in the GUI thread and copies the rows to the caller after acceptance.
 */
#include "edit/properties/ui/CDlgSelectionInfo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "edit/selection/SelectionInfo.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum { IDD_SELECTION_INFO = 4254, IDC_SHEET = 1783 };
enum { COLUMN_ITEM = 0, COLUMN_VALUE = 1, COLUMN_UNITS = 2 };

// Decides whether OK is offered; an empty list has nothing to edit and gives false.
bool anyEditable(const std::vector<PropertyItem>& items) {
  for (const PropertyItem& item : items)
    if (!item.readOnly) return true;
  return false;
}

// Decides whether the units column is sized to its contents or collapsed.
bool anyUnits(const std::vector<PropertyItem>& items) {
  for (const PropertyItem& item : items)
    if (!item.units.empty()) return true;
  return false;
}

}  // namespace

CDlgSelectionInfo::CDlgSelectionInfo(QWidget* parent, const std::vector<PropertyItem>& items, const std::string& title)
    : CDialogZELT(IDD_SELECTION_INFO, parent), m_items(items), m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle(QString::fromStdString(title));
  m_nFlags |= 0x1;
  setKitControlId(m_sheet, IDC_SHEET);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  m_ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  m_ok->setDefault(true);
  m_cancel = new CButtonZELT("Cancel", IDC_KIT_CANCEL, this);
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(buttons);
  resize(400, 376);
}

// The rows must be filled before the measuring below, because FillRows sets the column widths that
// the dialog's width is taken from.
bool CDlgSelectionInfo::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The bar shows what the sheet is about while it is open.
  ewUpdateXYZFBar();
  FillRows();
  if (!anyEditable(m_items)) {
    m_ok->hide();
    m_cancel->setText("Done");
    m_cancel->setDefault(true);
  }
  // The dialog may grow here but does not shrink: at 400 wide, columns totalling 500 make it 560,
  // while columns totalling 300 leave it at 400.
  int width = 0;
  for (int c = 0; c < m_sheet->GetColumnCount(); ++c) width += m_sheet->columnWidth(c);
  resize(std::max(this->width(), width + 60), height());
  return true;
}

void CDlgSelectionInfo::FillRows() {
  // The fill can be repeated with other items, so the count drops to zero before the new rows are
  // made. The extra row is the heading, which an empty item list still shows.
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(3);
  m_sheet->SetRowCount(static_cast<int>(m_items.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetItemText(0, COLUMN_ITEM, "Item");
  m_sheet->SetItemText(0, COLUMN_VALUE, "Value");
  m_sheet->SetItemText(0, COLUMN_UNITS, "Units");
  for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
    const PropertyItem& item = m_items[i];
    const int row = i + 1;
    // Only an editable list gets a combo of its choices; a read-only one stays a plain cell.
    if (item.type == PROPERTY_LIST && !item.readOnly) {
      SpreadSheetCellKind kind;
      kind.column = COLUMN_VALUE;
      kind.kind = SHEET_COMBO;
      kind.options = item.choices;
      m_sheet->SetCellKind(row, COLUMN_VALUE, kind);
    }
    m_sheet->SetItemText(row, COLUMN_ITEM, item.label);
    m_sheet->SetItemText(row, COLUMN_VALUE, seGetPropertyText(item));
    m_sheet->SetItemText(row, COLUMN_UNITS, item.units);
    m_sheet->SetItemState(row, COLUMN_ITEM, CELL_READONLY);
    m_sheet->SetItemState(row, COLUMN_UNITS, CELL_READONLY);
    if (item.readOnly) m_sheet->SetItemState(row, COLUMN_VALUE, CELL_READONLY);
  }
  m_sheet->resizeColumnToContents(COLUMN_ITEM);
  m_sheet->resizeColumnToContents(COLUMN_VALUE);
  if (anyUnits(m_items)) {
    m_sheet->resizeColumnToContents(COLUMN_UNITS);
  } else {
    // The column stays in the sheet at width 0, so the column numbers hold with or without units.
    m_sheet->SetColumnWidth(COLUMN_UNITS, 0);
  }
  m_sheet->Refresh();
}

// With 5 items, rows 1 to 5 pass and the heading row 0 is turned away. The text that comes back
// from the commit replaces the typed one, as a clamped value can differ from it.
int CDlgSelectionInfo::OnGridNotify(QWidget*, int code, int row, int column) {
  if ((code != GRID_END_EDIT && code != GRID_CELL_CHANGED) || column != COLUMN_VALUE) return 0;
  if (row < 1 || row > static_cast<int>(m_items.size())) return 0;
  const std::string shown = seCommitPropertyText(m_items[row - 1], m_sheet->GetItemText(row, column));
  m_sheet->SetItemText(row, column, shown);
  m_sheet->Refresh();
  return 0;
}

// Stops at the first name that cannot be used. Each name is stored in its item as it is checked,
// so a failure further down leaves the earlier items already updated.
bool CDlgSelectionInfo::CheckNames() {
  bool warnedInvalid = false;
  for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
    PropertyItem& item = m_items[i];
    if (item.type != PROPERTY_TEXT || !item.isName) continue;
    const int row = i + 1;
    std::string name = m_sheet->GetItemText(row, COLUMN_VALUE);
    // The check gets a copy, so name still holds the typed text for the removal of single
    // characters below.
    std::string cleaned = name;
    if (!ptValidateItemName(cleaned)) {
      ptWarnNameAllInvalid();
      m_sheet->SetItemText(row, COLUMN_VALUE, "");
      item.text.clear();
      m_sheet->Refresh();
      return false;
    }
    if (ptRemoveInvalidNameChars(name) > 0) {
      // One warning serves the whole pass, however many names lose characters; each of them is
      // still corrected in the sheet.
      if (!warnedInvalid) ptWarnInvalidCharacters();
      warnedInvalid = true;
      m_sheet->SetItemText(row, COLUMN_VALUE, name);
      m_sheet->Refresh();
    }
    item.text = name;
    if (name.empty()) {
      utMessage(MSG_WARNING, "Please enter a name");
      m_sheet->setFocus();
      return false;
    }
  }
  return true;
}

// Returning before the base call keeps the dialog open for another try.
void CDlgSelectionInfo::OnOK() {
  if (!CheckNames()) return;
  CDialogZELT::OnOK();
}

void seInstallPropertySheet() {
  seSetPropertySheetRunner([](std::vector<PropertyItem>& items, const std::string& title) {
    return ouCallInGuiThread([&items, &title] {
             CDlgSelectionInfo dialog(QApplication::activeWindow(), items, title);
             if (dialog.DoModal() != IDC_KIT_OK) return 0;
             items = dialog.Items();
             return 1;
           }) == 1;
  });
}
