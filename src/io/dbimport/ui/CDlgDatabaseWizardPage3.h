#pragma once
// "Database Import Wizard - Step 3 of 4": the first rows of the query result; Next writes the
// whole result to the file that the mapping page then describes.
#include "uikit/ui/PropertyPageZELT.h"

class CDlgTextImportWiz2Base;
class CSpreadSheetZELT;

class CDlgDatabaseWizardPage3 : public CPropertyPageZELT {
 public:
  CDlgDatabaseWizardPage3(CDlgTextImportWiz2Base* mappingPage, QWidget* parent = nullptr);

  bool OnSetActive() override;
  int OnWizardNext() override;

  CSpreadSheetZELT* Grid() const { return m_grid; }

 private:
  // False, after the warning, when there is nothing to show.
  bool odShowResult();
  // The whole result as a tab-delimited file, described to the mapping page; false when it could
  // not be written.
  bool odWriteResultFile();

  CDlgTextImportWiz2Base* m_mappingPage;
  CSpreadSheetZELT* m_grid;
  int m_rowsShown = 0;
};
