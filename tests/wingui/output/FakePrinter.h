/*
 * Answers printer queries from fixed tables, so page layout can be tested without a device;
 * clearing `present` makes both the metrics and the default printer lookup fail.
 */
#pragma once
// A printer for tests: 100 pixels per inch, letter paper by default, a quarter inch it cannot print on.
#include <utility>

#include "wingui/output/PrintWindow.h"

class FakePrinter : public drPrinterAccess {
 public:
  bool metrics(const std::string& name, int paperCode, bool landscape, drPrinterMetrics* m) override {
    if (!present || (!name.empty() && name != "Test Printer")) return false;
    double width = 8.5, height = 11.0;
    for (const drPaper& paper : papers(name))
      if (paper.code == paperCode) width = paper.width, height = paper.height;
    // Turning the page before scaling makes landscape letter 1100 by 850 pixels. A paper code
    // missing from the table has left the letter size in place.
    if (landscape) std::swap(width, height);
    *m = {100, width * 100, height * 100, 25.0, 25.0};
    return true;
  }
  bool defaultPrinter(std::string* name) override {
    if (present) *name = "Test Printer";
    return present;
  }
  std::vector<drPaper> papers(const std::string&) override {
    return {{"Tabloid", 3, 11.0, 17.0}, {"Letter", 1, 8.5, 11.0}, {"A4", 2, 8.27, 11.69}};
  }
  std::vector<drPaperSource> sources(const std::string&) override { return {{"Upper", 1}, {"Manual", 4}}; }
  int defaultPaper(const std::string&) override { return 1; }
  int defaultSource(const std::string&) override { return 4; }

  bool present = true;
};
