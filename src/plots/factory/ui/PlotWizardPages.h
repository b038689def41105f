#pragma once
// The base of the plot wizard's second pages that the plot modules fill in: the page of its dialog
// id under the caption "Plot Wizard - Step 2 of 2", whose Back leads to the type page.
#include "uikit/ui/PropertyPageZELT.h"

class CDlgPlotWizSecondPage : public CPropertyPageZELT {
 public:
  CDlgPlotWizSecondPage(int templateId, QWidget* parent);
  int OnWizardBack() override;
  // A second page is the wizard's last: Next, which the page offers with Finish, stays on it
  // rather than stepping into another type's page.
  int OnWizardNext() override { return -1; }

 protected:
  // The sheet's wizard buttons, set once the sheet has finished its own handling of the change.
  void PostWizardButtons(unsigned buttons);
};
