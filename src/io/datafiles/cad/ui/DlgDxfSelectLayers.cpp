/*
 * Shows the layer names in a grid of tick boxes and hands the user's choice back as flags in the
 * same order. The constructor only builds the widgets; OnInitDialog fills the grid and texts from
 * the stored arguments, and from then on the grid holds the state of the ticks. A change of the
 * "All" box is copied to the layer rows, and GetFlags reads those rows once DoModal has returned.
 * The delete command at the end uses the same dialog with the name edit hidden.
 */
#include "io/datafiles/cad/ui/DlgDxfSelectLayers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "display/CadData.h"
#include "display/CadLayers.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDD_SELECT_LAYERS = 4344, IDC_PROMPT = 2706, IDC_GRID = 2311, IDC_LABEL = 2332, IDC_NAME = 125 };
// Row 0 is the header and row 1 the "All" box, so layer i sits in row 2 + i; column 0 holds the
// row labels.
constexpr int kAllRow = 1, kFirstLayerRow = 2, kTickColumn = 1, kNameColumn = 2;

}  // namespace

CDlgDxfSelectLayers::CDlgDxfSelectLayers(const std::vector<std::string>& names, const std::vector<unsigned char>& flags,
                                         const std::string& title, const std::string& prompt, const std::string& label,
                                         const std::string& defaultName, bool deleteMode, QWidget* parent)
    : CDialogZELT(IDD_SELECT_LAYERS, parent),
      m_names(names),
      m_flags(flags),
      m_title(title),
      m_prompt(prompt),
      m_label(label),
      m_name(defaultName),
      m_deleteMode(deleteMode),
      m_sheet(new CSpreadSheetZELT(this)),
      m_promptText(kitLabel("", IDC_PROMPT, this)),
      m_labelText(kitLabel("Name:", IDC_LABEL, this)),
      m_edit(new CEditZELT(IDC_NAME, this)) {
  setWindowTitle("Select CAD Layers");
  m_nFlags |= 0x1;  // resizable: the layout grows the grid and keeps the name and buttons below it
  setKitControlId(m_sheet, IDC_GRID);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_promptText);
  layout->addWidget(m_sheet, 1);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(m_labelText);
  nameRow->addWidget(m_edit, 1);
  layout->addLayout(nameRow);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgDxfSelectLayers::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  setMinimumSize(size());
  const int layers = static_cast<int>(m_names.size());
  // The two extra rows are the header and "All": three layers give five rows, the layers in rows 2
  // to 4.
  m_sheet->SetRowCount(layers + kFirstLayerRow);
  m_sheet->SetColumnCount(3);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  // Flags whose count differs from the names cannot be matched to layers, so they are ignored as a
  // whole and every box starts unticked.
  const bool flagsGiven = m_flags.size() == m_names.size();
  bool all = true;
  for (int i = 0; i < layers; ++i) {
    const int row = kFirstLayerRow + i;
    const bool on = flagsGiven && m_flags[static_cast<std::size_t>(i)] != 0;
    all = all && on;
    m_sheet->SetItemText(row, 0, std::to_string(i + 1));
    tick(row, on);
    m_sheet->SetItemText(row, kNameColumn, m_names[static_cast<std::size_t>(i)]);
    m_sheet->SetItemState(row, kNameColumn, CELL_READONLY);
  }
  m_sheet->SetItemText(0, kTickColumn, "  ");
  m_sheet->SetItemText(0, kNameColumn, "Layer Name");
  m_sheet->SetItemText(kAllRow, 0, "All");
  // Starts ticked only if every layer does; one unticked layer is enough to clear it.
  tick(kAllRow, all && flagsGiven);
  m_sheet->SetItemState(kAllRow, kNameColumn, CELL_READONLY);
  m_sheet->resizeColumnsToContents();
  m_sheet->horizontalHeader()->setStretchLastSection(true);
  setWindowTitle(QString::fromStdString(m_title));
  m_promptText->setText(QString::fromStdString(m_prompt));
  m_labelText->setText(QString::fromStdString(m_label));
  m_edit->SetText(QString::fromStdString(m_name));
  if (m_deleteMode) {
    m_labelText->hide();
    m_edit->hide();
    // Item 1 is the OK button, the same number that DoModal returns when it is accepted.
    if (auto* ok = qobject_cast<QPushButton*>(kitDialogItem(this, 1))) ok->setText("Delete");
  }
  return result;
}

// A cell that is missing or is no checkbox counts as unticked.
bool CDlgDxfSelectLayers::ticked(int row) const {
  auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, kTickColumn));
  return cell && cell->GetData() != 0;
}

// The cell kind is set first because the cast below finds a checkbox only once the cell has become
// one.
void CDlgDxfSelectLayers::tick(int row, bool on) {
  SpreadSheetCellKind box;
  box.column = kTickColumn;
  box.kind = SHEET_CHECKBOX;
  box.checked = on;
  m_sheet->SetCellKind(row, kTickColumn, box);
  if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, kTickColumn))) cell->SetData(on);
}

// Works one way only: a change in a layer row is filtered out here, so unticking a single layer
// leaves the "All" box as it was. The same filter keeps changes of the layer boxes from starting
// another pass.
int CDlgDxfSelectLayers::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_sheet || code != GRID_CELL_CHANGED || row != kAllRow || column != kTickColumn) return 0;
  const bool all = ticked(kAllRow);
  for (int r = kFirstLayerRow; r < kFirstLayerRow + static_cast<int>(m_names.size()); ++r)
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(r, kTickColumn))) cell->SetData(all);
  m_sheet->Refresh();
  return 0;
}

// Reads the grid at the time of the call and skips the "All" row, so entry i belongs to name i.
// The dialog object must still exist, though it may already be closed.
std::vector<unsigned char> CDlgDxfSelectLayers::GetFlags() const {
  std::vector<unsigned char> flags;
  for (int r = kFirstLayerRow; r < kFirstLayerRow + static_cast<int>(m_names.size()); ++r)
    flags.push_back(ticked(r) ? 1 : 0);
  return flags;
}

// The name is taken over only here, so after Cancel GetName still returns the default name.
void CDlgDxfSelectLayers::OnOK() {
  m_name = m_edit->text().toStdString();
  CDialogZELT::OnOK();
}

bool dxSelectAndDeleteCADLayers() {
  std::vector<std::string> names;
  if (!dxHaveCADData() || dxGetCADLayerNames(names) == 0) return false;
  // One flag of 1 per name makes the dialog open with every layer ticked; the user unticks what
  // should stay.
  CDlgDxfSelectLayers dialog(names, std::vector<unsigned char>(names.size(), 1), "Delete",
                             "Select the layers you want to delete.", "", "", true, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  const std::vector<unsigned char> flags = dialog.GetFlags();
  std::vector<int> chosen;
  // The deletion takes positions in the name list instead of flags: 1, 0, 1 becomes 0, 2.
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) chosen.push_back(static_cast<int>(i));
  // Accepting with nothing ticked still gets here with an empty list, and the function returns
  // true.
  dxDeleteCADLayers(chosen);
  drRequestRedraw(0);
  return true;
}
