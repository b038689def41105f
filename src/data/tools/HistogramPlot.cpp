/*
 * Keeps one shared set of histogram settings and turns settings and computed histograms into what
 * the dialogs and the plot show. fnExchangeHistogramSettings moves the settings to or from the
 * settings store and forces them into range after a read. The precision option then governs both
 * the boundary labels and which precision controls are enabled. The label, control and plot
 * functions work on their arguments alone and leave the shared settings untouched.
 */
#include "data/tools/HistogramPlot.h"

#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "data/tools/DataSetDialogs.h"

namespace {
constexpr const char* kSection = "Histogram Settings";
constexpr int kMaxPrecision = 16;
constexpr uint32_t kBarColour = 0xB46E46;  // steel blue in 0x00BBGGRR
}  // namespace

HistogramSettings& fnHistogramSettings() {
  static HistogramSettings settings;
  return settings;
}

// Assigns into the shared object, so references obtained earlier stay valid and see the defaults.
void fnResetHistogramSettings() { fnHistogramSettings() = HistogramSettings{}; }

void fnExchangeHistogramSettings(int mode) {
  // The mode doubles as the write flag: 0 reads into the settings, 1 writes them out.
  if (mode != 0 && mode != 1) return;
  const auto write = static_cast<unsigned char>(mode);
  HistogramSettings& s = fnHistogramSettings();
  stBeginSection(kSection);
  stExchangeInt(kSection, "Number of Intervals", &s.intervals, write, 0);
  stExchangeInt(kSection, "Precision Option", &s.precisionOption, write, 0);
  stExchangeInt(kSection, "Precision", &s.precision, write, 0);
  if (!write) {
    // A hand-edited settings file must not leave a value the dialogs cannot show.
    s.intervals = std::clamp(s.intervals, 1, 100);
    // An unknown option has no nearest meaning, so it falls back to fixed instead of being
    // clamped. The test relies on automatic being the lowest option and scientific the highest.
    if (s.precisionOption < PRECISION_AUTO || s.precisionOption > PRECISION_SCIENTIFIC)
      s.precisionOption = PRECISION_FIXED;
    s.precision = std::clamp(s.precision, 0, kMaxPrecision);
  }
}

std::vector<std::string> fnHistogramBoundaryLabels(const std::vector<double>& edges, int option, int precision) {
  const int digits = std::clamp(precision, 0, kMaxPrecision);
  std::vector<std::string> labels;
  labels.reserve(edges.size());
  for (double edge : edges) {
    switch (option) {
      case PRECISION_AUTO:
        labels.push_back(ouFormatReal(edge, -1, 15, 0));
        break;
      case PRECISION_SCIENTIFIC:
        labels.push_back(ouFormatReal(edge, digits, 15, FORMAT_EXPONENT));
        break;
      default:
        labels.push_back(ouFormatReal(edge, digits, 15, 0));
        break;
    }
  }
  return labels;
}

void fnInitialHistogramPrecision(HistogramSettings& settings, double minimum, double maximum) {
  settings.precisionOption = PRECISION_FIXED;
  const double size = std::max(std::fabs(minimum), std::fabs(maximum));
  // Zero has no logarithm, and an infinite or NaN bound has no usable size; both keep fixed
  // notation and the current precision.
  if (!std::isfinite(size) || size == 0.0) return;
  const double magnitude = std::floor(std::log10(size));
  // Judged by the larger absolute bound: 0.5 has magnitude -1 and becomes automatic, 250 stays
  // fixed with its precision unchanged, and 2000000 becomes scientific with 2 digits. Exactly
  // 100000 is still fixed.
  if (magnitude < 0) {
    settings.precisionOption = PRECISION_AUTO;
  } else if (size > 100000.0) {
    settings.precisionOption = PRECISION_SCIENTIFIC;
    settings.precision = 2;
  }
}

HistogramPrecisionControls fnHistogramPrecisionControls(int option) {
  HistogramPrecisionControls c;
  c.autoChecked = option == PRECISION_AUTO;
  c.scientificChecked = option == PRECISION_SCIENTIFIC;
  c.precisionEnabled = c.scientificEnabled = option != PRECISION_AUTO;
  return c;
}

// Two check boxes stand for three options, so clearing either one means fixed, and checking one
// replaces the other.
int fnHistogramPrecisionClick(bool autoBox, bool nowChecked) {
  if (!nowChecked) return PRECISION_FIXED;
  return autoBox ? PRECISION_AUTO : PRECISION_SCIENTIFIC;
}

EPlotData fnHistogramPlotData(const Histogram& histogram) {
  EPlotData data;
  const int counts = static_cast<int>(histogram.counts.size());
  data.SetSize(1, counts, 0);
  data.SetSubsetColor(0, kBarColour);
  // The x axis counts intervals, not data values: interval j runs from j to j + 1, so its bar is
  // centred at j + 0.5 and the boundaries fall on whole numbers.
  for (int j = 0; j < counts; ++j) data.SetXY(0, j, j + 0.5, histogram.counts[std::size_t(j)]);
  return data;
}
