#pragma once
// What the three page set-up pages share: the layout being edited (the sheet's copy), the printer
// it is for, the preview of the page with the window's picture on it and the printed picture's size
// under it.
#include <QImage>

#include "uikit/ui/PropertyPageZELT.h"
#include "wingui/output/PrintWindow.h"

class QGridLayout;
class QLabel;
class CCanvasWindowZELT;

// The sheet's working state; the pages change only this until OK.
struct drPrintSetupContext {
  drPrintSettings layout;
  drPrinterMetrics printer;
  double worldWidth = 0.0;
  QImage picture;  // the window's picture for the preview; null when none could be taken
};

enum PrintSetupIds {
  IDC_PRINT_PREVIEW = 61,
  IDC_PICTURE_HEIGHT = 1051,
  IDC_PICTURE_WIDTH = 1052,
};

class CPrintSetupPage : public CPropertyPageZELT {
 public:
  CPrintSetupPage(int templateId, const char* title, drPrintSetupContext* context, QWidget* parent = nullptr);

  // Writes the picture's height and width from the layout.
  void ShowPictureSize();
  // Scales from the paper less the margins, then the picture size.
  void FitPicture();
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 protected:
  void RedrawPreview();
  // The page's own controls go above the preview.
  QGridLayout* Controls() const { return m_controls; }
  drPrintSettings& Layout() { return m_context->layout; }

  drPrintSetupContext* m_context;
  // Set while the page writes its own controls, so that their change notices are ignored.
  bool m_filling = false;

 private:
  QGridLayout* m_controls;
  CCanvasWindowZELT* m_preview;
  QLabel* m_height;
  QLabel* m_width;
};

// The typed number; false when the text is not one.
bool drParseLength(const QString& text, double* value);
