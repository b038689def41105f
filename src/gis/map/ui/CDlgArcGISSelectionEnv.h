#pragma once
// "Selection Options": how the box selects (three relations), the selection tolerance in pixels
// (0 to 20) and the selection colour.
#include "uikit/ui/DialogZELT.h"

class CColorButton;
class CEditZELTInt;
class CRadioButtonZELT;

class CDlgArcGISSelectionEnv : public CDialogZELT {
 public:
  explicit CDlgArcGISSelectionEnv(QWidget* parent = nullptr);

  CRadioButtonZELT* Radio(int index) const { return m_radios[index]; }
  CEditZELTInt* ToleranceEdit() const { return m_tolerance; }
  CColorButton* ColourButton() const { return m_colour; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  CRadioButtonZELT* m_radios[3];
  CEditZELTInt* m_tolerance;
  CColorButton* m_colour;
};

void giRunSelectionOptions();
