#pragma once
// The frequency histogram chart's decisions, apart from its window: the program-wide histogram
// settings, the texts of the interval boundaries under the x axis, the state of the x-axis
// precision dialog, and the chart data (one bar per interval) handed to the plot widget.
#include <string>
#include <vector>

#include "plots/widget/PlotChart.h"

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

// The chart of a histogram: one filled bar per interval, interval j spanning x = j .. j + 1 and
// rising to its count; the x axis is fixed to 0 .. intervals and the y axis starts at 0 and
// reaches the largest count.
EPlotChart fnHistogramChartData(const Histogram& histogram, const std::string& title, const std::string& yTitle);
