#pragma once
// "Subdivision Factor": the factor (2 to 10) by an edit paired with a slider, and a picture of a
// triangle cut into factor x factor triangles.
#include "uikit/ui/DialogZELT.h"

class CCanvasWindowZELT;
class CEditZELTInt;
class CSliderCtrlZELT;

class CDlgTriSubdiv : public CDialogZELT {
 public:
  explicit CDlgTriSubdiv(int factor, QWidget* parent = nullptr);

  int m_nFactor;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 private:
  // The factor follows the slider; the edit and the picture follow the factor.
  void takeFactorFromSlider();

  CCanvasWindowZELT* m_picture;
  CEditZELTInt* m_factor;
  CSliderCtrlZELT* m_slider;
};

// Shows the dialog on the remembered factor. True on OK, with the accepted factor remembered and in
// factor; on Cancel factor holds the remembered one.
bool tnAskSubdivisionFactor(int& factor);
// "Subdivide TIN...": the selected TINs, else the active one.
void tnSubdivideCommand();
