#pragma once
// The text import wizard sheet: step 1 splits the file, step 2 maps its columns.
#include "uikit/ui/PropertySheetZELT.h"

class CDlgTextImportWiz1;
class CDlgTextImportWiz2;
class ETextImportRun;

class CTextImportWiz : public CPropertySheetZELT {
 public:
  explicit CTextImportWiz(const ETextImportRun& run, QWidget* parent = nullptr);

  CDlgTextImportWiz1* Step1() const { return m_step1; }
  CDlgTextImportWiz2* Step2() const { return m_step2; }

 private:
  CDlgTextImportWiz2* m_step2;
  CDlgTextImportWiz1* m_step1;
};

// Makes the text import the reader of delimited text files and installs the wizard sheet.
void tiInstallTextImport();
