#pragma once
// "Database Import Wizard": connect and pick a table, design a saved query, examine its result,
// then map its columns on the text import's mapping page, which the wizard shows but does not own.
#include "io/dbimport/OdbcSession.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDlgDatabaseWizardPage1;
class CDlgDatabaseWizardPage2;
class CDlgDatabaseWizardPage3;
class CDlgTextImportWiz2;

class CDatabaseImportWizard : public CPropertySheetZELT {
 public:
  CDatabaseImportWizard(CDlgTextImportWiz2* mappingPage, QWidget* parent = nullptr);
  // Closes the session: the queries are saved and the result file deleted.
  ~CDatabaseImportWizard() override;

  odsessionrec& Session() { return m_session; }
  CDlgDatabaseWizardPage1* Page1() const { return m_page1; }
  CDlgDatabaseWizardPage2* Page2() const { return m_page2; }
  CDlgDatabaseWizardPage3* Page3() const { return m_page3; }
  CDlgTextImportWiz2* MappingPage() const { return m_mappingPage; }

 private:
  CDlgDatabaseWizardPage1* m_page1;
  CDlgDatabaseWizardPage2* m_page2;
  CDlgDatabaseWizardPage3* m_page3;
  CDlgTextImportWiz2* m_mappingPage;
  odsessionrec m_session;
};

// Installs the wizard behind File > "Import from Database..." and the source list behind
// "Connect to Database...".
void odInstallDatabaseImport();
