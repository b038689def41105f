#pragma once
// "Lighting Options": the light source on or off, smooth shading, the ambient level (slider and
// edit, 0 to 1 in steps of 0.01) and the light's place, set by clicking on a lit sphere.
// The preview lights only itself: the layer's lighting changes when OK is applied by the caller.
#include "uikit/ui/DialogZELT.h"
#include "wingui/draw/ShadingOptions.h"

class QGroupBox;
class CEditZELTFloat;
class CGLCanvasZELT;
class CSliderCtrlZELTFloat;
class CToggleBoxZELT;

class CDlgShadingOpts : public CDialogZELT {
 public:
  explicit CDlgShadingOpts(const drShadingOptions& options, QWidget* parent = nullptr);

  const drShadingOptions& Options() const { return m_options; }

  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int controlId, int x, int y, mouseeventrec* event) override;

 protected:
  bool OnInitDialog() override;

 private:
  void enableLightControls();

  drShadingOptions m_options;
  CToggleBoxZELT* m_useLight;
  CToggleBoxZELT* m_smooth;
  QGroupBox* m_ambientGroup;
  CSliderCtrlZELTFloat* m_slider;
  CEditZELTFloat* m_ambient;
  CGLCanvasZELT* m_preview;
};

// Registers the dialog as the layer's lighting dialog (drLightingDialog runs it); the main frame
// calls this once at start-up.
void kitInstallLightingDialog();
