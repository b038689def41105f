#pragma once
// Line dialog for arrowed lines: the line's values plus where the arrow heads go and their length
// and half-width, with a preview redrawn on every change.
#include "uikit/ui/DlgChooseLineStyle.h"

class CCanvasWindowZELT;
class CComboBoxZELT;

class CDlgChooseLineArrowStyle : public CDlgChooseLineStyle {
 public:
  CDlgChooseLineArrowStyle(int width, int style, uint32_t colour, int placement, int arrowLength, int arrowHalfWidth,
                           QWidget* parent = nullptr);

  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

  int m_nPlacement;
  int m_nArrowLength;
  int m_nArrowHalfWidth;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void LineChanged() override;

 private:
  CComboBoxZELT* m_placement;
  CEditZELTInt* m_length;
  CEditZELTInt* m_halfWidth;
  CCanvasWindowZELT* m_preview;
};
