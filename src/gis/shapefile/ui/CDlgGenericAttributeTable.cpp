#include "gis/shapefile/ui/CDlgGenericAttributeTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <set>

#include "base/Messages.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "wingui/os/ui/QtDesktop.h"

namespace {
enum { IDD_ATTRIBUTES = 137, IDC_GRID = 2381, IDC_STATUS = 35, IDC_OK = 1, IDC_HELP = 56565 };
enum { MENU_FIRST = 1, MENU_SECOND = 2 };
}  // namespace

CDlgGenericAttributeTable::CDlgGenericAttributeTable(EShapefile& shapefile, EGenericDbase& table, QWidget* parent)
    : CDialogZELT(IDD_ATTRIBUTES, parent), m_shapefile(&shapefile), m_table(&table),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Attributes");
  setAttribute(Qt::WA_DeleteOnClose);
  m_sheet->setObjectName("grid");
  setKitControlId(m_sheet, IDC_GRID);
  m_sheet->SetEditable(false);
  m_sheet->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_sheet, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { OnGridRightClick(at); });
  auto* status = new QLabel("Put info stuff here", this);
  status->setObjectName("status");
  setKitControlId(status, IDC_STATUS);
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

bool CDlgGenericAttributeTable::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  Fill(true);
  m_table = nullptr;
  return true;
}

void CDlgGenericAttributeTable::Fill(bool refresh) {
  if (!refresh || !m_shapefile || !m_table) return;
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(0);
  utWaitCursor(1);
  const std::vector<std::string> names = m_table->GetFieldNames();
  const int records = m_table->GetRecordCount();
  if (names.empty()) {
    utWaitCursor(0);
    dlgShowItem(this, IDC_STATUS, 0);
    return;
  }
  m_sheet->SetRowCount(records + 1);
  m_sheet->SetColumnCount(static_cast<int>(names.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  for (std::size_t c = 0; c < names.size(); ++c) m_sheet->SetItemText(0, static_cast<int>(c) + 1, names[c]);
  for (int r = 1; r <= records; ++r) m_sheet->SetItemText(r, 0, std::to_string(r));
  // Rows are positions in the shape list, which runs from the file's last record to its first.
  int row = 1;
  for (const ArcShape* shape = m_shapefile->GetShapeList(); shape && row <= records; shape = shape->next, ++row) {
    const std::vector<std::string> texts = m_table->GetRecordTexts(*shape);
    for (std::size_t c = 0; c < texts.size() && c < names.size(); ++c)
      m_sheet->SetItemText(row, static_cast<int>(c) + 1, texts[c]);
  }
  dlgSetItemText(this, IDC_STATUS, QString("%1 records.").arg(records));
  m_sheet->Refresh();
  m_sheet->resizeColumnsToContents();
  utWaitCursor(0);
}

void CDlgGenericAttributeTable::OnGridRightClick(const QPoint& at) {
  const QModelIndex cell = m_sheet->indexAt(at);
  if (!cell.isValid()) return;
  std::set<int> rows;
  for (const QModelIndex& selected : m_sheet->selectionModel()->selectedIndexes()) rows.insert(selected.row());
  const bool header = cell.row() == 0 || cell.column() == 0;
  if (rows.empty() && !header) return;
  QMenu menu(this);
  if (cell.row() == 0) {
    menu.addAction("Sort &Ascending")->setData(MENU_FIRST);
    menu.addAction("Sort &Descending")->setData(MENU_SECOND);
  } else {
    menu.addAction("&Copy")->setData(MENU_FIRST);
  }
  QAction* chosen = menu.exec(m_sheet->viewport()->mapToGlobal(at));
  if (!chosen) return;
  if (cell.row() == 0)
    m_sheet->SortTextItems(cell.column(), chosen->data().toInt() == MENU_FIRST);
  else
    m_sheet->CopySelectedCells();
  m_sheet->Refresh();
}

void giShowAttributeTableWindow(EShapefile& shapefile) {
  EShapefileDbase table(shapefile);
  auto* window = new CDlgGenericAttributeTable(shapefile, table, ouQtMainWindow());
  window->show();
  // Everything shown was read while the window initialised; the table object goes now.
}
