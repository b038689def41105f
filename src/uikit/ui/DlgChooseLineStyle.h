#pragma once
// Line style dialog: solid or dotted, width 1..50 (a dotted line has width 1) and colour. The arrow
// and shape dialogs build on its controls.
#include <cstdint>

#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class QLabel;
class QVBoxLayout;
class CColorButton;
class CEditZELTInt;
class CRadioButtonZELT;
class CSpinButtonCtrlZELT;

class CDlgChooseLineStyle : public CDialogZELT, public ColourPickerParent {
 public:
  CDlgChooseLineStyle(int width, int style, uint32_t colour, QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;

  int m_nWidth;
  int m_nStyle;
  uint32_t m_crColour;

 protected:
  CDlgChooseLineStyle(int templateId, int width, int style, uint32_t colour, QWidget* parent);
  bool OnInitDialog() override;
  void OnOK() override;
  // Any of the line values changed (a radio, the width, the colour).
  virtual void LineChanged() {}
  // The style and width the controls show now.
  int CurrentStyle() const;
  int CurrentWidth() const;

  // Subclasses add their controls here, above the OK row.
  QVBoxLayout* m_body;
  CColorButton* m_colour;
  CEditZELTInt* m_width;

 private:
  void enableWidth();

  CRadioButtonZELT* m_solid;
  CRadioButtonZELT* m_dotted;
  CSpinButtonCtrlZELT* m_spin;
  QLabel* m_widthLabel;
};
