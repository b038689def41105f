#pragma once
// The base of the wizard's pages between the Options page and the Views page: every move first
// commits the page's controls into the wizard's options, then the wizard picks the next page.
#include "uikit/ui/PropertyPageZELT.h"

class CSheetAnimate;

class CPageAnimateStep : public CPropertyPageZELT {
 public:
  CPageAnimateStep(int templateId, int pageIndex, CSheetAnimate* sheet);

  int OnWizardNext() override;
  int OnWizardBack() override;
  bool OnWizardFinish() override;

 protected:
  CSheetAnimate* m_sheet;

 private:
  int m_pageIndex;
};

// A check box and a bool of the options.
void flExchangeCheck(CDataExchange& dx, int id, bool& value);
// "Number of frames:" with its spin (1 to the largest int), for the pages whose frame count the
// user sets.
QWidget* flFrameCountField(QWidget* page);
void flInitFrameCountSpin(QWidget* page, int frames);
