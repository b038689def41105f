#pragma once
// The View Angle dialog: bearing, dip, look-at point and the view's width or height.
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CRadioButtonZELT;

class CDlgEditView : public CDialogZELT {
 public:
  explicit CDlgEditView(QWidget* parent = nullptr);

  double m_dBearing = 0.0, m_dDip = 0.0;
  double m_dX = 0.0, m_dY = 0.0, m_dZ = 0.0;
  int m_nSizeKind = 0;  // 0 width, 1 height
  double m_dSize = 0.0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CEditZELTFloat* m_bearing;
  CEditZELTFloat* m_dip;
  CEditZELTFloat* m_x;
  CEditZELTFloat* m_y;
  CEditZELTFloat* m_z;
  CEditZELTFloat* m_size;
  CRadioButtonZELT* m_width;
  CRadioButtonZELT* m_height;
};
