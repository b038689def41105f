#pragma once
// The font dialog of number labels: the font chooser with the number format (automatic precision,
// scientific notation, precision) and the fill behind the text (background or a specified colour).
#include <QFont>
#include <cstdint>

#include "uikit/ui/DialogZELT.h"

class QFontDialog;
class CColorButton;
class CComboBoxZELT;
class CEditZELTInt;
class CToggleBoxZELT;

class CFontDialogFloat : public CDialogZELT {
 public:
  // fillMode: 1 no fill, 2 background, 3 specified.
  CFontDialogFloat(bool automatic, bool scientific, int precision, int fillMode, uint32_t fillColour,
                   const QFont& font, QWidget* parent = nullptr);

  bool m_bAutomatic;
  bool m_bScientific;
  int m_nPrecision;
  int m_nFillMode;
  uint32_t m_crFill;
  QFont m_font;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void enableExtras();

  QFontDialog* m_fonts;
  CToggleBoxZELT* m_automatic;
  CToggleBoxZELT* m_scientific;
  CEditZELTInt* m_precision;
  CToggleBoxZELT* m_fill;
  CComboBoxZELT* m_fillList;
  CColorButton* m_fillColour;
};
