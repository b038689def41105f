#pragma once
// The chart's own "Export/Print": the chart as drawn goes to the clipboard, into an image file
// (PNG, JPEG or BMP) or to a printer, on OK.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CPlotWidget;

class CDlgChartExport : public CDialogZELT {
 public:
  enum Destination { Clipboard = 0, ImageFile = 1, Printer = 2 };
  enum Format { Png = 0, Jpeg = 1, Bmp = 2 };

  explicit CDlgChartExport(CPlotWidget& chart, QWidget* parent = nullptr);

  int destination = Clipboard;
  int format = Png;
  std::string fileName;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void Browse();
  // False when the file could not be written (the user has been told).
  bool SaveImage() const;
  void Print();

  CPlotWidget& m_chart;
};
