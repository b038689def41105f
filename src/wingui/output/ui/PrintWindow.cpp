#include "wingui/output/ui/PrintWindow.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/output/PrintWindow.h"
#include "wingui/output/ui/CPshPrint.h"

namespace {

// Codes are Qt's ids plus one, so that 0 keeps meaning "the printer's default".
int codeOf(int qtId) { return qtId + 1; }

QPrinterInfo printerNamed(const std::string& name) {
  return name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
}

// The paper sizes and sources of the system's printers, through Qt's print support.
class QtPrinterAccess final : public drPrinterAccess {
 public:
  bool metrics(const std::string& name, drPrinterMetrics* metrics) override {
    const QPrinterInfo info = printerNamed(name);
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    const int resolution = printer.resolution();
    if (resolution <= 0) return false;
    // Both sizes in pixels of the horizontal resolution, so either divides back to inches.
    const QRectF paper = printer.paperRect(QPrinter::Inch), page = printer.pageRect(QPrinter::Inch);
    metrics->resolution = resolution;
    metrics->physicalWidth = paper.width() * resolution;
    metrics->physicalHeight = paper.height() * resolution;
    metrics->offsetX = (page.left() - paper.left()) * resolution;
    metrics->offsetY = (page.top() - paper.top()) * resolution;
    return true;
  }
  bool defaultPrinter(std::string* name) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    *name = info.printerName().toStdString();
    return true;
  }
  std::vector<drPaper> papers(const std::string& name) override {
    std::vector<drPaper> papers;
    for (const QPageSize& size : printerNamed(name).supportedPageSizes()) {
      const QSizeF inches = size.size(QPageSize::Inch);
      papers.push_back({size.name().toStdString(), codeOf(size.id()), inches.width(), inches.height()});
    }
    return papers;
  }
  // Qt does not list a printer's bins; these two every driver takes.
  std::vector<drPaperSource> sources(const std::string& name) override {
    if (printerNamed(name).isNull()) return {};
    return {{sourceName(QPrinter::Auto), codeOf(QPrinter::Auto)}, {sourceName(QPrinter::Manual), codeOf(QPrinter::Manual)}};
  }
  int defaultPaper(const std::string& name) override {
    return codeOf(printerNamed(name).defaultPageSize().id());
  }
  int defaultSource(const std::string& name) override {
    const QPrinterInfo info = printerNamed(name);
    if (info.isNull()) return 0;
    QPrinter printer(info);
    return codeOf(printer.paperSource());
  }

 private:
  static std::string sourceName(QPrinter::PaperSource source) {
    switch (source) {
      case QPrinter::OnlyOne: return "Only One";
      case QPrinter::Lower: return "Lower";
      case QPrinter::Middle: return "Middle";
      case QPrinter::Manual: return "Manual";
      case QPrinter::Envelope: return "Envelope";
      case QPrinter::EnvelopeManual: return "Envelope Manual";
      case QPrinter::Auto: return "Automatically Select";
      case QPrinter::Tractor: return "Tractor";
      case QPrinter::SmallFormat: return "Small Format";
      case QPrinter::LargeFormat: return "Large Format";
      case QPrinter::LargeCapacity: return "Large Capacity";
      case QPrinter::Cassette: return "Cassette";
      case QPrinter::FormSource: return "Form Source";
      default: return "Source " + std::to_string(static_cast<int>(source));
    }
  }
};

// The layout was made for this window at its present size.
bool sameWindow(const drPrintSettings& s, int number, int item) {
  int width = 0, height = 0;
  drGetGraphicsWindowSizeInts(&width, &height, number, item);
  return s.windowNumber == number && s.windowItem == item && s.pictureWidth == width && s.pictureHeight == height;
}

}  // namespace

drPrinterAccess* drQtPrinterAccess() {
  static QtPrinterAccess access;
  return &access;
}

bool drPrintWindow(int number, int item, const drDrawRoutine& draw, bool showPageSetup) {
  drSetCurrentGraphicsWindow(number, item);
  if (!drPrinterChosen()) {
    if (!drChoosePrinter(number, item) || !drCheckPrintWindow(number, item)) return false;
  } else if (!sameWindow(drPrintLayout(), number, item) && !drCheckPrintWindow(number, item)) {
    return false;
  }
  if (showPageSetup) {
    CPshPrint sheet("Page Setup", number, item);
    return sheet.DoModal() == 1;
  }
  if (draw) {
    if (!drCheckPrintWindow(number, item) || !drComputePrintLayout(number, item)) return false;
    const drPrintSettings& s = drPrintLayout();
    // A printer the print system does not know would make Qt print on another one.
    const QPrinterInfo target = printerNamed(s.printerName);
    if (target.isNull()) {
      utMessage(0, "Unable To Identify Printer");
      return false;
    }
    QPrinter printer(target, QPrinter::HighResolution);
    if (s.paperCode > 0) printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(s.paperCode - 1)));
    if (s.paperSource != 0) printer.setPaperSource(static_cast<QPrinter::PaperSource>(s.paperSource - 1));
    printer.setPageOrientation(s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    EWaitCursor wait;
    wait.Begin();
    return drPrintGraphics(printer, s, draw);
  }
  return true;
}
