#pragma once
// "Layer Transparency": a trackbar of 0 to 100 percent with the value shown beside it as "%d %".
#include "uikit/ui/DialogZELT.h"

class CSliderCtrlZELT;
class QLabel;

class CDlgArcGISTransparency : public CDialogZELT {
 public:
  explicit CDlgArcGISTransparency(int percent, QWidget* parent = nullptr);

  int Transparency() const { return m_percent; }
  CSliderCtrlZELT* Trackbar() const { return m_trackbar; }
  QLabel* PercentLabel() const { return m_label; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void ShowPercent();

  int m_percent;
  CSliderCtrlZELT* m_trackbar;
  QLabel* m_label;
};

// Runs the dialog on the percentage; true on OK with the new value in it.
bool giRunTransparency(int& percent);
