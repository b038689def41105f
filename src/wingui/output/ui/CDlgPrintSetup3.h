#pragma once
// The options page of "Page Setup": inches or centimetres, the drawing scale and the scale legend.
// A typed scale is kept between the scale that fits the paper and 100 times it.
#include "uikit/ui/ColourPickerNotices.h"
#include "wingui/output/ui/PrintSetupPage.h"

class CColorButtonText;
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
  IDC_LEGEND_FONT = 1058,
};

// The legend font button shows the legend's font and colour and hands a new choice straight to the
// print settings.
class CDlgPrintSetup3 : public CPrintSetupPage, public ColourPickerParent {
 public:
  explicit CDlgPrintSetup3(drPrintSetupContext* context, QWidget* parent = nullptr);
  bool OnSetActive() override;
  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;

 private:
  void SetUnits(int units);
  void OnScaleEntered();
  void ShowScale();
  void ShowLegendFont();

  QRadioButton* m_inches;
  QRadioButton* m_centimetres;
  QLabel* m_scaleLabel;
  QLineEdit* m_scale;
  QCheckBox* m_legend;
  CColorButtonText* m_legendFont;
};
