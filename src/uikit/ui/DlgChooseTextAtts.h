#pragma once
// Text dialog: the text, its size (at least 1), alignment, colour and background colour, with a
// preview.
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
  // alignment: 0 left, 1 centre, 2 right.
  CDlgChooseTextAtts(int size, uint32_t colour, const QString& text, int alignment, uint32_t background,
                     QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

  int m_nSize;
  uint32_t m_crColour;
  QString m_strText;
  int m_nAlignment;
  uint32_t m_crBackground;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CEditZELTInt* m_size;
  CEditZELT* m_text;
  CComboBoxZELT* m_alignment;
  CColorButton* m_colour;
  CColorButton* m_background;
  CCanvasWindowZELT* m_preview;
};
