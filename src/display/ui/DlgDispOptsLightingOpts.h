#pragma once
// The "Lighting Options" page of the display options: the light source, smooth features, the
// ambient level and the light's place, set by clicking on a lit sphere. Edits a copy of the
// drawing layer's lighting; the dialog applies it after OK.
#include "display/ui/DisplayOptionsKinds.h"
#include "uikit/ui/PropertyPageZELT.h"
#include "wingui/draw/ShadingOptions.h"

class CGLCanvasZELT;

class CDlgDispOptsLightingOpts : public CPropertyPageZELT {
 public:
  explicit CDlgDispOptsLightingOpts(QWidget* parent = nullptr);

  void ExchangeRecord(DisplayOptionsDirection direction, drLighting& record);
  void OnUseLightSource();

  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasButtonUp(int controlId, int x, int y, mouseeventrec* event) override;

  drShadingOptions m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void enableLightControls(bool on);

  CGLCanvasZELT* m_preview;
};

// The lighting entry: the page on the drawing layer's lighting. After OK the layer takes the page's
// lighting.
class LightingOptionsPages : public DisplayOptionsPages {
 public:
  LightingOptionsPages();
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override;

 private:
  CDlgDispOptsLightingOpts* m_page;
};
