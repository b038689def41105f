/*
 * Lists the known data sources beside fields for a connection string and a password, and joins the
 * three into one string when the caller asks for it after OK.
 */
#include "io/dbimport/ui/CDlgConnectDatabase.h"

#include <QGridLayout>
#include <vector>

#include "io/dbimport/OdbcDataSources.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum { IDC_SOURCES = 1, IDC_CONNECTION = 2, IDC_PASSWORD = 3 };

}  // namespace

CDlgConnectDatabase::CDlgConnectDatabase(QWidget* parent)
    : CDialogZELT(-1, parent),
      m_sources(new CListCtrlZELT(IDC_SOURCES, this)),
      m_connection(new CEditZELT(IDC_CONNECTION, this)),
      m_password(new CEditZELT(IDC_PASSWORD, this)) {
  setWindowTitle("Connect to Database");
  m_password->setEchoMode(QLineEdit::Password);
  for (const OdbcDataSource& source : odDataSources()) {
    const int item = m_sources->InsertItem(m_sources->count(), QString::fromStdString(source.name));
    m_sources->item(item)->setToolTip(QString::fromStdString(source.description));
  }
  auto* layout = new QGridLayout(this);
  layout->addWidget(kitNewStatic("Data sources:", -1, this), 0, 0, 1, 2);
  layout->addWidget(m_sources, 1, 0, 1, 2);
  layout->addWidget(kitNewStatic("Connection string:", -1, this), 2, 0);
  layout->addWidget(m_connection, 2, 1);
  layout->addWidget(kitNewStatic("Password:", -1, this), 3, 0);
  layout->addWidget(m_password, 3, 1);
  layout->addLayout(kitOkCancelRow(this), 4, 0, 1, 2);
}

// Call it once and keep the result: the password field is emptied on the way out, so a second call
// composes a string without the password.
std::string CDlgConnectDatabase::TakeConnectionString() {
  const int item = m_sources->GetSelectedItem();
  // With no row selected the index is negative and the source name stays empty, leaving the typed
  // connection string and password to be composed alone.
  const std::string source = item >= 0 ? m_sources->item(item)->text().toStdString() : std::string();
  std::string text =
      odComposeConnectionString(source, m_connection->text().toStdString(), m_password->text().toStdString());
  m_password->clear();
  return text;
}
