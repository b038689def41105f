#pragma once
// The "Fix Layer Errors" dialog: thin cells counted per layer for the stored minimum thickness, and
// repaired one layer at a time (Average, Preserve top, Preserve bottom) or over the whole grid
// (Truncate to bedrock), each method with a picture of what it does. There is no Cancel: repairs made with the fix button stay; only OK stores
// the three settings.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CDlgFixLayers : public CDialogZELT {
 public:
  explicit CDlgFixLayers(QWidget* parent = nullptr);

  double m_minimumThickness;
  int m_method;
  unsigned char m_inactivate;
  std::vector<int> m_errorCounts;  // per layer, from the last refresh

  void OnMethodChange();
  void OnFix();
  void OnListSelChange();
  void RefreshErrorList();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Each method's picture beside its radio.
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 private:
  int checkedMethod() const;
  void captionFixButton();
};

// The model checker's "Fix Layer Errors..." runs this on the user-interface thread: the dialog; on
// OK the settings are stored, thin cells inactivated as they say, and the display refreshed.
void mfEditFixLayerErrors();
