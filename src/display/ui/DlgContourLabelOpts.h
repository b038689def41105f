#pragma once
// The "Contour Label Options" dialog: the label text style and number format, the label spacing
// (typed, or worked out from the data), which value a hand-placed label writes and whether labels
// run along the contour. Works on a copy; m_options holds the result after OK.
#include "display/contour/ContourOptionSlots.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class CColorButtonText;

class CDlgContourLabelOpts : public CDialogZELT, public ColourPickerParent {
 public:
  explicit CDlgContourLabelOpts(const ContourLabelOptions& options, QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice, uint32_t, int) override {}
  // Checking the automatic spacing disables the edit and shows the spacing worked out from the data.
  void OnAutospace();

  ContourLabelOptions m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  CColorButtonText* m_style;
};
