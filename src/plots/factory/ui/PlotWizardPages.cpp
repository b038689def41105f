/*
 * Gives the wizard's second pages their shared caption, their way back to page 0 and a deferred
 * way to set the sheet's buttons.
 */
#include "plots/factory/ui/PlotWizardPages.h"

#include <QPointer>
#include <QTimer>

#include "uikit/ui/PropertySheetZELT.h"

CDlgPlotWizSecondPage::CDlgPlotWizSecondPage(int templateId, QWidget* parent) : CPropertyPageZELT(templateId, parent) {
  SetPageTitle("Plot Wizard - Step 2 of 2");
}

int CDlgPlotWizSecondPage::OnWizardBack() {
  if (CPropertySheetZELT* sheet = kitSheetOf(this)) sheet->SetActivePage(0);
  return -1;  // the plot type page, whatever page came before
}

void CDlgPlotWizSecondPage::PostWizardButtons(unsigned buttons) {
  // The page can be destroyed before the timer fires, so it is tested before use.
  QTimer::singleShot(0, this, [page = QPointer<CDlgPlotWizSecondPage>(this), buttons] {
    if (CPropertySheetZELT* sheet = page ? kitSheetOf(page) : nullptr) sheet->SetWizardButtons(buttons);
  });
}
