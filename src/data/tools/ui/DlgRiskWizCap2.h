#pragma once
// The wizard's capture-zone page: wells or well groups as targets, where particles start, how long
// they are tracked, what weak sinks do to them, and whether runs are weighted by their residual
// error. Finish reads the choices into the page.
#include "uikit/ui/PropertyPageZELT.h"

class CEditZELTFloat;
class CRiskWiz;
class CSliderCtrlZELTFloat;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;

class CDlgRiskWizCap2 : public CPropertyPageZELT {
 public:
  explicit CDlgRiskWizCap2(CRiskWiz* sheet);

  // The radio groups: analysis (individual wells, well groups), start (water table, within
  // cells), duration (to end, specified) and weak sinks (pass, stop, stop above the fraction).
  QButtonGroup* Targets() const { return m_targets; }
  QButtonGroup* Starts() const { return m_starts; }
  QButtonGroup* Durations() const { return m_durations; }
  QButtonGroup* WeakSinks() const { return m_weakSinks; }
  CEditZELTFloat* Duration() const { return m_duration; }
  CEditZELTFloat* Fraction() const { return m_fraction; }
  CSliderCtrlZELTFloat* FractionSlider() const { return m_slider; }
  QCheckBox* Weight() const { return m_weight; }
  CEditZELTFloat* WeightingFactor() const { return m_factor; }
  QAbstractButton* SelectPlacement() const { return m_select; }

  bool OnSetActive() override;
  int OnWizardBack() override;
  bool OnWizardFinish() override;

  // What Finish read.
  bool m_wellGroups = false;
  bool m_withinCells = false;
  int m_weakSinkOption = 0;
  bool m_weightResults = false;
  double m_weightingFactor = 2.0;
  double m_durationValue = -1.0;  // -1: to the end
  double m_fractionValue = 0.0;

 private:
  void UpdateControls();
  void OnSelectPlacement();
  // Puts the page's choices into the sheet.
  void StoreChoices();

  CRiskWiz* m_sheet;
  QButtonGroup* m_targets;
  QButtonGroup* m_starts;
  QButtonGroup* m_durations;
  QButtonGroup* m_weakSinks;
  CEditZELTFloat* m_duration;
  CEditZELTFloat* m_fraction;
  CSliderCtrlZELTFloat* m_slider;
  QCheckBox* m_weight;
  CEditZELTFloat* m_factor;
  QAbstractButton* m_select;
};
