#pragma once
// Fill pattern dialog: the 20 patterns in 4 rows of 5 boxes in the current colour; a click picks
// one. The opaque flag is kept as given.
#include <cstdint>

#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class CCanvasWindowZELT;
class CColorButton;

class CDlgChoosePattern : public CDialogZELT, public ColourPickerParent {
 public:
  CDlgChoosePattern(int pattern, uint32_t colour, bool opaque, QWidget* parent = nullptr);

  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) override;

  int m_nPattern;
  uint32_t m_crColour;
  bool m_bOpaque;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CColorButton* m_colour;
  CCanvasWindowZELT* m_patterns;
};
