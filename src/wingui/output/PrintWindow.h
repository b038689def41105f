#pragma once
// The page layout of the window being printed, one record for the page set-up sheet and the print
// job, and the printer it is computed for. Printers are reached through drPrinterAccess, which the
// GUI installs over the system's print support (and tests over a printer of their own).
#include <string>
#include <vector>

#include "wingui/output/PrintLayout.h"

struct drPaper {
  std::string name;
  int code = 0;  // the printer's paper size id
  double width = 0.0, height = 0.0;  // inches, portrait
};

struct drPaperSource {
  std::string name;
  int code = 0;
};

class drPrinterAccess {
 public:
  virtual ~drPrinterAccess() = default;
  // The named printer's measurements (empty name: the default printer) for a paper code of the
  // list (0: the printer's default paper) in an orientation; false when there is no such printer.
  virtual bool metrics(const std::string& printerName, int paperCode, bool landscape, drPrinterMetrics* metrics) = 0;
  // The default printer's name; false when the system has none.
  virtual bool defaultPrinter(std::string* name) = 0;
  virtual std::vector<drPaper> papers(const std::string& printerName) = 0;
  virtual std::vector<drPaperSource> sources(const std::string& printerName) = 0;
  // The printer's own choice of paper and source (codes as in the lists).
  virtual int defaultPaper(const std::string& printerName) = 0;
  virtual int defaultSource(const std::string& printerName) = 0;
};

// Not owned; null: no printer can be reached.
void drSetPrinterAccess(drPrinterAccess* access);
drPrinterAccess* drPrinters();

// The layout shared by the set-up sheet and the print job.
drPrintSettings& drPrintLayout();
// True once a printer was chosen for the layout.
bool drPrinterChosen();
// A new project: the initial layout and no printer chosen.
void drResetPrintLayout();

// The measurements of the layout's printer for its paper and orientation; false when it cannot be reached.
bool drPrinterMetricsOfLayout(drPrinterMetrics* metrics);
// The world width across the current window's view.
double drCurrentViewWorldWidth();

// Takes the window's size and the printer's paper and fits the picture; 0 without a printer.
int drComputePrintLayout(int number, int item);
// Takes the default printer for the layout (kept even when there is none) and recomputes.
bool drChoosePrinter(int number, int item);
// The window must exist and a printer be reachable ("Unable To Identify Printer").
bool drCheckPrintWindow(int number, int item);
// Papers and sources as the paper page lists them: sorted by name.
std::vector<drPaper> drSortedPapers(const std::string& printerName);
std::vector<drPaperSource> drSortedSources(const std::string& printerName);
