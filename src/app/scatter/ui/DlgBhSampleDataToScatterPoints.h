#pragma once
// "Sample Data -> Scatter Points": which sample dataset, all datasets or only it, and how the sample
// points are reduced.
#include "app/scatter/BoreholeSamplesToScatter.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

class CDlgBhSampleDataToScatterPoints : public CDialogZELT {
 public:
  CDlgBhSampleDataToScatterPoints(SampleConversionChoice& choice, QWidget* parent = nullptr);

 protected:
  void OnOK() override;

 private:
  void enableReduction();

  SampleConversionChoice& m_choice;
  QComboBox* m_dataSet;
  QRadioButton* m_onlySelected;
  QCheckBox* m_reduce;
  QRadioButton* m_methods[3];
  QSpinBox* m_average;
  QSpinBox* m_skip;
};

// The dialog on the choice; true on OK.
bool scRunSampleConversionDialog(SampleConversionChoice& choice);
