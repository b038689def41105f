/*
 * Puts the import wizard together from three pages of its own and a mapping page passed in, runs
 * it modally, and on Finish hands the result file and the column mapping to the caller's import
 * function. The wizard holds the session, which opens once the pages are added and closes in the
 * destructor, so the import has to run while the wizard is still alive. The install function
 * registers the connection prompt, the wizard runner and the menu command, which is carried out in
 * the GUI thread.
 */
#include "io/dbimport/ui/CDatabaseImportWizard.h"

#include <QApplication>
#include <QPointer>

#include "core/commands/CommandRouter.h"
#include "io/dbimport/DatabaseImport.h"
#include "io/dbimport/ui/CDlgConnectDatabase.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage1.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage2.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage3.h"
#include "io/textimport/ui/CDlgTextImportWiz2.h"
#include "platform/BusyLift.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kImportFromDatabase = 37444;

bool runWizard(const std::vector<EImportDataType>& kinds, const DatabaseResultImport& import) {
  BusyLift idle;
  // The wizard shows the mapping page but does not own it: it is deleted here, before the wizard.
  QPointer<CDlgTextImportWiz2> mappingPage = new CDlgTextImportWiz2;
  mappingPage->SetKinds(kinds);
  CDatabaseImportWizard wizard(mappingPage, QApplication::activeWindow());
  const bool finished = wizard.DoModal() == ID_WIZFINISH;
  // Runs before the wizard leaves scope, because closing the session deletes the file named here.
  if (finished && mappingPage) import(wizard.Session().resultFileName, mappingPage->Mapping());
  delete mappingPage.data();
  return finished;
}

bool askConnectionString(std::string& connectionString) {
  CDlgConnectDatabase dialog(QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  connectionString = dialog.TakeConnectionString();
  return true;
}

}  // namespace

CDatabaseImportWizard::CDatabaseImportWizard(CDlgTextImportWiz2* mappingPage, QWidget* parent)
    : CPropertySheetZELT("Database Import Wizard", SHEET_WIZARD, parent),
      m_page1(new CDlgDatabaseWizardPage1(this)),
      m_page2(new CDlgDatabaseWizardPage2(this)),
      m_page3(new CDlgDatabaseWizardPage3(mappingPage, this)),
      m_mappingPage(mappingPage) {
  AddPage(m_page1);
  AddPage(m_page2);
  AddPage(m_page3);
  // A null mapping page gives a sheet of three pages.
  if (m_mappingPage) {
    m_mappingPage->SetPageTitle("Database Import Wizard - Step 4 of 5");
    AddPage(m_mappingPage);
  }
  odSessionOpen(m_session);
}

CDatabaseImportWizard::~CDatabaseImportWizard() { odSessionClose(m_session); }

void odInstallDatabaseImport() {
  odSetConnectionPrompt(askConnectionString);
  odSetDatabaseImportSheet(runWizard);
  cmSetCommandHandler(kImportFromDatabase, [] { ouCallInGuiThread([] { return odImportDatabaseFile() ? 1 : 0; }); });
}
