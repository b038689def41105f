/*
 * Shows a table of records in a read-only grid with headings, a status text and a context menu for
 * sorting, copying and identifying. LayOutTable sizes the grid and writes the headings, the cells
 * are then filled, and ShowRecordCount comes last because it triggers the one redraw. Row 0 and
 * column 0 are headings throughout, which the menu relies on to tell what was clicked.
 */
#include "gis/shapefile/ui/CDlgAttributeGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <set>

#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {
enum { IDD_ATTRIBUTES = 137, IDC_GRID = 2381, IDC_OK = 1, IDC_HELP = 56565 };
enum { MENU_FIRST = 1, MENU_SECOND = 2 };
}  // namespace

CDlgAttributeGrid::CDlgAttributeGrid(QWidget* parent)
    : CDialogZELT(IDD_ATTRIBUTES, parent), m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Attributes");
  // Closing deletes the dialog, so it must be created with new and not be used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  m_sheet->setObjectName("grid");
  setKitControlId(m_sheet, IDC_GRID);
  m_sheet->SetEditable(false);
  m_sheet->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_sheet, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { OnGridRightClick(at); });
  auto* status = new QLabel("Put info stuff here", this);
  status->setObjectName("status");
  setKitControlId(status, IDC_ATTRIBUTES_STATUS);
  auto* help = new CButtonZELT("Help", IDC_HELP, this);
  auto* ok = new CButtonZELT("OK", IDC_OK, this);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(help);
  bottom->addWidget(status, 1);
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(bottom);
  resize(480, 320);
}

// One extra row and column hold the headings: 3 fields and 10 records make 11 rows by 4 columns,
// with field c in column c + 1 and record numbers counting from 1.
void CDlgAttributeGrid::LayOutTable(const std::vector<std::string>& fields, int records) {
  m_sheet->SetRowCount(records + 1);
  m_sheet->SetColumnCount(static_cast<int>(fields.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  // Stored without a redraw each: ShowRecordCount shows the filled grid once.
  for (std::size_t c = 0; c < fields.size(); ++c) m_sheet->StoreItemText(0, static_cast<int>(c) + 1, fields[c]);
  for (int r = 1; r <= records; ++r) m_sheet->StoreItemText(r, 0, std::to_string(r));
}

void CDlgAttributeGrid::ShowRecordCount(int records) {
  dlgSetItemText(this, IDC_ATTRIBUTES_STATUS, QString("%1 records.").arg(records));
  m_sheet->Refresh();
  // Column widths are fitted to the contents, so the cells must be stored by now.
  m_sheet->resizeColumnsToContents();
}

void CDlgAttributeGrid::OnGridRightClick(const QPoint& at) {
  const QModelIndex cell = m_sheet->indexAt(at);
  if (!cell.isValid()) return;
  std::set<int> rows;
  for (const QModelIndex& selected : m_sheet->selectionModel()->selectedIndexes()) rows.insert(selected.row());
  const bool header = cell.row() == 0 || cell.column() == 0;
  // A click on a data cell needs a selection to act on; a heading cell works without one.
  if (rows.empty() && !header) return;
  // Identify is offered on the record number column alone, and only if the dialog supports it.
  const bool identify = cell.row() != 0 && cell.column() == 0 && IdentifiesRecords();
  QMenu menu(this);
  if (cell.row() == 0) {
    menu.addAction("Sort &Ascending")->setData(MENU_FIRST);
    menu.addAction("Sort &Descending")->setData(MENU_SECOND);
  } else {
    // Identify and Copy share an id with the ascending sort, so the code after the menu tells them
    // apart by the same row and identify tests.
    menu.addAction(identify ? "&Identify" : "&Copy")->setData(MENU_FIRST);
  }
  QAction* chosen = menu.exec(m_sheet->viewport()->mapToGlobal(at));
  // The menu was dismissed without a choice.
  if (!chosen) return;
  if (cell.row() == 0) {
    // The view's selection marks cells, not rows: it would stay on the old places.
    m_sheet->clearSelection();
    m_sheet->SortTextItems(cell.column(), chosen->data().toInt() == MENU_FIRST);
  } else if (identify) {
    OnIdentify(cell.row());
  } else {
    m_sheet->CopySelectedCells();
  }
  m_sheet->Refresh();
}
