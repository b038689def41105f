#pragma once
// "Scatter Data Color Options": the value range of the active set's active dataset, and the
// specified range that the data colours may span instead.
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QLineEdit;
struct scatterdispopts;

class CDlgScatterDataColorOptions : public CDialogZELT {
 public:
  CDlgScatterDataColorOptions(scatterdispopts& options, bool is2D, QWidget* parent = nullptr);

 protected:
  void OnOK() override;

 private:
  // The range rules of a minimum or maximum edit that loses the focus.
  void minimumEdited();
  void maximumEdited();
  void readRange(double& minimum, double& maximum) const;
  void showRange(double minimum, double maximum);

  scatterdispopts& m_options;
  QCheckBox* m_specified;
  QLineEdit* m_minimum;
  QLineEdit* m_maximum;
};

// Runs the dialog on the options; true on OK (the range values are stored then).
bool scEditDataColorOptions(scatterdispopts& options, bool is2D);
