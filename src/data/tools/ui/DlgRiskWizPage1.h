#pragma once
// The wizard's first page: the model whose solutions are analysed and the kind of analysis. Only
// MODFLOW solutions can be tracked for capture zones.
#include "uikit/ui/PropertyPageZELT.h"

class CRiskWiz;
class QListWidget;
class QRadioButton;

class CDlgRiskWizPage1 : public CPropertyPageZELT {
 public:
  explicit CDlgRiskWizPage1(CRiskWiz* sheet);

  QListWidget* Models() const { return m_models; }
  QRadioButton* CaptureZone() const { return m_capture; }
  QRadioButton* Threshold() const { return m_threshold; }

  bool OnSetActive() override;
  // Shows the page of the chosen analysis itself; the sheet does not move.
  int OnWizardNext() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ApplyModelRule();

  CRiskWiz* m_sheet;
  QListWidget* m_models;
  QRadioButton* m_capture;
  QRadioButton* m_threshold;
};
