/*
 * Shows the first rows of the fetched result in a read-only grid and, when the user goes on,
 * writes the full result to a text file for the mapping page. Activation fills the grid and fixes
 * the number of preview rows, which the writing step uses again, so the page must have been shown
 * before it is left. Next is withdrawn when there are no columns or no rows. A successful write
 * passes the database name, a preview and the query's stored mapping to the mapping page and then
 * offers Finish.
 */
#include "io/dbimport/ui/CDlgDatabaseWizardPage3.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "io/dbimport/OdbcSession.h"
#include "io/dbimport/ResultFile.h"
#include "io/dbimport/ui/DatabaseWizardLists.h"
#include "io/textimport/ui/CDlgTextImportWiz2Base.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum { IDD_DATABASE_WIZARD3 = 382, IDC_EXAMINE = 6, IDC_GRID = 2474 };

constexpr const char* kNoResult = "The database data could not be read in or displayed.";

// The cell format of a column by the list its values fill; texts (and date texts) take plain
// cells, so a kind left from an earlier result is removed.
std::unique_ptr<SpreadSheetCellKind> cellKind(const odcolumnrec& column, int gridColumn) {
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = gridColumn;
  // The first filled list decides. A column with only doubles becomes a real kind with single
  // false, one with floats a real kind with single true.
  if (!column.integers.empty()) {
    kind->kind = SHEET_INT;
  } else if (!column.doubles.empty() || !column.floats.empty()) {
    kind->kind = SHEET_REAL;
    kind->single = !column.floats.empty();
  }
  return kind;
}

}  // namespace

CDlgDatabaseWizardPage3::CDlgDatabaseWizardPage3(CDlgTextImportWiz2Base* mappingPage, QWidget* parent)
    : CPropertyPageZELT(IDD_DATABASE_WIZARD3, parent), m_mappingPage(mappingPage), m_grid(new CSpreadSheetZELT(this)) {
  SetPageTitle("Database Import Wizard - Step 3 of 4");
  setKitControlId(m_grid, IDC_GRID);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      kitNewStatic("Examine the results of the query. Only up to 20 data entries are displayed.", IDC_EXAMINE, this));
  layout->addWidget(m_grid, 1);
}

bool CDlgDatabaseWizardPage3::OnSetActive() {
  const bool active = CPropertyPageZELT::OnSetActive();
  CPropertySheetZELT* sheet = kitSheetOf(this);
  if (!sheet) return active;
  sheet->setWindowTitle(windowTitle());
  sheet->SetWizardButtons(WIZARD_BACK | WIZARD_NEXT);
  // Back stays available so that the user can return and change the query.
  if (!odShowResult()) sheet->SetWizardButtons(WIZARD_BACK);
  return active;
}

bool CDlgDatabaseWizardPage3::odShowResult() {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return false;
  m_rowsShown = std::min(session->resultRows, kOdPreviewRows);
  const std::vector<odcolumnrec>& columns = session->resultColumns;
  // The grid is emptied before the checks, so an early return does not leave an earlier result on
  // view.
  m_grid->SetRowCount(0);
  m_grid->SetColumnCount(0);
  if (columns.empty()) {
    utMessage(MSG_WARNING, kNoResult);
    return false;
  }
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  // One extra row holds the column names and one extra column the row numbers. Five rows of three
  // columns need a grid of 6 by 4, and the value at row 0, column 0 goes to cell 1, 1.
  m_grid->SetRowCount(m_rowsShown + 1);
  m_grid->SetColumnCount(static_cast<int>(columns.size()) + 1);
  for (int r = 1; r <= m_rowsShown; ++r) m_grid->SetItemText(r, 0, std::to_string(r));
  for (std::size_t c = 0; c < columns.size(); ++c) m_grid->SetItemText(0, static_cast<int>(c) + 1, columns[c].name);
  // A query that matched no rows still shows the columns it asked for.
  const bool noRows =
      std::all_of(columns.begin(), columns.end(), [](const odcolumnrec& column) { return odColumnRows(column) == 0; });
  if (noRows) {
    m_grid->Refresh();
    m_grid->resizeColumnsToContents();
    utMessage(MSG_WARNING, kNoResult);
    return false;
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int column = static_cast<int>(c) + 1;
    m_grid->SetColumnKind(cellKind(columns[c], column));
    for (int r = 0; r < m_rowsShown; ++r) {
      m_grid->SetItemText(r + 1, column, odColumnValueText(columns[c], static_cast<std::size_t>(r)));
      m_grid->SetItemState(r + 1, column, CELL_READONLY);
    }
  }
  m_grid->Refresh();
  m_grid->resizeColumnsToContents();
  return true;
}

int CDlgDatabaseWizardPage3::OnWizardNext() { return odWriteResultFile() ? 0 : -1; }

bool CDlgDatabaseWizardPage3::odWriteResultFile() {
  odsessionrec* session = dbSessionOf(this);
  if (!session || !m_mappingPage) return false;
  // Going back and on again writes a new file each time. The session remembers a single name, so
  // the former file must be removed before that name is replaced.
  if (!session->resultFileName.empty()) std::remove(session->resultFileName.c_str());
  session->resultFileName = ioUniqueFileName("txt");
  // All fetched rows are written here, while the preview below is limited to the rows shown in the
  // grid.
  if (!odWriteResultRows(session->resultFileName, session->resultColumns, session->resultRows)) {
    utMessage(MSG_ERROR, "The query result could not be written to " + session->resultFileName + ".");
    return false;
  }
  const ETextImportOptions options = odResultFileOptions(session->resultFileName);
  // The stem drops folder and last extension: "data/wells.mdb" gives "wells".
  const std::string baseName = std::filesystem::path(session->databaseName).stem().string();
  m_mappingPage->SetFile(session->databaseName, baseName, nullptr);
  m_mappingPage->SetPreviewTable(odResultPreview(session->resultColumns, m_rowsShown), options);
  // A saved query may carry the column types of an earlier mapping; they replace the guess.
  m_mappingPage->SetStoredMapping(session->currentQuery ? session->currentQuery->mapping : std::vector<std::string>());
  // Finish is offered only after the file is written and the mapping page filled, because the
  // import reads both.
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) sheet->SetWizardButtons(WIZARD_BACK | WIZARD_FINISH);
  return true;
}
