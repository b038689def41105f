/*
 * Lets the user map the columns cut by step 1 to the column types of a data kind. Each activation
 * starts a new m_mapping: types are guessed from the headers, the grid is sized and filled, and
 * stored types are laid over the guess. After that, edits in the grid and the controls go into
 * m_mapping, m_headers and m_options, and Finish checks the mapping and headers held there. The
 * kinds, the file and the preview table must all be set before the page is activated.
 */
#include "io/textimport/ui/CDlgTextImportWiz2.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "io/textimport/ColumnHeaderGuess.h"
#include "io/textimport/ColumnMapping.h"
#include "io/textimport/DataExtents.h"
#include "io/textimport/ui/CDlgFileImportFilterOpts.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_TEXT_IMPORT_WIZ2 = 4360,
  IDC_KIND = 6,
  IDC_NO_DATA = 7,
  IDC_NO_DATA_VALUE = 8,
  IDC_NAME_LABEL = 2005,
  IDC_NAME = 125,
  IDC_APPEND = 27,
  IDC_FILTER = 26,
  IDC_FIRST_LINES = 2440,
};
// Row 0 of the grid holds the column numbers and column 0 the row captions. Table column c is
// therefore grid column c + 1, and the first data line is grid row 3.
constexpr int kTypeRow = 1, kHeaderRow = 2, kFirstDataRow = 3;

}  // namespace

CDlgTextImportWiz2::CDlgTextImportWiz2(QWidget* parent)
    : CDlgTextImportWiz2Base(IDD_TEXT_IMPORT_WIZ2, parent),
      m_kindList(new CComboBoxZELT(IDC_KIND, this)),
      m_noData(new CToggleBoxZELT("No data flag", IDC_NO_DATA, this)),
      m_noDataValue(new CEditZELTFloat(IDC_NO_DATA_VALUE, this)),
      m_nameLabel(new CStaticZELT(IDC_NAME_LABEL, this)),
      m_name(new CEditZELT(IDC_NAME, this)),
      m_append(new CToggleBoxZELT("Append", IDC_APPEND, this)),
      m_filter(new CButtonZELT("Filter Options...", IDC_FILTER, this)),
      m_firstLines(new CStaticZELT(IDC_FIRST_LINES, this)) {
  SetPageTitle("File Import Wizard - Step 2 of 2");
  m_firstLines->setText("First 20 lines displayed.");
  CStaticZELT* kindLabel = kitNewStatic("KVX data type:", -1, this);
  auto* top = new QGridLayout;
  top->addWidget(kindLabel, 0, 0);
  top->addWidget(m_kindList, 0, 1);
  top->addWidget(m_filter, 0, 2);
  top->addWidget(m_noData, 1, 0);
  top->addWidget(m_noDataValue, 1, 1);
  top->addWidget(m_nameLabel, 2, 0);
  top->addWidget(m_name, 2, 1);
  top->addWidget(m_append, 2, 2);
  auto* preview = new QGroupBox("File preview", this);
  (new QVBoxLayout(preview))->addWidget(m_grid);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(preview, 1);
  layout->addWidget(m_firstLines);
  // activated fires only for a choice made by the user, so the setCurrentIndex calls in this class
  // do not lead back into SelectKind.
  connect(m_kindList, &QComboBox::activated, this, [this](int index) { SelectKind(index); });
  // toggled also fires when code changes the box, so UpdateKindControls blocks it and sets the
  // enabled state of the value field itself.
  connect(m_noData, &QCheckBox::toggled, this, [this](bool on) {
    m_options.m_useNoData = on;
    m_noDataValue->setEnabled(on);
  });
  connect(m_noDataValue, &QLineEdit::textEdited, this,
          [this] { m_options.m_noDataValue = m_noDataValue->GetDouble(); });
  // textEdited reports typing only. The name that InitializePage puts in the field comes from the
  // mapping and is not written back.
  connect(m_name, &QLineEdit::textEdited, this, [this] { m_mapping.m_objectName = m_name->text().toStdString(); });
  connect(m_append, &QCheckBox::toggled, this, [this](bool on) {
    m_mapping.m_append = on;
    m_name->setEnabled(tiKindTakesObjectName(m_mapping.m_kind, on));
  });
  connect(m_filter, &QPushButton::clicked, this, [this] { OnFilterOptions(); });
}

// Every activation rebuilds the page, so types, headers and the object name edited earlier are
// dropped when the user goes back to step 1 and returns.
bool CDlgTextImportWiz2::OnSetActive() {
  const bool active = CDlgTextImportWiz2Base::OnSetActive();
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) sheet->setWindowTitle(windowTitle());
  InitializePage();
  return active;
}

int CDlgTextImportWiz2::OnWizardBack() {
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) sheet->SetWizardButtons(WIZARD_NEXT);
  return 0;
}

// Looks the kind up by name and returns a pointer into m_kinds, which holds until SetKinds
// replaces the list. The result is null when no name matches, and callers have to check for that.
const EImportDataType* CDlgTextImportWiz2::CurrentKind() const {
  for (const EImportDataType& kind : m_kinds)
    if (kind.m_name == m_mapping.m_kind) return &kind;
  return nullptr;
}

// The order matters: the headers must be ready before the guess, the guess before FillGrid writes
// the types, and SetupGrid must size the grid before it is filled.
void CDlgTextImportWiz2::InitializePage() {
  m_mapping = tiNewMapping(m_kinds, static_cast<int>(m_table.size()), m_baseName);
  {
    const QSignalBlocker quiet(m_kindList);
    m_kindList->clear();
    for (const EImportDataType& kind : m_kinds) m_kindList->AddString(QString::fromStdString(kind.m_name));
    m_kindList->setCurrentIndex(0);
  }
  m_name->setText(QString::fromStdString(m_mapping.m_objectName));
  // Every column starts with an empty header, so a column without cells, or a file without a
  // heading row, still has an entry. With a heading row the first cell of each column becomes its
  // header.
  m_headers.assign(m_table.size(), std::string());
  if (m_options.m_headingRow)
    for (std::size_t c = 0; c < m_table.size(); ++c)
      if (!m_table[c].empty()) m_headers[c] = m_table[c].front();
  GuessMapping();
  SetupGrid();
  FillGrid();
  {
    const QSignalBlocker quiet(m_noDataValue);
    m_noDataValue->SetDouble(m_options.m_noDataValue, -1);
  }
  UpdateKindControls();
  // This is a copy, and the no-data controls go on changing m_options afterwards; OnFilterOptions
  // and ReadHeaderRow therefore copy the options again before they use the mapping.
  m_mapping.m_parseOptions = m_options;
  m_firstLines->setVisible(!m_table.empty() && m_table.front().size() >= 18);
  // Comes last so that the stored types win over the guess.
  ApplyStoredMapping();
}

// Works from the headers and from the kind named in m_mapping, so m_kind has to be set before the
// call.
void CDlgTextImportWiz2::GuessMapping() {
  daiGuessColumnMapping(static_cast<int>(m_mapping.m_columns.size()), m_headers, m_mapping);
}

// The two lists may differ in length. With five columns and three stored types, the first three
// columns take the stored types and the last two keep the guess. The grid is filled again to show
// them and to lock or open the Header cells to match.
void CDlgTextImportWiz2::ApplyStoredMapping() {
  if (m_storedTypes.empty()) return;
  for (std::size_t c = 0; c < m_mapping.m_columns.size() && c < m_storedTypes.size(); ++c)
    m_mapping.m_columns[c].m_type = m_storedTypes[c];
  FillGrid();
}

// Serves both the list's signal and direct calls, so it also moves the list to the index; an index
// out of range changes nothing. The kind is stored first because GuessMapping and SetupGrid read
// it. A new kind means a new guess: types chosen by hand are replaced, and stored types are not
// applied again.
void CDlgTextImportWiz2::SelectKind(int index) {
  if (index < 0 || index >= static_cast<int>(m_kinds.size())) return;
  const EImportDataType& kind = m_kinds[static_cast<std::size_t>(index)];
  m_mapping.m_kind = kind.m_name;
  m_mapping.m_append = kind.m_appendDefault;
  {
    const QSignalBlocker quiet(m_kindList);
    m_kindList->setCurrentIndex(index);
  }
  GuessMapping();
  SetupGrid();
  FillGrid();
  UpdateKindControls();
}

void CDlgTextImportWiz2::UpdateKindControls() {
  const std::string& kind = m_mapping.m_kind;
  const bool borehole = kind == kTiBorehole;
  {
    const QSignalBlocker quiet(m_append);
    m_append->setChecked(m_mapping.m_append != 0);
  }
  m_filter->setVisible(kind == kTiScatter2D);
  // For a kind without a no-data value the flag is cleared in m_options too, not just on the
  // screen, so it cannot reach the import. Going back to a kind that takes one finds the flag off.
  if (!tiKindTakesNoData(kind)) {
    m_options.m_useNoData = 0;
    const QSignalBlocker quiet(m_noData);
    m_noData->setChecked(false);
  } else {
    const QSignalBlocker quiet(m_noData);
    m_noData->setChecked(m_options.m_useNoData != 0);
  }
  m_noData->setEnabled(tiKindTakesNoData(kind));
  m_noDataValue->setEnabled(m_options.m_useNoData != 0);
  // Whether a name can be given depends on the kind and the append flag together, so this is
  // repeated here and in the handler of the Append box.
  m_name->setEnabled(tiKindTakesObjectName(kind, m_mapping.m_append != 0));
  m_append->setVisible(borehole);
  m_append->setText(borehole ? "Put in new folder" : "Append");
  m_nameLabel->setText(borehole ? "Folder name:" : "Name:");
}

// Columns can differ in length, so the longest sets the row count. Four columns of 20 cells with a
// heading row give 5 grid columns and 22 rows: 19 data rows below the three rows at the top.
void CDlgTextImportWiz2::SetupGrid() {
  std::size_t rows = 0;
  for (const auto& column : m_table) rows = std::max(rows, column.size());
  const std::size_t dataRows = m_options.m_headingRow && rows > 0 ? rows - 1 : rows;
  m_grid->SetColumnCount(static_cast<int>(m_table.size()) + 1);
  m_grid->SetRowCount(kFirstDataRow + static_cast<int>(dataRows));
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  // The list in each Type cell holds the column types of the current kind, so this has to run
  // again after a change of kind.
  const EImportDataType* kind = CurrentKind();
  for (std::size_t c = 0; c < m_table.size(); ++c) {
    SpreadSheetCellKind combo;
    combo.column = static_cast<int>(c) + 1;
    combo.kind = SHEET_COMBO;
    if (kind) combo.options = kind->m_columnTypes;
    m_grid->SetCellKind(kTypeRow, combo.column, combo);
  }
}

void CDlgTextImportWiz2::FillGrid() {
  m_grid->SetItemText(kTypeRow, 0, "Type");
  m_grid->SetItemText(kHeaderRow, 0, "Header");
  // The heading line already appears in the Header row and is left out of the data: with a heading
  // row, table row 1 goes to grid row 3, without one table row 0 does.
  const std::size_t skip = m_options.m_headingRow ? 1 : 0;
  for (std::size_t c = 0; c < m_table.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    m_grid->SetItemText(0, column, std::to_string(c + 1));
    const bool mapped = c < m_mapping.m_columns.size();
    // A column for which the mapping has no entry is shown as not mapped.
    m_grid->SetItemText(kTypeRow, column, mapped ? m_mapping.m_columns[c].m_type : std::string(kTiNotMapped));
    for (std::size_t r = skip; r < m_table[c].size(); ++r) {
      const int row = kFirstDataRow + static_cast<int>(r - skip);
      m_grid->SetItemText(row, column, m_table[c][r]);
      m_grid->SetItemState(row, column, CELL_READONLY | CELL_DISABLED);
    }
  }
  // Comes after the types are known, because the type decides whether a Header cell can be edited.
  UpdateHeaderRow();
  m_grid->Refresh();
}

void CDlgTextImportWiz2::UpdateHeaderRow() {
  for (std::size_t c = 0; c < m_table.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    m_grid->SetItemText(kHeaderRow, column, c < m_headers.size() ? m_headers[c] : std::string());
    UpdateHeaderCell(static_cast<int>(c));
  }
}

// Takes the table column, counted from 0, and needs an entry for it in m_columns. Only a column of
// type "Data set" has an editable header; the cell is locked for the others.
void CDlgTextImportWiz2::UpdateHeaderCell(int column) {
  const bool dataSet = m_mapping.m_columns[static_cast<std::size_t>(column)].m_type == "Data set";
  m_grid->SetItemState(kHeaderRow, column + 1, dataSet ? 0u : unsigned(CELL_READONLY | CELL_DISABLED));
}

// Writes the cell and then reports a finished edit itself, so the mapping and the Header cell
// change in the same way as after the user's own choice. A column out of range is ignored.
void CDlgTextImportWiz2::SetColumnType(int column, const std::string& type) {
  if (column < 0 || column >= static_cast<int>(m_mapping.m_columns.size())) return;
  m_grid->SetItemText(kTypeRow, column + 1, type);
  OnGridNotify(m_grid, GRID_END_EDIT, kTypeRow, column + 1);
}

void CDlgTextImportWiz2::SetHeaderText(int column, const std::string& text) {
  if (column < 0 || column >= static_cast<int>(m_headers.size())) return;
  m_grid->SetItemText(kHeaderRow, column + 1, text);
  OnGridNotify(m_grid, GRID_END_EDIT, kHeaderRow, column + 1);
}

// Carries a finished edit from the grid into m_mapping or m_headers. Grid column 0 gives c = -1
// and is rejected with the other columns outside the mapping; edits in other rows are passed over.
// A new type also locks or opens the Header cell below it.
int CDlgTextImportWiz2::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code != GRID_END_EDIT && code != GRID_CELL_CHANGED) return 0;
  const int c = column - 1;
  if (c < 0 || c >= static_cast<int>(m_mapping.m_columns.size())) return 0;
  if (row == kTypeRow) {
    m_mapping.m_columns[static_cast<std::size_t>(c)].m_type = m_grid->GetItemText(row, column);
    UpdateHeaderCell(c);
  } else if (row == kHeaderRow) {
    m_headers[static_cast<std::size_t>(c)] = m_grid->GetItemText(row, column);
  }
  return 0;
}

void CDlgTextImportWiz2::OnFilterOptions() {
  // The range is read once X and Y are mapped: read before, it would fix the starting area at 0..0
  // on the unmapped side. Until then the dialog opens on a copy, so that a look and a Cancel leave
  // the area to be read from the file at the next look.
  m_mapping.m_parseOptions = m_options;
  const auto mapped = [this](const char* type) {
    return std::any_of(m_mapping.m_columns.begin(), m_mapping.m_columns.end(),
                       [type](const EImportColumn& column) { return column.m_type == type; });
  };
  // m_areaUnset guards an area that has already been set: the extents are computed from the file
  // only while there is none.
  if (m_mapping.m_filterOptions.m_areaUnset && mapped("X") && mapped("Y") && !m_baseName.empty() && m_file)
    tiComputeExtents(m_fileName, m_file, m_mapping);
  EFilterOptions options = m_mapping.m_filterOptions;
  constexpr double kLargest = 3.4028234663852886e+38;
  // The limits given to the dialog span the whole range of a float and are not the extents of the
  // file. They are set on the copy.
  options.SetDataExtents(-kLargest, kLargest, -kLargest, kLargest);
  CDlgFileImportFilterOpts dialog(options, this);
  // Only a result of 1, OK, brings the copy back into the mapping; any other way out drops it.
  if (dialog.DoModal() == 1) m_mapping.m_filterOptions = dialog.Options();
}

// Commits the texts in m_headers, together with the name in the edit field, to the mapping. On
// refusal failure.column counts from 0, hence the + 1 for the grid.
bool CDlgTextImportWiz2::ReadHeaderRow() {
  m_mapping.m_parseOptions = m_options;
  HeaderCommitFailure failure;
  if (tiCommitHeaders(m_mapping, m_headers, m_name->text().toStdString(), failure)) return true;
  utMessage(MSG_WARNING, failure.message);
  // The refused Header cell is selected and takes the keys, so the user types the corrected text at once.
  m_grid->SetFocusCell(kHeaderRow, failure.column + 1);
  m_grid->setFocus();
  return false;
}

// The rules of the kind are checked before the headers are committed, so a mapping that breaks
// them is reported first. Returning false refuses the finish, and the user can correct the entry.
bool CDlgTextImportWiz2::OnWizardFinish() {
  const EImportDataType* kind = CurrentKind();
  if (!kind) return false;
  std::string message;
  if (!tiCheckMapping(*kind, m_mapping, message)) {
    utMessage(MSG_WARNING, message);
    return false;
  }
  return ReadHeaderRow();
}
