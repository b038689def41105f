#pragma once
// The frequency histogram chart's decisions, apart from its window: the program-wide histogram
// settings, the texts of the interval boundaries under the x axis, the state of the x-axis
// precision dialog, and the plot data (one bar per interval) handed to the histogram plot.
#include <string>
#include <vector>

#include "plots/widget/PlotData.h"

struct Histogram;

// How boundary labels are written.
enum HistogramPrecisionOption { PRECISION_AUTO = 0, PRECISION_FIXED = 1, PRECISION_SCIENTIFIC = 2 };

struct HistogramSettings {
  int intervals = 20;                     // "Number of Intervals"
  int precisionOption = PRECISION_FIXED;  // "Precision Option"
  int precision = 2;                      // "Precision", 0 to 16
};
// The one instance for the program; lasts for the session and travels with the settings.
HistogramSettings& fnHistogramSettings();
void fnResetHistogramSettings();
// Modes 0 (read) and 1 (write) exchange the section "Histogram Settings"; others do nothing.
void fnExchangeHistogramSettings(int mode);

// One label per boundary: automatic decimals, a fixed number of decimals, or exponent form with
// that many digits. A precision outside 0 to 16 is brought into it.
std::vector<std::string> fnHistogramBoundaryLabels(const std::vector<double>& edges, int option, int precision);
// The label format the information dialog starts with for boundaries of this size: automatic below
// 1, exponent form with 2 digits above 100000, else fixed (keeping the stored precision).
void fnInitialHistogramPrecision(HistogramSettings& settings, double minimum, double maximum);

// The precision dialog's controls for an option.
struct HistogramPrecisionControls {
  bool autoChecked = false;
  bool scientificChecked = false;
  bool precisionEnabled = true;   // the edit and its spin
  bool scientificEnabled = true;  // "Scientific notation"
};
HistogramPrecisionControls fnHistogramPrecisionControls(int option);
// The option after a click on "Auto precision" (autoBox) or "Scientific notation".
int fnHistogramPrecisionClick(bool autoBox, bool nowChecked);

// The data of a histogram: one subset with a bar per interval, interval j centred on x = j + 0.5 (so
// that it spans j .. j + 1) and rising to its count.
EPlotData fnHistogramPlotData(const Histogram& histogram);
