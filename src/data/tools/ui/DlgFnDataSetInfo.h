#pragma once
// "Data Set Info": a dataset's properties, per-step statistics and a histogram of its current step;
// renames the dataset, sets or removes its reference date, and opens the value and activity editors.
#include <QDateTime>
#include <memory>

#include "data/tools/DataSetDialogs.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QDateTimeEdit;
class QSpinBox;
class QTableWidget;
class QPushButton;
class EPlotHistogram;

class CDlgFnDataSetInfo : public CDialogZELT {
 public:
  // valueKind 1000 scalar, 2000 vector; the counts are the owning object's.
  CDlgFnDataSetInfo(functionrec* dataset, int valueKind, int numValues, int numCells, QWidget* parent = nullptr);
  ~CDlgFnDataSetInfo() override;

  // The dataset after OK (an editor may have replaced it).
  functionrec* GetDataSet() const { return m_dataset; }
  std::string GetName() const { return m_name; }

  QTableWidget* Properties() const { return m_properties; }
  QTableWidget* Statistics() const { return m_statistics; }
  QSpinBox* Intervals() const { return m_intervals; }
  const Histogram& CurrentHistogram() const { return m_histogram; }
  EPlotHistogram* HistogramChart() const { return m_view.get(); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void FillStatistics();
  void UpdateHistogram();
  void ApplyDates();
  // Days from the reference time to the first step, the step the reference date cell shows.
  double FirstStepSpan() const;
  // Days between the first step's date as first shown and as it stands in the box now.
  double DateMoved() const;
  void EditValues();
  void EditActivity();
  // False when the editor kept the dataset (Cancel, or nothing written).
  bool TakeEditedDataSet(functionrec* edited);

  functionrec* m_dataset;
  int m_valueKind;
  int m_numValues, m_numCells;
  std::string m_name;
  bool m_valuesEditable = true;
  StepStatistics m_stats;
  Histogram m_histogram;
  QCheckBox* m_useDates;
  QCheckBox* m_allSteps;
  QTableWidget* m_properties;
  QTableWidget* m_statistics;
  QSpinBox* m_intervals;
  QWidget* m_canvas;
  std::unique_ptr<EPlotHistogram> m_view;
  QPushButton* m_values;
  QPushButton* m_activity;
  QDateTimeEdit* m_refDate = nullptr;
  // The reference date behind the box and the date the box first showed.
  double m_dateStart = 0.0;
  QDateTime m_dateShown;
};

// Lets the dataset nodes open this dialog for their Properties command.
void fnInstallDataSetInfoDialog();
