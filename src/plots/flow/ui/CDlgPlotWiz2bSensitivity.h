#pragma once
// The sensitivity page: the solutions of the observation coverage (the current one or checked
// ones) and the parameter type. Finish makes the plot; as "Data Options" OK keeps the choices.
#include <string>
#include <vector>

#include "plots/factory/ui/PlotWizardPages.h"

class CButtonZELT;
class CComboBoxZELT;
class CListCtrlZELT;
class CRadioButtonZELT;
class QLabel;
class coveragerec;

class CDlgPlotWiz2bSensitivity : public CDlgPlotWizSecondPage {
 public:
  explicit CDlgPlotWiz2bSensitivity(QWidget* parent = nullptr);

  bool OnSetActive() override;
  bool OnWizardFinish() override;
  void OnOK() override;

  CListCtrlZELT* SolutionList() const { return m_list; }
  CComboBoxZELT* TypeCombo() const { return m_types; }

  coveragerec* coverage = nullptr;
  std::vector<std::string> listed;     // the coverage's solutions
  std::vector<std::string> solutions;  // the chosen ones
  bool useCurrent = true;
  std::string parameterType;

 private:
  // The last coverage with measurements that has an observation point; null when none.
  static coveragerec* FindObservationCoverage();
  void FillTypes();
  void OnUseCurrent(bool on);
  void CheckAll(bool on);
  // The checked solutions, or the current one alone when the page uses it or nothing is checked.
  void ReadSolutions();

  CComboBoxZELT* m_types;
  QLabel* m_typeLabel;
  QLabel* m_solutionsLabel;
  CRadioButtonZELT* m_useCurrent;
  CRadioButtonZELT* m_useSelected;
  CListCtrlZELT* m_list;
  CButtonZELT* m_allOn;
  CButtonZELT* m_allOff;
};
