#pragma once
// Rectangle and oval dialog: the outline's line values, whether the shape is filled, and the fill's
// pattern and colour. The outline flag is carried through unchanged: the dialog offers no choice of
// it.
#include "uikit/ui/DlgChooseLineStyle.h"

class CColorButtonPattern;
class CRadioButtonZELT;

class CDlgChooseRectOvalAtts : public CDlgChooseLineStyle {
 public:
  CDlgChooseRectOvalAtts(int width, int style, bool filled, int pattern, uint32_t fillColour, bool outline,
                         uint32_t lineColour, QWidget* parent = nullptr);

  bool m_bFilled;
  int m_nPattern;
  uint32_t m_crFill;
  bool m_bOutline;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CRadioButtonZELT* m_filled;
  CRadioButtonZELT* m_notFilled;
  CColorButtonPattern* m_fill;
};
