#pragma once
// What every page of the horizons wizards shares: the sheet whose options it edits, the control
// states it refreshes, and Finish from any page after the page has stored what it shows.
#include "app/horizons/ui/HorizonsWizard.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgHorizonsPage : public CPropertyPageZELT {
 public:
  CDlgHorizonsPage(int templateId, CDlgHorizonsWiz* sheet) : CPropertyPageZELT(templateId, sheet), m_sheet(sheet) {}
  virtual void UpdateControls() {}
  // The controls' values into the sheet's options.
  virtual void Save() {}
  bool OnWizardFinish() override {
    Save();
    UpdateControls();
    return m_sheet->FinishAllowed();
  }

 protected:
  CDlgHorizonsWiz* m_sheet;
};
