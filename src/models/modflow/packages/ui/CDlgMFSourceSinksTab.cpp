/*
 * Shows the entries of one source/sink kind, a row each, and edits them in place in the page data
 * it was given. A steady simulation gets columns of typed values and a transient one gets buttons
 * that open a curve editor; the table holds both sets and hides the one not in use. The four
 * columns of a set are counted as slots 0 to 3, and ListOfSlot turns a slot into an index into the
 * entry's lists. After a command changes the entries, columns, rows and display mode are rebuilt
 * in that order.
 */
#include "models/modflow/packages/ui/CDlgMFSourceSinksTab.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "data/series/ui/DlgXYSeries.h"
#include "geom/grid/GridQueries.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kWidth = 95;
// Value captions of the steady columns by kind; lists 0-2 then the layer list.
const char* const kMFSourceSinksTabCaptions[kSourceSinkPages][4] = {
    {"Flow Rate", "", "", ""},
    {"", "Head", "", ""},
    {"Elevation", "Conductance", "", ""},
    {"Stage", "Conductance", "Bed Elevation", ""},
    {"Head", "Conductance", "", ""},
    {"Flux", "", "", "Layer"},
    {"Elevation", "Ext. Depth", "Max. et.", "Layer"},
};

void mFSourceSinksTabSetColumnKind(CSpreadSheetZELT* sheet, int column, int kind, const std::string& label = "") {
  auto k = std::make_unique<SpreadSheetCellKind>();
  k->column = column;
  k->kind = kind;
  k->label = label;
  sheet->SetColumnKind(std::move(k));
}

}  // namespace

// The page is read in the initialiser list, so it must not be null. m_f is 1 for kind 0, the well,
// and 0 otherwise; it shifts the columns after the row header by one to make room for the name.
CDlgMFSourceSinksTab::CDlgMFSourceSinksTab(SourceSinkPageData* page, const std::vector<int>& selectedIds, int numPeriods,
                                           std::vector<double> times, bool transient, bool dates)
    : CPropertyPageZELT(442),
      m_page(page),
      m_selectedIds(selectedIds),
      m_numPeriods(numPeriods),
      m_times(std::move(times)),
      m_transient(transient),
      m_dates(dates),
      m_f(page->kind == 0 ? 1 : 0),
      m_table(new CSpreadSheetZELT(this)),
      m_showId(new CRadioButtonZELT("Display cell id", IDC_SHOW_ID, this)),
      m_showIjk(new CRadioButtonZELT("Display cell I, J, K", IDC_SHOW_IJK, this)),
      m_new(new QPushButton("New", this)),
      m_delete(new QPushButton("Delete", this)),
      m_deleteAll(new QPushButton("Delete All", this)) {
  SetPageTitle(Caption(page->kind));
  setKitControlId(m_table, IDC_TABLE);
  setKitControlId(m_new, IDC_NEW);
  setKitControlId(m_delete, IDC_DELETE);
  setKitControlId(m_deleteAll, IDC_DELETE_ALL);
  m_showId->setChecked(true);
  auto* row = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{m_showId, m_showIjk, m_new, m_delete, m_deleteAll}) row->addWidget(w);
  row->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_table, 1);
  layout->addLayout(row);
  connect(m_showId, &QRadioButton::clicked, this, [this] { UpdateDisplayMode(); });
  connect(m_showIjk, &QRadioButton::clicked, this, [this] { UpdateDisplayMode(); });
  // The numbers 0, 1 and 2 are the commands for new, delete and delete all, passed on to the page
  // data unchanged.
  connect(m_new, &QPushButton::clicked, this, [this] { OnEditCommand(0); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnEditCommand(1); });
  connect(m_deleteAll, &QPushButton::clicked, this, [this] { OnEditCommand(2); });
}

// The kind indexes the array directly, so it must lie between 0 and kSourceSinkPages - 1.
const char* CDlgMFSourceSinksTab::Caption(int kind) {
  static const char* const captions[kSourceSinkPages] = {"Well",         "Specified Head", "Drain",
                                                         "River",        "General Head",   "Recharge",
                                                         "Evapotranspiration"};
  return captions[kind];
}

bool CDlgMFSourceSinksTab::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  const bool list = m_page->IsListPage();
  m_new->setVisible(list), m_delete->setVisible(list), m_deleteAll->setVisible(list);
  connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { OnRowChanged(current.row()); });
  // BuildColumns makes the rows that FillRows writes to, so it has to run first.
  BuildColumns();
  FillRows();
  UpdateDisplayMode();
  return true;
}

std::string CDlgMFSourceSinksTab::ColumnCaption(int list) const { return kMFSourceSinksTabCaptions[m_page->kind][list]; }

// Apart from the layer slot and the transient specified head, a slot is shown when its caption is
// not empty. A river (kind 3) thus shows slots 0 to 2, and a steady specified head (kind 1) shows
// slot 1 alone.
bool CDlgMFSourceSinksTab::ColumnShown(int list) const {
  if (list == 3) return mfSourceSinkUsesLayer(m_page->kind);
  if (m_transient && m_page->kind == 1) return list == 0;  // one curve of both heads
  return *kMFSourceSinksTabCaptions[m_page->kind][list] != '\0';
}

// Only the layer slot needs translating, as its list index depends on the kind; slots 0 to 2 are
// their own list index.
int CDlgMFSourceSinksTab::ListOfSlot(int slot) const {
  return slot == 3 ? mfSourceSinkLayerList(m_page->kind) : slot;
}

// The result is a slot, which ListOfSlot still has to translate, or -1 for a column outside the
// four of the current mode. It relies on these four columns being adjacent.
int CDlgMFSourceSinksTab::ListOfColumn(int column) const {
  const int first = m_transient ? CurveColumn(0) : ValueColumn(0);
  return column >= first && column < first + 4 ? column - first : -1;
}

void CDlgMFSourceSinksTab::BuildColumns() {
  // Going back to the header row alone lets the column kinds be set before the entry rows are
  // made.
  m_table->SetRowCount(1);
  // The 13 are the row header, four position columns, four value columns and four curve columns;
  // the well's name makes it 14.
  m_table->SetColumnCount(m_f + 13);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  if (m_f) mFSourceSinksTabSetColumnKind(m_table, 1, SHEET_REMOVE_KIND);
  for (int l = 0; l < 3; ++l) mFSourceSinksTabSetColumnKind(m_table, ValueColumn(l), SHEET_REAL);
  mFSourceSinksTabSetColumnKind(m_table, ValueColumn(3), SHEET_INT);
  for (int l = 0; l < 4; ++l) mFSourceSinksTabSetColumnKind(m_table, CurveColumn(l), SHEET_BUTTON, "Edit Curve...");
  m_table->SetRowCount(static_cast<int>(m_page->entries.size()) + 1);
  if (m_f) m_table->SetItemText(0, 1, "Name");
  const char* ids[4] = {"ID", "I", "J", "K"};
  for (int c = 0; c < 4; ++c) m_table->SetItemText(0, m_f + 1 + c, ids[c]);
  for (int l = 0; l < 4; ++l) {
    // A transient specified head edits both heads in one curve, captioned "Head".
    const std::string caption = m_transient && m_page->kind == 1 && l == 0 ? "Head" : ColumnCaption(l);
    m_table->SetItemText(0, ValueColumn(l), caption);
    m_table->SetItemText(0, CurveColumn(l), caption);
    // Of a shown slot's two columns just one is visible: the value column when steady, the curve
    // column when transient.
    m_table->SetColumnWidth(ValueColumn(l), !m_transient && ColumnShown(l) ? kWidth : 0);
    m_table->SetColumnWidth(CurveColumn(l), m_transient && ColumnShown(l) ? kWidth : 0);
    m_table->setColumnHidden(ValueColumn(l), m_transient || !ColumnShown(l));
    m_table->setColumnHidden(CurveColumn(l), !m_transient || !ColumnShown(l));
  }
  m_table->SetColumnWidth(0, 15);
  // The row header and the cell position are read-only; the well's name is not.
  for (int r = 0; r < m_table->GetRowCount(); ++r)
    for (int c = 0; c <= m_f + 4; ++c)
      if (CGridCell* cell = m_table->GetCell(r, c); cell && (c == 0 || c > m_f))
        cell->SetState(cell->GetState() | CELL_READONLY);
}

void CDlgMFSourceSinksTab::FillRows() {
  for (size_t e = 0; e < m_page->entries.size(); ++e) {
    const int r = static_cast<int>(e) + 1;
    const SourceSinkEntry& entry = m_page->entries[e];
    int i = 0, j = 0, k = 0;
    geGet3DCellIJK(entry.cellId, &i, &j, &k, -1, -1, -1);
    if (m_f) m_table->SetItemText(r, 1, m_page->names[e]);
    m_table->SetItemText(r, m_f + 1, std::to_string(entry.cellId));
    m_table->SetItemText(r, m_f + 2, std::to_string(i));
    m_table->SetItemText(r, m_f + 3, std::to_string(j));
    m_table->SetItemText(r, m_f + 4, std::to_string(k));
    // Transient rows show only buttons, so there are no values to write.
    if (m_transient) continue;
    for (int l = 0; l < 4; ++l) {
      const int list = ListOfSlot(l);
      // An entry may have fewer lists than the page has slots, or empty ones; those cells get no
      // text.
      if (!ColumnShown(l) || list >= static_cast<int>(entry.lists.size()) || entry.lists[list].empty()) continue;
      // A steady row shows the first period's value, the same element that OnEndEdit writes.
      const double v = entry.lists[list][0];
      // Layers are stored as doubles like the other values but shown as whole numbers, so 3.0
      // appears as "3".
      m_table->SetItemText(r, ValueColumn(l), l == 3 ? std::to_string(static_cast<int>(v)) : ouFormatReal(v, -1, 15, 0));
    }
  }
  if (m_f) m_table->resizeColumnToContents(1);
  MarkCurrentRow();
}

void CDlgMFSourceSinksTab::MarkCurrentRow() {
  // The marker of the current entry is a text arrow in the right-aligned row header.
  for (int r = 1; r < m_table->GetRowCount(); ++r) m_table->SetItemText(r, 0, r - 1 == m_page->current ? ">" : "");
  m_table->Refresh();
}

void CDlgMFSourceSinksTab::UpdateDisplayMode() {
  const bool ijk = m_showIjk->isChecked();
  m_table->setColumnHidden(m_f + 1, ijk);
  for (int c = m_f + 2; c <= m_f + 4; ++c) {
    m_table->setColumnHidden(c, !ijk);
    m_table->SetColumnWidth(c, ijk ? 30 : 0);
  }
  if (!ijk) m_table->resizeColumnToContents(m_f + 1);
  // New is left out here, so that a first entry can be added to an empty page.
  const bool entries = !m_page->entries.empty();
  m_table->setEnabled(entries);
  m_delete->setEnabled(entries);
  m_deleteAll->setEnabled(entries);
}

// A command can change the number of entries, so the table is rebuilt from the page data.
// UpdateDisplayMode comes last and enables the table and the delete buttons according to what is
// left.
void CDlgMFSourceSinksTab::OnEditCommand(int command) {
  m_page->EditCommand(command, m_selectedIds, m_numPeriods);
  BuildColumns();
  FillRows();
  UpdateDisplayMode();
}

void CDlgMFSourceSinksTab::OnRowChanged(int row) {
  // Qt reports row -1 when there is no current row, and row 0 is the header; neither changes the
  // current entry.
  if (row < 1 || row > static_cast<int>(m_page->entries.size())) return;
  m_page->current = row - 1;
  MarkCurrentRow();
}

int CDlgMFSourceSinksTab::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // This range test lets both handlers below use row - 1 as an entry index without checking it
  // again.
  if (grid != m_table || row < 1 || row > static_cast<int>(m_page->entries.size())) return 0;
  if (code == GRID_END_EDIT) OnEndEdit(row, column);
  if (code == GRID_CELL_CHANGED) OnCurveButton(row, column);
  return 0;
}

void CDlgMFSourceSinksTab::OnEndEdit(int row, int column) {
  const size_t e = static_cast<size_t>(row - 1);
  const std::string text = m_table->GetItemText(row, column);
  if (m_f && column == 1) {
    m_page->names[e] = text;
    return;
  }
  // When transient, values change through the curve editor only, so typed text in other columns
  // than the name is ignored.
  const int slot = m_transient ? -1 : ListOfColumn(column);
  const int list = slot < 0 ? -1 : ListOfSlot(slot);
  double v = 0.0;
  // Text that is not a number leaves the stored value alone.
  if (list < 0 || scanDouble(text, v) != ScanResult::Converted) return;
  std::vector<std::vector<double>>& lists = m_page->entries[e].lists;
  // Missing lists are created on the first edit: writing list 2 of an entry without lists makes
  // three. The edited list, if empty, gets a zero for each period, and at least one element so
  // that index 0 exists.
  if (static_cast<int>(lists.size()) <= list) lists.resize(static_cast<size_t>(list) + 1);
  if (lists[list].empty()) lists[list].assign(static_cast<size_t>(std::max(1, m_numPeriods)), 0.0);
  lists[list][0] = v;
}

void CDlgMFSourceSinksTab::OnCurveButton(int row, int column) {
  // Mirrors OnEndEdit: the buttons act only when transient.
  const int slot = m_transient ? ListOfColumn(column) : -1;
  if (slot < 0) return;
  const int list = ListOfSlot(slot);
  SourceSinkEntry& entry = m_page->entries[static_cast<size_t>(row - 1)];
  // The head curve uses lists 0 and 1 whatever the slot, hence the minimum index of 1.
  if (static_cast<int>(entry.lists.size()) <= std::max(list, 1)) entry.lists.resize(4);
  // Brings each list to one value per period, padding with zeros or cutting the end. Both curve
  // editors depend on this length.
  for (std::vector<double>& l : entry.lists) l.resize(static_cast<size_t>(m_numPeriods), 0.0);
  if (m_page->kind == 1)
    EditHeadCurve(entry);
  else
    EditValueCurve(entry.lists[list], ColumnCaption(slot));
}

// Edits one value per period as a curve over the period boundaries. There must be one time more
// than values, or nothing happens and false is returned.
bool CDlgMFSourceSinksTab::EditValueCurve(std::vector<double>& values, const std::string& yTitle) {
  if (values.empty() || m_times.size() != values.size() + 1) return false;
  std::vector<double> y = values;
  // The last value is repeated to give the final boundary a point: times 0, 10, 20 with values 5
  // and 7 are drawn as 5, 7, 7. The extra point is dropped on the way back.
  y.push_back(values.back());
  int id = xyNewSeries(XY_NO_LIST, m_times, y, "");
  xySetDateTimeFlag(id, m_dates);
  const bool ok = xyEditSeries(XY_NO_LIST, &id, 0, "Time", yTitle, -1, nullptr, nullptr) == 1;
  std::vector<double> edited;
  if (ok) xyGetYValues(id, edited);
  // After a cancel the edited list is still empty, so the loop copies nothing and the old values
  // remain. The temporary series is deleted in either case.
  for (size_t k = 0; k < values.size() && k < edited.size(); ++k) values[k] = edited[k];
  xyDeleteSeries(id);
  return ok;
}

// Edits the heads at the start (list 0) and end (list 1) of each period as one curve. List 1 must
// be as long as list 0, which OnCurveButton ensures before the call.
bool CDlgMFSourceSinksTab::EditHeadCurve(SourceSinkEntry& entry) {
  const size_t n = entry.lists[0].size();
  if (n == 0 || m_times.size() != n + 1) return false;
  std::vector<double> x, y;
  // Each period adds two points, so inner boundaries occur twice and the head can jump there.
  // Times 0, 10, 20 with start heads 1, 3 and end heads 2, 4 give x = 0, 10, 10, 20 and y = 1, 2,
  // 3, 4.
  for (size_t k = 0; k < n; ++k) {
    x.push_back(m_times[k]), y.push_back(entry.lists[0][k]);
    x.push_back(m_times[k + 1]), y.push_back(entry.lists[1][k]);
  }
  int id = xyNewSeries(XY_NO_LIST, x, y, "");
  xySetDateTimeFlag(id, m_dates);
  const bool ok = xyEditSeries(XY_NO_LIST, &id, 0, "Time", "Head", -1, nullptr, nullptr) == 1;
  std::vector<double> edited;
  if (ok) xyGetYValues(id, edited);
  // Even points go back to the start heads and odd ones to the end heads. The test on 2 * k + 1
  // takes a period only if both its points came back, and none after a cancel.
  for (size_t k = 0; k < n && 2 * k + 1 < edited.size(); ++k) {
    entry.lists[0][k] = edited[2 * k];
    entry.lists[1][k] = edited[2 * k + 1];
  }
  xyDeleteSeries(id);
  return ok;
}
