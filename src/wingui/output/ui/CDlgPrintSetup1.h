#pragma once
// The margins page of "Page Setup": the four margins, each within what the printer can print and
// the paper leaves, and "Maintain aspect ratio"; every change refits the picture and recomputes the
// drawing scale.
#include <array>

#include "wingui/output/ui/PrintSetupPage.h"

class QCheckBox;
class CEditZELTFloat;

enum PrintMarginIds {
  IDC_MARGIN_TOP = 1042,
  IDC_MARGIN_TOP_SPIN = 1043,
  IDC_MARGIN_BOTTOM = 1044,
  IDC_MARGIN_BOTTOM_SPIN = 1045,
  IDC_MARGIN_LEFT = 1046,
  IDC_MARGIN_LEFT_SPIN = 1047,
  IDC_MARGIN_RIGHT = 1048,
  IDC_MARGIN_RIGHT_SPIN = 1049,
  IDC_KEEP_ASPECT = 4,
};

class CDlgPrintSetup1 : public CPrintSetupPage {
 public:
  explicit CDlgPrintSetup1(drPrintSetupContext* context, QWidget* parent = nullptr);
  bool OnInitDialog() override;
  bool OnSetActive() override;

 private:
  void OnMarginChanged(int index);
  void OnKeepAspect();
  void Recompute();

  std::array<CEditZELTFloat*, 4> m_margins{};  // top, bottom, left, right
  QCheckBox* m_keepAspect;
};
