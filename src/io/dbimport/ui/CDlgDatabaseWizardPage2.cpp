/*
 * Edits the session's list of saved queries and runs the current one when the user goes on. The
 * session's current query pointer and its position say which query the two text fields belong to,
 * and StoreEdits copies the fields into that query. Handlers that switch to another query
 * therefore store the edits first, then change pointer and position together, rebuild the index
 * where the list itself has changed, and show the new text. Going on executes the stored statement
 * and leaves the fetched columns and rows in the session for the next page.
 */
#include "io/dbimport/ui/CDlgDatabaseWizardPage2.h"

#include <sql.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <vector>

#include "base/Messages.h"
#include "io/dbimport/OdbcFetch.h"
#include "io/dbimport/OdbcSession.h"
#include "io/dbimport/QueryFile.h"
#include "io/dbimport/ui/CImportQueryOptionsDialog.h"
#include "io/dbimport/ui/DatabaseWizardLists.h"
#include "io/dbimport/ui/QueryTextEdit.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/FileDialogZELTTemplate.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_DATABASE_WIZARD2 = 4381,
  IDC_DESIGN = 1000,
  IDC_QUERY_GROUP = 2473,
  IDC_QUERIES = 2476,
  IDC_NEW = 124,
  IDC_COPY = 1003,
  IDC_DELETE = 17,
  IDC_IMPORT = 7,
  IDC_TABLES_LABEL = 2468,
  IDC_TABLES = 2477,
  IDC_COLUMNS_LABEL = 2469,
  IDC_COLUMNS = 2478,
  IDC_DESCRIPTION_LABEL = 2470,
  IDC_DESCRIPTION = 2482,
  IDC_STATEMENT_LABEL = 2471,
  IDC_STATEMENT = 2483,
};

// The names come in index order, so a row number in the list control serves as the query's 0-based
// position for odFindQuery.
std::vector<std::string> queryNames(const odsessionrec& session) {
  std::vector<std::string> names;
  for (const odqueryrec* query : session.queryIndex) names.push_back(query->name);
  return names;
}

// The index rebuilt; emptied with the list, as the index routine leaves an empty list's index be.
void rebuildIndex(odsessionrec& session) {
  if (!odMakeQueryIndex(session.queries, session.queryIndex)) session.queryIndex.clear();
}

}  // namespace

CDlgDatabaseWizardPage2::CDlgDatabaseWizardPage2(QWidget* parent)
    : CPropertyPageZELT(IDD_DATABASE_WIZARD2, parent),
      m_queries(new CListCtrlZELT(IDC_QUERIES, this)),
      m_new(new CButtonZELT("New", IDC_NEW, this)),
      m_copy(new CButtonZELT("Copy", IDC_COPY, this)),
      m_delete(new CButtonZELT("Delete", IDC_DELETE, this)),
      m_import(new CButtonZELT("Import...", IDC_IMPORT, this)),
      m_tables(new CListCtrlZELT(IDC_TABLES, this)),
      m_columns(new CListCtrlZELT(IDC_COLUMNS, this)),
      m_description(new QueryTextEdit(IDC_DESCRIPTION, this)),
      m_statement(new QueryTextEdit(IDC_STATEMENT, this)) {
  SetPageTitle("Database Import Wizard - Step 2 of 4");
  auto* group = new QGroupBox("Queries", this);
  setKitControlId(group, IDC_QUERY_GROUP);
  auto* buttons = new QVBoxLayout;
  for (CButtonZELT* button : {m_new, m_copy, m_delete, m_import}) buttons->addWidget(button);
  buttons->addStretch();
  auto* queries = new QHBoxLayout(group);
  queries->addWidget(m_queries, 1);
  queries->addLayout(buttons);
  auto* layout = new QGridLayout(this);
  layout->addWidget(kitNewStatic("Design the SQL query.", IDC_DESIGN, this), 0, 0, 1, 2);
  layout->addWidget(group, 1, 0, 1, 2);
  layout->addWidget(kitNewStatic("Tables:", IDC_TABLES_LABEL, this), 2, 0);
  layout->addWidget(kitNewStatic("Columns:", IDC_COLUMNS_LABEL, this), 2, 1);
  layout->addWidget(m_tables, 3, 0);
  layout->addWidget(m_columns, 3, 1);
  layout->addWidget(kitNewStatic("Query description:", IDC_DESCRIPTION_LABEL, this), 4, 0, 1, 2);
  layout->addWidget(m_description, 5, 0, 1, 2);
  layout->addWidget(kitNewStatic("Query SQL statement:", IDC_STATEMENT_LABEL, this), 6, 0, 1, 2);
  layout->addWidget(m_statement, 7, 0, 1, 2);
  m_queries->EnableEditLabels(true);
  connect(m_new, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_copy, &QPushButton::clicked, this, [this] { OnCopy(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_import, &QPushButton::clicked, this, [this] { OnImport(); });
  connect(m_queries, &QListWidget::itemSelectionChanged, this,
          [this] { OnQuerySelected(m_queries->GetSelectedItem()); });
  connect(m_queries, &QListWidget::itemChanged, this, [this] { OnLabelEdited(); });
  connect(m_tables, &QListWidget::itemSelectionChanged, this, [this] { OnTableSelected(m_tables->GetSelectedItem()); });
  // Leaving either field stores both texts, so a click on another control finds the record up to
  // date.
  m_description->SetOnKillFocus([this] { StoreEdits(); });
  m_statement->SetOnKillFocus([this] { StoreEdits(); });
}

void CDlgDatabaseWizardPage2::SetButtons(bool haveQueries) {
  if (CPropertySheetZELT* sheet = kitSheetOf(this))
    sheet->SetWizardButtons(haveQueries ? WIZARD_BACK | WIZARD_NEXT : WIZARD_BACK);
}

// Rebuilds the whole page from the session, as the table selection and the queries may have
// changed while another page was active.
bool CDlgDatabaseWizardPage2::OnSetActive() {
  const bool active = CPropertyPageZELT::OnSetActive();
  odsessionrec* session = dbSessionOf(this);
  if (!session) return active;
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) sheet->setWindowTitle(windowTitle());
  SetButtons(session->queries.count > 0);
  dbFillList(m_tables, session->tableNames);
  dbSelectQuietly(m_tables, session->selectedTable);
  dbFillList(m_columns, session->columnNames);
  dbFillList(m_queries, queryNames(*session));
  ShowQuery(session->currentQuery);
  dbSelectQuietly(m_queries, session->currentQueryIndex);
  EnableQueryControls(session->queries.count > 0);
  return active;
}

// Writes to whichever query is current at the time of the call. It has to run before the current
// query is changed; afterwards the old text would overwrite the newly chosen query. Without a
// current query it does nothing.
void CDlgDatabaseWizardPage2::StoreEdits() {
  odsessionrec* session = dbSessionOf(this);
  if (!session || !session->currentQuery) return;
  session->currentQuery->description = m_description->Text();
  session->currentQuery->statement = m_statement->Text();
}

void CDlgDatabaseWizardPage2::ShowQuery(const odqueryrec* query) {
  m_description->SetText(query ? query->description : std::string());
  m_statement->SetText(query ? query->statement : std::string());
}

// New and Import are left out on purpose of the set, so that an emptied list can still be filled
// again.
void CDlgDatabaseWizardPage2::EnableQueryControls(bool on) {
  for (QWidget* control : std::initializer_list<QWidget*>{m_queries, m_description, m_statement, m_copy, m_delete})
    control->setEnabled(on);
  m_queries->EnableEditLabels(on);
}

void CDlgDatabaseWizardPage2::RefillQueries() {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return;
  rebuildIndex(*session);
  dbFillList(m_queries, queryNames(*session));
}

void CDlgDatabaseWizardPage2::OnQuerySelected(int item) {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return;
  // Stored while the current query is still the one being left. This also happens when the
  // selection is merely cleared, in which case the current query then stays as it is.
  StoreEdits();
  if (item < 0) return;
  session->currentQueryIndex = item;
  session->currentQuery = odFindQuery(session->queries, item);
  ShowQuery(session->currentQuery);
}

void CDlgDatabaseWizardPage2::OnLabelEdited() {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return;
  const int item = m_queries->GetSelectedItem();
  session->currentQueryIndex = item;
  session->currentQuery = odFindQuery(session->queries, item);
  if (session->currentQuery && item >= 0) session->currentQuery->name = m_queries->item(item)->text().toStdString();
  rebuildIndex(*session);
}

void CDlgDatabaseWizardPage2::OnTableSelected(int item) {
  odsessionrec* session = dbSessionOf(this);
  if (!session || item < 0) return;
  // Emptied first, so that a failed lookup does not show the former table's columns under the new
  // one.
  dbFillList(m_columns, {});
  if (odSelectTable(*session, item))
    dbFillList(m_columns, session->columnNames);
  else
    utMessage(MSG_WARNING, "The column names of the selected table could not be displayed.");
}

void CDlgDatabaseWizardPage2::OnNew() {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return;
  StoreEdits();
  odqueryrec* query = odNewQuery(session->queries);
  if (!query) {
    utOutOfMemory("CreateNewQuery");
    return;
  }
  session->currentQuery = query;
  // The new query sits at the tail, so its position is the count less one: with two queries
  // before, the count is now 3 and the position 2.
  session->currentQueryIndex = session->queries.count - 1;
  rebuildIndex(*session);
  ShowQuery(query);
  {
    // With signals blocked, the insertion cannot run OnQuerySelected or OnLabelEdited while the
    // fields and the selection are only partly switched over.
    const QSignalBlocker quiet(m_queries);
    m_queries->InsertItem(session->currentQueryIndex, QString::fromStdString(query->name));
  }
  dbSelectQuietly(m_queries, session->currentQueryIndex);
  EnableQueryControls(true);
  SetButtons(true);
}

void CDlgDatabaseWizardPage2::OnCopy() {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return;
  // Stored first so that the copy includes text typed since the last store.
  StoreEdits();
  odqueryrec* copy = odNewQuery(session->queries);
  if (!copy) {
    utOutOfMemory("CreateNewQuery");
    return;
  }
  // Without a current query the new record keeps its default texts, and its name becomes "<New
  // Query Name> (Copy)".
  if (session->currentQuery) odCopyQuery(*copy, *session->currentQuery);
  copy->name += " (Copy)";
  session->currentQuery = copy;
  session->currentQueryIndex = session->queries.count - 1;
  RefillQueries();
  ShowQuery(copy);
  dbSelectQuietly(m_queries, session->currentQueryIndex);
}

void CDlgDatabaseWizardPage2::OnDelete() {
  odsessionrec* session = dbSessionOf(this);
  if (!session || !session->currentQuery) return;
  const int position = session->currentQueryIndex;
  {
    // Taking the row out can move the selection. Unblocked, that would run OnQuerySelected and
    // make a neighbour the current query, and the deletion below would then remove the wrong one.
    // The list widget gives up ownership of a taken item, hence the explicit delete.
    const QSignalBlocker quiet(m_queries);
    delete m_queries->takeItem(position);
  }
  // The session's pointer is stale from here until it is set again below, so nothing in between
  // may call StoreEdits.
  odDeleteQuery(session->currentQuery, session->queries);
  rebuildIndex(*session);
  if (session->queries.count > 0) {
    // The following query moves into the gap, or the new last one is taken. Of three queries,
    // deleting position 1 leaves a count of 2 and keeps 1; deleting position 2 fails the test 2 <
    // 2 and gives 1.
    session->currentQueryIndex = position < session->queries.count ? position : position - 1;
    session->currentQuery = odFindQuery(session->queries, session->currentQueryIndex);
    ShowQuery(session->currentQuery);
    dbSelectQuietly(m_queries, session->currentQueryIndex);
    return;
  }
  // A null pointer makes StoreEdits, OnDelete and OnWizardNext return early until a query is
  // added.
  session->currentQuery = nullptr;
  session->currentQueryIndex = 0;
  ShowQuery(nullptr);
  EnableQueryControls(false);
  SetButtons(false);
}

void CDlgDatabaseWizardPage2::OnImport() {
  int filterIndex = 0;
  std::string folder;
  std::vector<std::string> names;
  CFileDialogZELTTemplate dialog("Open", true, false, "All Files (*.*)|*.*||", &filterIndex, &folder, &names, true,
                                 this);
  if (dialog.DoModal() != 1 || names.empty()) return;
  // Only the first chosen name is read, and it is joined to the folder without adding a separator.
  ImportQueryFile(folder + names.front());
}

bool CDlgDatabaseWizardPage2::ImportQueryFile(const std::string& fileName) {
  odsessionrec* session = dbSessionOf(this);
  if (!session) return false;
  // The file is read onto a separate list, so a failed read leaves the session's queries
  // untouched; whatever this list still owns is released when the method returns.
  odquerylist read;
  if (!odQueryListDefaults(read, fileName, false)) return false;
  // Has to come before the replacement below, which may free the current query.
  StoreEdits();
  CImportQueryOptionsDialog options(this);
  options.DoModal();
  // Choice 1 empties the list first, and any other value adds to it. With two queries present and
  // three read, the result is three queries or five.
  if (options.m_choice == 1) odDeleteQueryList(session->queries);
  odAppendQueryList(session->queries, read);
  dbFillList(m_queries, {});
  ShowQuery(nullptr);
  session->currentQuery = nullptr;
  session->currentQueryIndex = 0;
  rebuildIndex(*session);
  const bool any = session->queries.count > 0;
  if (any) {
    dbFillList(m_queries, queryNames(*session));
    // The first query of the combined list becomes current, which after adding is one of the
    // earlier queries if there were any.
    session->currentQuery = odFindQuery(session->queries, 0);
    ShowQuery(session->currentQuery);
    dbSelectQuietly(m_queries, 0);
  }
  EnableQueryControls(any);
  SetButtons(any);
  return true;
}

// Gives -1 when there is no current query or its statement cannot be executed, and 0 once fetching
// has been tried. An empty result is not stopped here; the next page reports it and withholds its
// own Next button.
int CDlgDatabaseWizardPage2::OnWizardNext() {
  odsessionrec* session = dbSessionOf(this);
  if (!session || !session->currentQuery) return -1;
  // The statement is executed from the record and not from the text field, so the latest typing
  // must be stored first.
  StoreEdits();
  // The earlier result is released before the new statement runs, so a statement that fails does
  // not leave old rows that look like its own.
  odFreeFetchedData(session->resultColumns, session->resultRows, session->resultColumnCount);
  SQLHSTMT statement = odExecuteStatement(session->connection, session->currentQuery->statement);
  if (!statement) return -1;
  odFetchData(statement, session->resultColumns, session->resultRows, session->resultColumnCount);
  // The handle is needed until the rows have been fetched, and this method has to free it.
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return 0;
}
