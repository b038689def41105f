#include "plots/factory/ui/PlotWizardPages.h"

#include <QVBoxLayout>

CDlgPlotWizSecondPage::CDlgPlotWizSecondPage(int templateId, QWidget* parent) : CPropertyPageZELT(templateId, parent) {
  SetPageTitle("Plot Wizard - Step 2 of 2");
  (new QVBoxLayout(this))->addStretch();
}
