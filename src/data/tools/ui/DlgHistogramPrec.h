#pragma once
// "X-Axis Precision": how the histogram writes its interval boundaries. The option follows the
// two check boxes at once (Cancel keeps it); OK stores the number of digits.
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QSpinBox;
struct HistogramSettings;

class CDlgHistogramPrec : public CDialogZELT {
 public:
  explicit CDlgHistogramPrec(HistogramSettings& settings, QWidget* parent = nullptr);

  QCheckBox* AutoPrecision() const { return m_auto; }
  QCheckBox* Scientific() const { return m_scientific; }
  QSpinBox* Precision() const { return m_precision; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void UpdateControls();

  HistogramSettings& m_settings;
  QCheckBox* m_auto;
  QSpinBox* m_precision;
  QCheckBox* m_scientific;
};
