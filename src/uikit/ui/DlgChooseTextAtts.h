#pragma once
// Text dialog: the text, its size (at least 1), colour, and the fill behind it (none, the background
// colour or the fill colour), with a preview.
#include <QString>
#include <cstdint>

#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class CCanvasWindowZELT;
class CColorButton;
class CComboBoxZELT;
class CEditZELT;
class CEditZELTInt;

class CDlgChooseTextAtts : public CDialogZELT, public ColourPickerParent {
 public:
  // fillStyle: a TextFillMode; any other value is no fill, and comes back unchanged while the
  // dialog's choice stays at no fill.
  CDlgChooseTextAtts(int size, uint32_t colour, const QString& text, int fillStyle, uint32_t fillColour,
                     QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

  int m_nSize;
  uint32_t m_crColour;
  QString m_strText;
  int m_nFillStyle;
  uint32_t m_crFill;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CEditZELTInt* m_size;
  CEditZELT* m_text;
  CComboBoxZELT* m_fillStyle;
  CColorButton* m_colour;
  CColorButton* m_fill;
  CCanvasWindowZELT* m_preview;
};
