/*
 * Shows a plot's values in a resizable window with a read-only sheet. The constructor builds the
 * controls and copies the table, so the caller's table need not outlive the dialog; OnInitDialog
 * then has FillTable turn the cell texts into sheet cells.
 */
#include "plots/widget/ui/CDlgPlotViewValues.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {
enum { IDD_VIEW_VALUES = 3417, IDC_SHEET = 1009, IDC_CLOSE = 1 };
// The smallest size the window can be tracked to.
constexpr int kMinWidth = 200, kMinHeight = 150;
}  // namespace

CDlgPlotViewValues::CDlgPlotViewValues(const plValuesTable& table, QWidget* parent)
    : CDialogZELT(IDD_VIEW_VALUES, parent), m_table(table), m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("View Values");
  m_sheet->setObjectName("sheet");
  setKitControlId(m_sheet, IDC_SHEET);
  auto* close = new CButtonZELT("OK", IDC_CLOSE, this);
  // OnInitDialog finds the button by this name to change its caption.
  close->setObjectName("close");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(buttons);
  resize(360, 226);  // 180 x 113 dialog units
}

bool CDlgPlotViewValues::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  FillTable();
  if (auto* close = findChild<CButtonZELT*>("close")) close->setText("Close");
  setMinimumSize(kMinWidth, kMinHeight);
  return true;
}

void CDlgPlotViewValues::FillTable() {
  const std::vector<std::vector<std::string>> cells = m_table.Cells();
  // This must equal the width of the rows from Cells(), since the loop below indexes by it: 3
  // subsets give 7 columns.
  const int columns = 2 * m_table.Subsets() + 1;
  // The sheet is sized first so that the cells written below exist.
  m_sheet->SetRowCount(static_cast<int>(cells.size()));
  m_sheet->SetColumnCount(columns);
  m_sheet->SetFixedRowCount(PLOT_VALUES_HEADER_ROWS);
  m_sheet->SetFixedColumnCount(0);
  const QColor face = palette().color(QPalette::Button);
  const GridColor background = gridRgb(face.red(), face.green(), face.blue());
  for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
    for (int c = 0; c < columns; ++c) {
      m_sheet->SetItemText(r, c, cells[std::size_t(r)][std::size_t(c)]);
      // Adding the flag to the present state keeps the cell's other state bits.
      m_sheet->SetItemState(r, c, m_sheet->GetItemState(r, c) | CELL_READONLY);
      if (CGridCell* cell = m_sheet->GetCell(r, c)) {
        cell->SetBackColor(background);
        cell->SetTextColor(GRID_BLACK);
      }
    }
  }
  m_sheet->Refresh();
}
