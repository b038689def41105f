#pragma once
// "Observation Points -> Scatter Points": which observed measurement of a coverage becomes a 2D
// scatter set, at which output times (every distinct time of the points' series, the time steps of
// the measurement's model, or times the user types or generates), from which reference date, and
// under which name. After OK the caller reads name, measurementIndex, times, timesAreElapsed,
// useDates and referenceDate.
#include <string>
#include <vector>

#include "app/scatter/CoveragePoints.h"
#include "app/scatter/ObservationPointsToScatter.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CRadioButtonZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;
class QDateEdit;
class QLabel;
class QTimeEdit;

class CDlgObs2ScatPts : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgObs2ScatPts(CoveragePoints& coverage, QWidget* parent = nullptr);

  std::string name;
  int measurementIndex = 0;
  std::vector<double> times;
  bool timesAreElapsed = true;  // else the times are dates
  bool useDates = false;
  double referenceDate = 0.0;

  void OnMeasurementChanged();
  void OnMatchAllUniqueTimes();
  void OnMatchModelTimeSteps();
  void OnSpecifyTimes();
  void OnInitializeTimes();
  void OnUseDatesTimes();
  void OnDateChanged();
  void OnTimeChanged();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // -1 when some points' series are dated and others are not, 1 when only dated ones are, else 0;
  // earliest becomes the first date of the dated series (the largest double without one).
  int GetDateUsage(double& earliest) const;
  bool ModelHasTimeSteps() const;
  void ComputeUniqueTimes();
  void ComputeModelTimes();
  void SelectTimeList();
  // The times typed into the grid, as dates with useDates, else as numbers; false, after a warning
  // and with the list unchanged, when a text is neither.
  bool ReadSpecifiedTimes();
  void EnableControls();
  void FillTimesGrid();
  void NumberTimeRows();

  bool hasMeasurement() const;
  const ObservationMeasurement& measurement() const;
  bool measurementIsTransient() const;
  // Takes what was typed into the grid of specified times before the grid is shown anew; false when
  // a text did not read.
  bool keepSpecifiedTimes();
  void showTimeMode();
  // The radio group shows the mode, whose time list then fills the grid.
  void switchToTimeMode();
  void showReferenceDate();
  void readReferenceDate();
  void setUseDates(bool on);

  CoveragePoints& m_coverage;
  int m_lastMeasurementIndex = -1;
  int m_timeMode = 0;  // 0 every distinct time, 1 the model's time steps, 2 specified times
  std::vector<double> m_uniqueTimes, m_modelTimes;
  std::vector<double> m_specifiedTimes{0.0};
  bool m_specifiedTimesAreElapsed = true;  // the form the specified times were entered in
  double m_savedReferenceDate[3] = {0.0, 0.0, 0.0};
  bool m_gridHoldsSpecifiedTimes = false;
  bool m_gridEdited = false;

  CComboBoxZELT* m_measurements;
  QLabel* m_type;
  QLabel* m_model;
  CRadioButtonZELT* m_modeButtons[3];
  CSpreadSheetZELT* m_grid;
  CToggleBoxZELT* m_useDates;
  QDateEdit* m_date;
  QTimeEdit* m_time;
};

// The dialog for the coverage; on OK the choice takes its answers.
bool scRunObservationConversionDialog(CoveragePoints& coverage, ObservationConversionChoice& choice);
