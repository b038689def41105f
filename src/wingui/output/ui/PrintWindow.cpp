#include "wingui/output/ui/PrintWindow.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/output/PrintWindow.h"
#include "wingui/output/ui/CPshPrint.h"

namespace {

// Codes are Qt's ids plus one, so that 0 keeps meaning "the printer's default".
int codeOf(int qtId) { return qtId + 1; }

// The layout's paper (a code of the list; 0 keeps the printer's default) and orientation.
void setPaper(QPrinter& printer, int paperCode, bool landscape) {
  if (paperCode > 0) printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paperCode - 1)));
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// A machine without a printer prints into a PDF file through this stand-in printer.
const char* const kPdfPrinter = "PDF File";

bool isPdfPrinter(const std::string& name) {
  return name == kPdfPrinter || (name.empty() && QPrinterInfo::defaultPrinter().isNull());
}

QPrinterInfo printerNamed(const std::string& name) {
  return name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
}

// The named printer, or a PDF writer for the stand-in; the page is still to be set.
std::unique_ptr<QPrinter> makePrinter(const std::string& name) {
  if (!isPdfPrinter(name)) return std::make_unique<QPrinter>(printerNamed(name), QPrinter::HighResolution);
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  return printer;
}

// Asks where the PDF goes; false when the user cancelled.
bool choosePdfFile(QPrinter& printer) {
  std::string folder, name = "print.pdf";
  if (!ouGetSaveFileName("Print to PDF File", folder, name, "PDF Files (*.pdf)|*.pdf|", 0, "pdf", false, true))
    return false;
  printer.setOutputFileName(QString::fromStdString(folder + name));
  return true;
}

// The paper sizes and sources of the system's printers, through Qt's print support.
class QtPrinterAccess final : public drPrinterAccess {
 public:
  bool metrics(const std::string& name, int paperCode, bool landscape, drPrinterMetrics* metrics) override {
    if (!isPdfPrinter(name) && printerNamed(name).isNull()) return false;
    const std::unique_ptr<QPrinter> printer = makePrinter(name);
    setPaper(*printer, paperCode, landscape);
    const int resolution = printer->resolution();
    if (resolution <= 0) return false;
    // Both sizes in pixels of the horizontal resolution, so either divides back to inches.
    const QRectF paper = printer->paperRect(QPrinter::Inch), page = printer->pageRect(QPrinter::Inch);
    metrics->resolution = resolution;
    metrics->physicalWidth = paper.width() * resolution;
    metrics->physicalHeight = paper.height() * resolution;
    metrics->offsetX = (page.left() - paper.left()) * resolution;
    metrics->offsetY = (page.top() - paper.top()) * resolution;
    return true;
  }
  bool defaultPrinter(std::string* name) override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    *name = info.isNull() ? kPdfPrinter : info.printerName().toStdString();
    return true;
  }
  std::vector<drPaper> papers(const std::string& name) override {
    std::vector<drPaper> papers;
    for (const QPageSize& size : pageSizes(name)) {
      const QSizeF inches = size.size(QPageSize::Inch);
      papers.push_back({size.name().toStdString(), codeOf(size.id()), inches.width(), inches.height()});
    }
    return papers;
  }
  // Qt does not list a printer's bins; these two every driver takes. A file has none to choose.
  std::vector<drPaperSource> sources(const std::string& name) override {
    if (isPdfPrinter(name)) return {{sourceName(QPrinter::Auto), codeOf(QPrinter::Auto)}};
    if (printerNamed(name).isNull()) return {};
    return {{sourceName(QPrinter::Auto), codeOf(QPrinter::Auto)}, {sourceName(QPrinter::Manual), codeOf(QPrinter::Manual)}};
  }
  int defaultPaper(const std::string& name) override {
    if (isPdfPrinter(name)) return codeOf(makePrinter(name)->pageLayout().pageSize().id());
    return codeOf(printerNamed(name).defaultPageSize().id());
  }
  int defaultSource(const std::string& name) override {
    if (isPdfPrinter(name)) return codeOf(QPrinter::Auto);
    const QPrinterInfo info = printerNamed(name);
    if (info.isNull()) return 0;
    QPrinter printer(info);
    return codeOf(printer.paperSource());
  }

 private:
  // A PDF takes every standard paper size.
  static QList<QPageSize> pageSizes(const std::string& name) {
    if (!isPdfPrinter(name)) return printerNamed(name).supportedPageSizes();
    QList<QPageSize> sizes;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
      if (id != QPageSize::Custom) sizes.append(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
    return sizes;
  }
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
    const bool toPdf = isPdfPrinter(s.printerName);
    if (!toPdf && printerNamed(s.printerName).isNull()) {
      utMessage(0, "Unable To Identify Printer");
      return false;
    }
    const std::unique_ptr<QPrinter> printer = makePrinter(s.printerName);
    if (toPdf && !choosePdfFile(*printer)) return false;
    setPaper(*printer, s.paperCode, s.landscape);
    if (s.paperSource != 0) printer->setPaperSource(static_cast<QPrinter::PaperSource>(s.paperSource - 1));
    EWaitCursor wait;
    wait.Begin();
    return drPrintGraphics(*printer, s, draw);
  }
  return true;
}
