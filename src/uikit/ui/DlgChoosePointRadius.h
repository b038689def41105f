/*
 * Declares a dialog whose public members carry the values in and, after OK, the result out.
 */
#pragma once
// Point style dialog: radius 1..20 pixels and colour.
#include <cstdint>

#include "uikit/ui/DialogZELT.h"

class CColorButton;
class CEditZELTInt;
class CSpinButtonCtrlZELT;

class CDlgChoosePointRadius : public CDialogZELT {
 public:
  CDlgChoosePointRadius(int radius, uint32_t colour, QWidget* parent = nullptr);

  int m_nRadius;
  uint32_t m_crColour;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The controls are created with the dialog as parent, so Qt deletes them with it.
  CEditZELTInt* m_radius;
  CSpinButtonCtrlZELT* m_spin;
  CColorButton* m_colour;
};
