/*
 * Connects the wizard's session to a database and shows its tables, the columns of the selected
 * table and that table's row count. The page keeps its data in the shared session, so the lists
 * can be refilled from there whenever the page is activated again. Connecting also prepares the
 * saved queries for the next page: the list gets at least one query if it can be allocated, the
 * index is built and the current query is looked up. Next becomes available at the end of that
 * sequence.
 */
#include "io/dbimport/ui/CDlgDatabaseWizardPage1.h"

#include <QGridLayout>
#include <QTimer>

#include "base/Messages.h"
#include "io/dbimport/OdbcCatalog.h"
#include "io/dbimport/OdbcSession.h"
#include "io/dbimport/ui/DatabaseWizardLists.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/PropertySheetZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_DATABASE_WIZARD1 = 4380,
  IDC_CONNECT = 14,
  IDC_CONNECTED_LABEL = 6,
  IDC_TABLES_LABEL = 7,
  IDC_COLUMNS_LABEL = 8,
  IDC_CONNECTED_TO = 11,
  IDC_ROWS_LABEL = 12,
  IDC_ROWS = 13,
  IDC_TABLES = 2475,
  IDC_COLUMNS = 2476,
};

}  // namespace

CDlgDatabaseWizardPage1::CDlgDatabaseWizardPage1(QWidget* parent)
    : CPropertyPageZELT(IDD_DATABASE_WIZARD1, parent),
      m_connect(new CButtonZELT("Connect to Database...", IDC_CONNECT, this)),
      m_connectedTo(new CStaticZELT(IDC_CONNECTED_TO, this)),
      m_tables(new CListCtrlZELT(IDC_TABLES, this)),
      m_columns(new CListCtrlZELT(IDC_COLUMNS, this)),
      m_rowCount(new CStaticZELT(IDC_ROWS, this)) {
  SetPageTitle("Database Import Wizard - Step 1 of 4");
  auto* layout = new QGridLayout(this);
  layout->addWidget(m_connect, 0, 0);
  layout->addWidget(kitNewStatic("Connected to:", IDC_CONNECTED_LABEL, this), 1, 0);
  layout->addWidget(m_connectedTo, 1, 1);
  layout->addWidget(kitNewStatic("Tables:", IDC_TABLES_LABEL, this), 2, 0);
  layout->addWidget(kitNewStatic("Columns:", IDC_COLUMNS_LABEL, this), 2, 1);
  layout->addWidget(m_tables, 3, 0);
  layout->addWidget(m_columns, 3, 1);
  layout->addWidget(kitNewStatic("Number of rows in table:", IDC_ROWS_LABEL, this), 4, 0);
  layout->addWidget(m_rowCount, 4, 1);
  connect(m_connect, &QPushButton::clicked, this, [this] { OnConnect(); });
  connect(m_tables, &QListWidget::itemSelectionChanged, this, [this] { OnTableSelected(m_tables->GetSelectedItem()); });
}

// The sheet is also the timer's context object, so the pending call is dropped if the sheet is
// destroyed first.
void CDlgDatabaseWizardPage1::EndWizard() {
  // Ended once the page has settled, as the sheet is still activating it.
  if (CPropertySheetZELT* sheet = kitSheetOf(this))
    QTimer::singleShot(0, sheet, [sheet] { static_cast<QDialog*>(sheet)->reject(); });
}

bool CDlgDatabaseWizardPage1::OnSetActive() {
  const bool active = CPropertyPageZELT::OnSetActive();
  CPropertySheetZELT* sheet = kitSheetOf(this);
  odsessionrec* session = dbSessionOf(this);
  if (!sheet || !session) return active;
  sheet->setWindowTitle(windowTitle());
  if (session->openFailed) {
    EndWizard();
    return active;
  }
  // Before a connection there is nothing to go on to, so no wizard button is offered and the lists
  // are not filled.
  if (!session->connected) {
    sheet->SetWizardButtons(0);
    return active;
  }
  sheet->SetWizardButtons(WIZARD_NEXT);
  dbFillList(m_tables, session->tableNames);
  // The row is restored from the session; an ordinary selection signal would run OnTableSelected
  // and look the same table up again.
  dbSelectQuietly(m_tables, session->selectedTable);
  dbFillList(m_columns, session->columnNames);
  return active;
}

void CDlgDatabaseWizardPage1::ClearDisplay() {
  m_connectedTo->setText("");
  m_rowCount->setText("");
  dbFillList(m_tables, {});
  dbFillList(m_columns, {});
}

void CDlgDatabaseWizardPage1::OnConnect() {
  CPropertySheetZELT* sheet = kitSheetOf(this);
  odsessionrec* session = dbSessionOf(this);
  if (!sheet || !session) return;
  if (session->connected) {
    bool reconnect = false;
    utMessageOkCancel(MSG_WARNING,
                      "You are already connected to a database.  Would you like to disconnect and make a new "
                      "connection?",
                      &reconnect);
    if (!reconnect) return;
    // The old database's names leave the screen before the reset, so a cancelled or failed new
    // connection does not leave them on display.
    ClearDisplay();
    sheet->SetWizardButtons(0);
    odSessionReset(*session);
    // The reset can set openFailed just as the first opening can, so it is tested again before the
    // session is used.
    if (session->openFailed) {
      EndWizard();
      return;
    }
  }
  // From here on, each early return leaves Next unavailable, since only the last line of the
  // method turns it on.
  session->connected = odConnect(session->connection);
  if (!session->connected) return;
  if (!odGetTables(session->connection, session->databaseName, session->tableNames, session->tableCount)) return;
  m_connectedTo->setText(QString::fromStdString(session->databaseName));
  // With no table there is nothing to look up, and the user would otherwise be left without a word.
  if (session->tableNames.empty()) {
    utMessage(MSG_WARNING, "The database holds no tables to import from.");
    return;
  }
  if (!odSelectTable(*session, 0)) return;
  dbFillList(m_tables, session->tableNames);
  dbSelectQuietly(m_tables, 0);
  m_rowCount->setText(QString::number(session->tableRowCount));
  dbFillList(m_columns, session->columnNames);
  // A default query is added only to an empty list, so queries already in the session are kept as
  // they are.
  if (session->queries.count == 0 && !odNewQuery(session->queries)) utOutOfMemory("CreateNewQuery");
  odMakeQueryIndex(session->queries, session->queryIndex);
  // The pointer is looked up again from the stored position; it is null if that position lies past
  // the end.
  session->currentQuery = odFindQuery(session->queries, session->currentQueryIndex);
  sheet->SetWizardButtons(WIZARD_NEXT);
}

void CDlgDatabaseWizardPage1::OnTableSelected(int item) {
  odsessionrec* session = dbSessionOf(this);
  if (!session || item < 0) return;
  // The columns are emptied before the lookup, so a failure cannot leave the previous table's
  // columns beside the new selection.
  dbFillList(m_columns, {});
  if (odSelectTable(*session, item)) {
    dbFillList(m_columns, session->columnNames);
    m_rowCount->setText(QString::number(session->tableRowCount));
  } else {
    utMessage(MSG_WARNING, "The column names of the selected table could not be displayed.");
  }
}
