/*
 * Keeps one print layout for the whole process and fills it from two sources: the installed
 * printer access and a graphics window given by number and item. drPrinterMetricsOfLayout is the
 * gate for both drComputePrintLayout and drCheckPrintWindow, which stop when it fails. Choosing a
 * printer stores its name first and then recomputes, because the metrics are looked up by the
 * stored name.
 */
#include "wingui/output/PrintWindow.h"

#include <algorithm>

#include "base/Messages.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/ViewLink.h"

namespace {

drPrinterAccess* g_printers = nullptr;

struct LayoutState {
  drPrintSettings settings;
  bool printerChosen = false;
};

LayoutState& state() {
  static LayoutState s;
  return s;
}

}  // namespace

void drSetPrinterAccess(drPrinterAccess* access) { g_printers = access; }
drPrinterAccess* drPrinters() { return g_printers; }

drPrintSettings& drPrintLayout() { return state().settings; }
bool drPrinterChosen() { return state().printerChosen; }
// Assigns over the existing object, so references obtained earlier from drPrintLayout stay valid
// and see the initial values.
void drResetPrintLayout() { state() = LayoutState{}; }

bool drPrinterMetricsOfLayout(drPrinterMetrics* metrics) {
  const drPrintSettings& s = drPrintLayout();
  // A printer that answers with a resolution of zero or less counts as unreachable, so callers can
  // rely on a positive resolution after true.
  return g_printers && g_printers->metrics(s.printerName, s.paperCode, s.landscape, metrics) && metrics->resolution > 0;
}

double drCurrentViewWorldWidth() {
  const drDrawingRecord* window = drCurrentGLRecord();
  return window ? drViewPixelSize() * window->width : 0.0;
}

// Without a printer it returns before touching the layout or the current window.
int drComputePrintLayout(int number, int item) {
  drPrinterMetrics printer;
  if (!drPrinterMetricsOfLayout(&printer)) return 0;
  drPrintSettings& s = drPrintLayout();
  s.windowNumber = number;
  s.windowItem = item;
  // Must come before drCurrentViewWorldWidth below, which measures whichever window is current.
  drSetCurrentGraphicsWindow(number, item);
  int width = 0, height = 0;
  drGetGraphicsWindowSizeInts(&width, &height, number, item);
  drComputePrintLayout(&s, printer, width, height, drCurrentViewWorldWidth());
  return 1;
}

bool drChoosePrinter(int number, int item) {
  std::string name;
  const bool found = g_printers && g_printers->defaultPrinter(&name);
  // With no printer access the name is empty, which the metrics call reads as the default printer.
  drPrintLayout().printerName = name;
  state().printerChosen = true;
  drComputePrintLayout(number, item);
  return found;
}

bool drCheckPrintWindow(int number, int item) {
  drPrintSettings& s = drPrintLayout();
  s.windowNumber = number;
  s.windowItem = item;
  // The layout already names the requested window here, even when the check then fails.
  if (!drGetDrawingRecord(number, item)) return false;
  drPrinterMetrics printer;
  if (!drPrinterMetricsOfLayout(&printer)) {
    utMessage(0, "Unable To Identify Printer");
    return false;
  }
  return true;
}

std::vector<drPaper> drSortedPapers(const std::string& printerName) {
  std::vector<drPaper> papers = g_printers ? g_printers->papers(printerName) : std::vector<drPaper>{};
  // The comparison is by character code, so "Z" sorts before "a"; papers of equal name keep the
  // printer's order.
  std::stable_sort(papers.begin(), papers.end(), [](const drPaper& a, const drPaper& b) { return a.name < b.name; });
  return papers;
}

std::vector<drPaperSource> drSortedSources(const std::string& printerName) {
  std::vector<drPaperSource> sources = g_printers ? g_printers->sources(printerName) : std::vector<drPaperSource>{};
  std::stable_sort(sources.begin(), sources.end(),
                   [](const drPaperSource& a, const drPaperSource& b) { return a.name < b.name; });
  return sources;
}
