#pragma once
// The observation plot page: the observation coverage, the feature kind and the measurement, the
// solutions compared with the observations and the options of the plot type in gPlotWizardType.
// The second page of the plot wizard for the observation types, and the only page of an
// observation plot's "Data Options": Finish makes the plot, OK keeps the choices for the plot.
#include <map>
#include <string>
#include <vector>

#include "plots/observe/ObservationServices.h"
#include "uikit/ui/PropertyPageZELT.h"

class CButtonZELT;
class CComboBoxZELT;
class CListCtrlZELT;
class CRadioButtonZELT;
class CToggleBoxZELT;
class EPlotObserve;
class QLabel;

class CDlgPlotWizObserve2 : public CPropertyPageZELT {
 public:
  explicit CDlgPlotWizObserve2(QWidget* parent = nullptr);

  bool OnSetActive() override;
  // Leaving the page keeps the check boxes' states in its fields.
  bool OnKillActive() override;
  int OnWizardBack() override;
  bool OnWizardFinish() override;
  void OnOK() override;
  void OnSelChangeCoverage();
  void OnSelChangeFeatureKind();
  void OnSelChangeMeasurement();
  void OnAllOff();
  void OnAllOn();
  void OnHideAll();
  void OnShowAll();
  void OnUseCurrentSolution();
  void OnUseSelectedSolutions();
  void OnMoveUp();
  void OnMoveDown();
  void SetupFeatureGrid(int kind);
  void FillFeatureGrid(int kind);
  void SelectMeasurement(int index);
  // The item of that control id (for the window tests); null when the page has none.
  QWidget* Item(int id) const;

  bool useCurrentSolution = true;
  bool editMode = false;
  bool showMeanAbsError = true;
  bool showMeanError = true;
  bool showRmsError = true;
  bool showIntervals = false;
  bool showObserved = false;
  bool allMeasurements = false;
  coveragerec* coverage = nullptr;
  double timeRangeMax = 0.0;
  double timeRangeMin = 0.0;
  int summaryAllTimes = 0;
  int measurementIndex = 0;
  int objectKind = 0;
  std::vector<std::string> previousSolutionNames;
  std::vector<std::string> solutionNames;
  std::vector<farcrec*> observationArcs;
  std::vector<fpointrec*> observationPoints;
  std::vector<int> arcSelection;
  std::vector<int> pointSelection;

 private:
  enum class Variant { Activation, Coverage, FeatureKind };
  void Show(int id, bool shown);
  void Show(std::initializer_list<int> ids, bool shown);
  bool Observes(int kind, int measurement) const;
  bool ObservesAny(int kind, bool transientOnly) const;
  void FillMeasurements(Variant variant);
  void ShowFeatureLine(Variant variant);
  void ShowSolutionChoice(bool refetch);
  void ShowTimeSeriesOptions();
  void FillTimeSteps(bool activation);
  void ShowCalibrationTarget();
  void FillSimulationList();
  // The measurement read from 17547: false for "All Measurements" (index 0).
  bool ReadMeasurement(int* index) const;
  void ReadTimeRange(double* low, double* high) const;
  void StoreChecks();
  // The check boxes and the solution radio into the fields a commit reads.
  void ReadFlags();
  std::vector<fpointrec*> ObservingPoints() const;
  std::vector<farcrec*> ObservingArcs() const;
  std::vector<std::string> CheckedSolutions() const;
  std::vector<std::string> SimulationOrder() const;
  std::vector<int> ShownFeatureIds() const;
  bool SolutionKind() const;
  bool TimeKind() const;

  CComboBoxZELT* m_coverages;
  CComboBoxZELT* m_measurements;
  CComboBoxZELT* m_featureKinds;
  CComboBoxZELT* m_startTimes;
  CComboBoxZELT* m_endTimes;
  QLabel* m_coverageText;
  QLabel* m_measurementText;
  QLabel* m_featureText;
  QLabel* m_coverageLabel;
  QLabel* m_measurementLabel;
  CRadioButtonZELT* m_useCurrent;
  CRadioButtonZELT* m_useSelected;
  CListCtrlZELT* m_solutions;
  CListCtrlZELT* m_simulations;
  CListCtrlZELT* m_features;
  std::map<int, QWidget*> m_items;
  bool m_offersSolutions = false;  // more than one solution is offered

 public:
  bool allTimeStepsDefault = true;
  std::vector<double> timeList;
};

// "Data Options" of an observation plot runs through this page.
void plInstallObservationDataOptions();
