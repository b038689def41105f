#pragma once
// The "Page Setup" sheet: margins, paper and options pages over a copy of the print layout, which
// becomes the layout only when the user confirms with OK.
#include "uikit/ui/PropertySheetZELT.h"
#include "wingui/output/ui/PrintSetupPage.h"

class CDlgPrintSetup1;
class CDlgPrintSetup2;
class CDlgPrintSetup3;

class CPshPrint : public CPropertySheetZELT {
 public:
  // Recomputes the layout for the window before the pages show it.
  CPshPrint(const QString& caption, int number, int item, QWidget* parent = nullptr);
  int DoModal() override;

  const drPrintSettings& EditedLayout() const { return m_context.layout; }

 private:
  drPrintSetupContext m_context;
  CDlgPrintSetup1* m_margins;
  CDlgPrintSetup2* m_paper;
  CDlgPrintSetup3* m_options;
};
