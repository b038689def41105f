/*
 * Lists the ids of a material set in a table sorted by k, i and j, and turns the edited column
 * back into ids in cell order. The constructor sorts the cells and records in m_rowCell which cell
 * each row shows. OnOK uses that map to put every readable entry into m_ids, a copy of the ids
 * passed in. The set itself is not touched here: the caller takes the result from Ids() once the
 * dialog has ended with OK.
 */
#include "geom/grid/matsets/ui/CDlgFnEditMatSet.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "base/text/FormatReal.h"
#include "geom/grid/GridQueries.h"
#include "uikit/ui/DialogButtons.h"

namespace {
enum { IDD_FN_EDIT_DATASET = 3362, COL_ID = 0, COL_K, COL_I, COL_J, COL_MAT };

QTableWidgetItem* cell(int value, bool editable) {
  auto* item = new QTableWidgetItem(QString::number(value));
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}
}  // namespace

CDlgFnEditMatSet::CDlgFnEditMatSet(const std::string& setName, double stepTime, const std::vector<int>& ids,
                                   bool editable, QWidget* parent)
    : CDialogZELT(IDD_FN_EDIT_DATASET, parent), m_ids(ids), m_table(new QTableWidget(this)) {
  // The dataset value editor's look, with the materials as its object and no display choice.
  setWindowTitle("Edit Data Set Values");
  // Rows run layer by layer, then row, then column, whatever the grid's own numbering.
  std::vector<std::array<int, 4>> order;  // k, i, j, cell index
  // geGet3DCellIJK is called with cell numbers from 1, while ids and m_rowCell are indexed from 0.
  for (int n = 0; n < static_cast<int>(ids.size()); ++n) {
    int i = 0, j = 0, k = 0;
    geGet3DCellIJK(n + 1, &i, &j, &k, -1, -1, -1);
    order.push_back({k, i, j, n});
  }
  // Arrays compare element by element, so k decides first, then i, then j. {1, 1, 2, 7} sorts
  // before {1, 2, 1, 3}: cell index 7 gets the row above cell index 3.
  std::sort(order.begin(), order.end());
  m_table->setColumnCount(5);
  m_table->setHorizontalHeaderLabels({"id", "k", "i", "j", "Mat. ID"});
  m_table->setRowCount(static_cast<int>(order.size()));
  m_table->verticalHeader()->hide();
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    const auto [k, i, j, n] = order[row];
    m_rowCell.push_back(n);
    // The "id" column is the row's position in the sorted table, not the cell's index in the set.
    m_table->setItem(row, COL_ID, cell(row + 1, false));
    m_table->setItem(row, COL_K, cell(k, false));
    m_table->setItem(row, COL_I, cell(i, false));
    m_table->setItem(row, COL_J, cell(j, false));
    m_table->setItem(row, COL_MAT, cell(ids[n], editable));
  }
  auto* labels = new QGridLayout;
  const QString texts[3][2] = {{"Object:", "Materials"},
                               {"Data set:", QString::fromStdString(setName)},
                               {"Time step:", QString::fromStdString(ouFormatReal(stepTime, -1, 15, FORMAT_SINGLE))}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column) labels->addWidget(new QLabel(texts[row][column], this), row, column);
  labels->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(labels);
  layout->addWidget(m_table);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgFnEditMatSet::OnOK() {
  for (int row = 0; row < m_table->rowCount(); ++row) {
    // The spaces must go first, because from_chars does not skip leading white space.
    const std::string text = m_table->item(row, COL_MAT)->text().trimmed().toStdString();
    int id = 0;
    // The whole text must be one int: "12" is taken, while "12a", "7.5", an empty cell or a number
    // too large for int fails the test below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // A cell left unreadable keeps its id.
    if (error == std::errc() && end == text.data() + text.size()) m_ids[m_rowCell[row]] = id;
  }
  CDialogZELT::OnOK();
}
