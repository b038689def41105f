#pragma once
// The options page of "Page Setup": inches or centimetres, the drawing scale and the scale legend.
// A typed scale is kept between the scale that fits the paper and 100 times it.
#include "wingui/output/ui/PrintSetupPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

enum PrintOptionIds {
  IDC_SCALE_LABEL = 12,
  IDC_DRAWING_SCALE = 13,
  IDC_INCHES = 17588,
  IDC_CENTIMETERS = 17589,
  IDC_SCALE_LEGEND = 2177,
};

class CDlgPrintSetup3 : public CPrintSetupPage {
 public:
  explicit CDlgPrintSetup3(drPrintSetupContext* context, QWidget* parent = nullptr);
  bool OnSetActive() override;

 private:
  void SetUnits(int units);
  void OnScaleEntered();
  void ShowScale();

  QRadioButton* m_inches;
  QRadioButton* m_centimetres;
  QLabel* m_scaleLabel;
  QLineEdit* m_scale;
  QCheckBox* m_legend;
};
