/*
 * Works out control states, grid rows and value lists from a set of contour options, with no state
 * kept between calls. Where a calculation needs altered options, it alters a copy and leaves the
 * caller's alone. Specified values travel as a map sorted by value: cnMapFromSpecifiedValues
 * builds it from the options, cnResizeSpecifiedValues grows or trims it, and
 * cnSpecifiedValuesFromMap writes it back as two parallel lists.
 */
#include "display/contour/ContourPageRules.h"

#include <algorithm>
#include <cmath>

#include "base/text/OrdinalSuffix.h"
#include "display/contour/ContourOptions.h"

namespace {

// A fraction of the largest value's magnitude, not an absolute distance: a new value has to exceed
// the largest by more than this share of it to count as a separate value.
constexpr double kClearlyAbove = 1.1920929e-7;

bool linesDrawn(int method) { return method == kContourLinear || method == kContourLinearAndFill; }
bool fillDrawn(int method) { return method == kContourColorFill || method == kContourLinearAndFill; }
bool specifiedColorsInForce(const EContourOptions& o) {
  return o.intervalOption == kContourBySpecified && o.specifyColors;
}

// The range the specified values are spread over: the data's or the user's, not their own.
void spreadRange(const EContourOptions& options, double& min, double& max) {
  EContourOptions range = options;
  range.specifiedValues.clear();
  min = range.GetMinValue();
  max = range.GetMaxValue();
}

// The lookup needs exactly the same double that was used as the key; a value that is not in the
// map gets colour 0.
uint32_t userColor(const ContourColorMap& colors, double value) {
  const auto found = colors.find(value);
  return found == colors.end() ? 0 : found->second;
}

}  // namespace

uint32_t cnRuleColorOfValue(const EContourOptions& options, double value) {
  EContourOptions ramp = options;
  ramp.specifyColors = false;
  return drColorToRGB(ramp.GetColorForValue(value));
}

std::string cnOrdinalContourText(int n) { return utOrdinalSuffix(n) + " contour"; }

ContourPageStates cnContourPageStates(const EContourOptions& o, bool labelsOn, bool gridShown) {
  ContourPageStates s;
  s.fillOptions = fillDrawn(o.method);
  s.lineOptions = linesDrawn(o.method);
  s.lineRampButton =
      s.lineOptions && !specifiedColorsInForce(o) && o.GetLineColorMethod() == kContourLineColorRamp;
  s.boldAndLabel = s.lineOptions;
  s.boldEdit = s.boldAndLabel && o.boldContours;
  s.labelEdit = s.boldAndLabel && labelsOn;
  const bool byRange = o.intervalOption == kContourByCount || o.intervalOption == kContourByInterval;
  s.specifiedRange = byRange;
  s.specifiedRangeEdits = byRange && o.useSpecifiedRange;
  // With values by count or interval this depends on the user's own range being switched on; with
  // specified values it is always available, and with the other interval options never.
  s.fillAboveBelow = byRange ? o.useSpecifiedRange : o.intervalOption == kContourBySpecified;
  s.specifyColors = o.intervalOption == kContourBySpecified;
  s.grid = gridShown;
  return s;
}

void cnSpecifiedValuesFromMap(const ContourColorMap& colors, EContourOptions& options) {
  options.specifiedValues.clear();
  options.specifiedColors.clear();
  for (const auto& [value, color] : colors) {
    options.specifiedValues.push_back(value);
    options.specifiedColors.push_back(color);
  }
}

ContourColorMap cnMapFromSpecifiedValues(const EContourOptions& options) {
  ContourColorMap colors;
  // The two lists are matched by index, and a value without a colour gets 0. Repeated values
  // collapse into one key with the last colour, so the map can be shorter than the list.
  for (std::size_t i = 0; i < options.specifiedValues.size(); ++i)
    colors[options.specifiedValues[i]] = i < options.specifiedColors.size() ? options.specifiedColors[i] : 0;
  return colors;
}

void cnResizeSpecifiedValues(ContourColorMap& colors, int n, const EContourOptions& options) {
  while (static_cast<int>(colors.size()) > n) colors.erase(std::prev(colors.end()));
  double min, max;
  spreadRange(options, min, max);
  // Without a data range there is nothing to spread over: -999 would become a contour value.
  if (min == kNoContourValue && max == kNoContourValue) return;
  for (int i = static_cast<int>(colors.size()); i < n; ++i) {
    // Divides the range into n + 1 equal steps. For 0 to 10 and n = 4, an empty map receives 2, 4,
    // 6 and 8.
    double value = min + (i + 1) * (max - min) / (n + 1);
    if (!colors.empty()) {
      const double largest = colors.rbegin()->first;
      // When the even position is not above the largest value, the remaining room is divided
      // instead. With only 5 in the map, range 0 to 10 and n = 3, the even position is 5 again, so
      // 5 + 5/3 = 6.67 is used; the next even position, 7.5, is then clear of it.
      if (!(value - largest > std::fabs(largest) * kClearlyAbove)) value = largest + (max - largest) / (n - i + 1);
      // Stopping here can leave the map with fewer than n values, for example when the largest
      // value already equals the maximum.
      if (value <= largest) break;  // the range has no room left above the largest value
    }
    colors[value] = cnRuleColorOfValue(options, value);
  }
}

ContourGrid cnContourGrid(const EContourOptions& o, const ContourColorMap& colors) {
  ContourGrid grid;
  const bool userColors = specifiedColorsInForce(o);
  grid.valuesEditable = o.intervalOption == kContourBySpecified;
  grid.colorsEditable = userColors;
  const int n = o.GetNumValues(kValuesInUse);
  std::vector<double> values;
  for (int i = 0; i < n; ++i) values.push_back(o.GetValue(i, kValuesInUse));
  if (o.method == kContourLinear) {
    grid.colorColumn = o.lineColorMethod == kContourLineColorRamp || userColors;
    for (double v : values) grid.rows.push_back({v, v, userColors ? userColor(colors, v) : cnRuleColorOfValue(o, v)});
    return grid;
  }
  grid.bands = grid.colorColumn = true;
  // Bands between neighbouring values, and from the range ends where they lie outside the values.
  std::vector<double> edges = values;
  // Values 2, 4, 6 in a range of 0 to 10 give the edges 0, 2, 4, 6, 10 and so four bands.
  // Specified values get no end bands: the same three give two, and a single one gives none.
  if (!values.empty() && o.intervalOption != kContourBySpecified) {
    if (o.GetMinValue() < values.front()) edges.insert(edges.begin(), o.GetMinValue());
    if (o.GetMaxValue() > values.back()) edges.push_back(o.GetMaxValue());
  }
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const double start = edges[i], end = edges[i + 1];
    // A user's colour belongs to the value at which the band starts, while the rule's colour is
    // taken at the middle: the band from 2 to 4 is coloured as 3.
    grid.rows.push_back({start, end, userColors ? userColor(colors, start) : cnRuleColorOfValue(o, (start + end) / 2)});
  }
  return grid;
}

void cnStepLogLimit(double& logMin, double& logMax, bool maximum, int direction) {
  auto clamped = [](double value) { return std::clamp(value, kLowestLogLimit, kHighestLogLimit); };
  double& stepped = maximum ? logMax : logMin;
  // The clamp also lifts a limit of zero or below to the lowest allowed one, from which further
  // steps can multiply.
  stepped = clamped(direction > 0 ? stepped * 10.0 : stepped / 10.0);
  // The other limit moves only when the two meet or cross. With limits 1 and 10, stepping the
  // maximum down gives 1, so the minimum becomes 0.1.
  if (logMin < logMax) return;
  if (maximum)
    logMin = clamped(logMax / 10.0);
  else
    logMax = clamped(logMin * 10.0);
}

bool cnContourValuesAcceptable(const EContourOptions& options) {
  EContourOptions check = options;
  // The values are recomputed on the copy, so asking does not disturb those the caller holds.
  check.ComputeValues(false);
  return !check.TooManyValues();
}
