/*
 * Turns a slot's settings into contour values, a value range and a colour per value, and exchanges
 * those settings with the settings store. The data range comes from a source registered per slot;
 * it has to be fetched before ComputeValues, which fills the computed values from it unless the
 * user's own range, the decades or a specified list applies. GetNumValues and GetValue then hide
 * whether the values in use were computed or specified, and the colour lookup builds on the same
 * range and values.
 */
#include "display/contour/ContourOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

// Has to agree with kContourSlotCount, because a slot at or above this count can neither register
// a data source nor be asked for one.
constexpr int kSlotCount = 10;
constexpr int kIsoSurfaceSlot = 8;

// A function-local static is constructed on first use, so a source can be registered even while
// other static objects are still being initialized.
std::array<ContourDataSource, kSlotCount>& dataSources() {
  static std::array<ContourDataSource, kSlotCount> sources;
  return sources;
}

// Position of v between a and b, clamped to [0, 1]; 0 for an empty range.
double relativePosition(double v, double a, double b) {
  // With a equal to b the division would yield NaN or infinity.
  if (b == a) return 0.0;
  return std::clamp((v - a) / (b - a), 0.0, 1.0);
}

drColor rampColor(double t) {
  drColor color;
  drRampColor(t, &color);
  return color;
}

drColor packedColor(uint32_t packed) {
  drColor color;
  drSetColorFromRGB(&color, packed);
  return color;
}

// Unpacks the colour with red in the low byte, exchanges it and packs it again: 0x00FF8040 is red
// 0x40, green 0x80, blue 0xFF. Bits above the third byte are lost on the way back.
void exchangeColor(const std::string& section, const std::string& key, uint32_t& packed, unsigned char write) {
  ColorRGB rgb{static_cast<unsigned char>(packed & 0xFF), static_cast<unsigned char>(packed >> 8 & 0xFF),
               static_cast<unsigned char>(packed >> 16 & 0xFF)};
  stExchangeColor(section, key, &rgb, write, 0);
  packed = rgb.red | static_cast<uint32_t>(rgb.green) << 8 | static_cast<uint32_t>(rgb.blue) << 16;
}

std::string numbered(const char* key, int i) { return key + std::to_string(i); }

}  // namespace

void cnSetContourDataSource(int slot, ContourDataSource source) {
  if (slot >= 0 && slot < kSlotCount) dataSources()[slot] = std::move(source);
}

bool cnGetContourDataInfo(int slot, ContourDataInfo& info) {
  // The slot check must precede the indexing, and the test for an empty function must precede the
  // call, which would throw.
  return slot >= 0 && slot < kSlotCount && dataSources()[slot] && dataSources()[slot](info);
}

void cnResetContourDataSources() { dataSources().fill(nullptr); }

double cnRoundToDecade(double x) { return std::pow(10.0, std::trunc(std::log10(x))); }

EContourOptions::EContourOptions(int slotNumber) : slot(slotNumber) {
  drColor standard;
  drGetStandardColor(15, &standard);
  lineAttributes.SetOn(1);
  lineAttributes.SetColor(standard);
  drGetStandardColor(1, &standard);
  fillLineAttributes.SetOn(1);
  fillLineAttributes.SetColor(standard);
  // The SEEP2D slots take their line attributes from the SEEP2D display options once those exist.
  if (slotNumber == 6) {
    intervalOption = kContourByInterval;
    lineColorMethod = kContourLineSpecifiedColor;
  } else if (slotNumber == 7) {
    intervalOption = kContourBySpecified;
    // One fixed contour at 0; numContours is set to match the list's size.
    specifiedValues = {0.0};
    numContours = 1;
    lineColorMethod = kContourLineSpecifiedColor;
  } else if (slotNumber == kIsoSurfaceSlot) {
    method = kContourColorFill;
    lineColorMethod = kContourLineColorRamp;
    smooth = true;
  }
}

void EContourOptions::Exchange(int mode, int slotNumber) {
  // Replaces the whole record, including the computed values and the data range, so after a read
  // both must be derived again before the contours are used.
  if (mode == 0 || mode == 2) *this = EContourOptions(slotNumber);
  if (mode == 2) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  const std::string section = "Contour Options - " + std::to_string(slotNumber);
  stBeginSection(section);
  // The iso-surface slot does not store its interval option; a read leaves it at the constructor's
  // by-count setting. For the other slots it must be exchanged this early, since the branches on
  // the specified values below depend on it.
  if (slotNumber != kIsoSurfaceSlot) stExchangeInt(section, "Contour Interval Option", &intervalOption, write, 0);
  stExchangeInt(section, "Number Of Contours", &numContours, write, 0);
  stExchangeDouble(section, "Contour Interval", &interval, write, 0);
  stExchangeInt(section, "Contouring Method", &method, write, 0);
  stExchangeBool(section, "Use Splines", &useSplines, write, 0);
  stExchangeDouble(section, "Contour Spline Tension Factor", &splineTension, write, 0);
  stExchangeBool(section, "Bold Contours", &boldContours, write, 0);
  stExchangeInt(section, "Bold nth Value", &boldEvery, write, 0);
  stExchangeInt(section, "Label nth Value", &labelEvery, write, 0);
  stExchangeBool(section, "Use Timestep's Min/Max", &useTimeStepRange, write, 0);
  stExchangeBool(section, "Contour Specified Interval", &useSpecifiedRange, write, 0);
  stExchangeBool(section, "Specify Colors", &specifyColors, write, 0);
  stExchangeDouble(section, "Log Min Value", &logMin, write, 0);
  stExchangeDouble(section, "Log Max Value", &logMax, write, 0);
  stExchangeDouble(section, "transparency", &transparency, write, 0);
  int specifiedCount = static_cast<int>(specifiedValues.size());
  // Remembers whether a count was found: without one, the read keeps the list the constructor
  // made, such as the single 0 of slot 7.
  const bool countRead = stExchangeInt(section, "Number Of Specified Contours", &specifiedCount, write, 0) != 0;
  if (intervalOption == kContourBySpecified && write) {
    for (int i = 0; i < specifiedCount; ++i) {
      stExchangeDouble(section, numbered("Specified Contour Value #", i), &specifiedValues[i], write, 0);
      if (!specifyColors) continue;
      // The colour list may be shorter than the value list; entries without a colour are written
      // as 0.
      uint32_t color = i < static_cast<int>(specifiedColors.size()) ? specifiedColors[i] : 0;
      exchangeColor(section, numbered("Specified Contour Color #", i), color, write);
    }
  } else if (intervalOption == kContourBySpecified && countRead) {
    // The values end at the first one missing, so that a count a damaged file overstates does not
    // make the read allocate and look up millions of entries.
    specifiedValues.clear();
    // Both lists are emptied and then grown together, so that each value read has a colour at the
    // same index, whether or not specifyColors is set.
    specifiedColors.clear();
    double value = 0.0;
    for (int i = 0; i < specifiedCount; ++i) {
      if (!stExchangeDouble(section, numbered("Specified Contour Value #", i), &value, 0, 0)) break;
      uint32_t color = 0;
      exchangeColor(section, numbered("Specified Contour Color #", i), color, 0);
      specifiedValues.push_back(value);
      specifiedColors.push_back(color);
    }
  }
  stExchangeDouble(section, "Minimum Contour Value", &rangeMin, write, 0);
  stExchangeDouble(section, "Maximum Contour Value", &rangeMax, write, 0);
  stExchangeInt(section, "Linear Contour Opt", &lineColorMethod, write, 0);
  stExchangeInt(section, "Linear Contour Opt For Color Fill", &fillLineColorMethod, write, 0);
  lineAttributes.Exchange(section, "Line Attributes", mode);
  fillLineAttributes.Exchange(section, "Line Attributes For Color Fill", mode);
  stExchangeBool(section, "Fill Above", &fillAbove, write, 0);
  stExchangeBool(section, "Fill Below", &fillBelow, write, 0);
  stExchangeBool(section, "Smooth", &smooth, write, 0);
}

// Needs an up-to-date range. The old values and the refusal flag are cleared first, so a branch
// that returns early leaves no stale values behind. Specified values need no computing: they fall
// to the default case and are counted by the return.
int EContourOptions::ComputeValues(bool update) {
  computedValues.clear();
  tooManyValues = false;
  switch (intervalOption) {
    case kContourByCount:
      ComputeByCount(update);
      break;
    case kContourByInterval:
      ComputeByInterval(update);
      break;
    case kContourByLog:
      ComputeByLog();
      break;
    default:
      break;
  }
  return GetNumValues(kValuesInUse);
}

void EContourOptions::ComputeByCount(bool update) {
  if (numContours <= 0) return;
  if (numContours > kMaxContourValues) {
    tooManyValues = true;
    return;
  }
  const double min = GetMinValue();
  // Dividing by one more than the count keeps both ends of the range out: 0 to 100 with 4 contours
  // gives a step of 20 and the values 20, 40, 60 and 80.
  const double step = (GetMaxValue() - min) / (numContours + 1);
  computedValues.reserve(static_cast<std::size_t>(numContours));
  for (int i = 1; i <= numContours; ++i) computedValues.push_back(min + i * step);
  if (update) interval = step;
}

// The values are the multiples of the interval strictly inside the range.
void EContourOptions::ComputeByInterval(bool update) {
  const double min = GetMinValue(), max = GetMaxValue();
  const double r = std::fmod(min, interval);
  // fmod takes the sign of min, hence the separate cases. With an interval of 5, a min of 12
  // leaves 2 and starts at 15, a min of -12 leaves -2 and starts at -10, and a min of 10 starts at
  // 15 because the end itself is excluded.
  const double first = r == 0.0 ? min + interval : r > 0.0 ? min - r + interval : min - r;
  // Written as a negation so that NaN also returns here: an interval of 0 makes fmod, and with it
  // first, NaN.
  if (!(first < max)) return;
  int count = 0;
  // Counts before storing anything, and the bound on count ends the loop soon after the limit when
  // the interval is tiny. Each v is computed from first rather than by repeated adding, so
  // rounding errors do not build up and the values match those stored below.
  for (double v = first; v < max && count <= kMaxContourValues + 1; v = first + count * interval) ++count;
  if (count > kMaxContourValues) {
    tooManyValues = true;
    return;
  }
  computedValues.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) computedValues.push_back(first + i * interval);
  // Reached only when values were produced; an empty or refused result leaves numContours as it
  // was.
  if (update) numContours = count;
}

void EContourOptions::ComputeByLog() {
  // log10 needs positive limits, so a limit of zero or less is replaced by its default.
  double lo = logMin > 0.0 ? logMin : 0.1;
  double hi = logMax > 0.0 ? logMax : 10.0;
  if (hi <= lo) return;
  // Limits of 5 and 500 become 1 and 100 and give the values 1, 10 and 100. The data range plays
  // no part. Limits within one decade, such as 2 and 5, both become 1 and give that single value.
  lo = cnRoundToDecade(lo);
  hi = cnRoundToDecade(hi);
  const double count = std::trunc(std::log10(hi)) - std::trunc(std::log10(lo)) + 1;
  if (count > kMaxContourValues) {
    tooManyValues = true;
    return;
  }
  double value = lo;
  for (int i = 0; i < static_cast<int>(count); ++i, value *= 10.0) computedValues.push_back(value);
}

double EContourOptions::GetMinValue() const {
  // The specified list outranks the user's range, which outranks the data's. Taking the front here
  // and the back in GetMaxValue relies on the list being ascending; an empty list falls through to
  // the ranges.
  if (intervalOption == kContourBySpecified && !specifiedValues.empty()) return specifiedValues.front();
  if (useSpecifiedRange) return rangeMin;
  return useTimeStepRange ? stepMin : dataMin;
}

double EContourOptions::GetMaxValue() const {
  if (intervalOption == kContourBySpecified && !specifiedValues.empty()) return specifiedValues.back();
  if (useSpecifiedRange) return rangeMax;
  return useTimeStepRange ? stepMax : dataMax;
}

int EContourOptions::GetNumValues(int which) const {
  // By count, by interval and by log all store into the computed values, so only the specified
  // option reads the other list.
  if (which == kValuesInUse) which = intervalOption == kContourBySpecified ? kValuesSpecified : kValuesComputed;
  if (which == kValuesComputed) return static_cast<int>(computedValues.size());
  if (which == kValuesSpecified) return static_cast<int>(specifiedValues.size());
  return 0;
}

double EContourOptions::GetValue(int index, int which) const {
  if (which == kValuesInUse) which = intervalOption == kContourBySpecified ? kValuesSpecified : kValuesComputed;
  const std::vector<double>* values = which == kValuesComputed    ? &computedValues
                                      : which == kValuesSpecified ? &specifiedValues
                                                                  : nullptr;
  // Callers can ask for any index: one past the end yields kNoContourValue instead of reading
  // outside the list.
  if (!values || index < 0 || index >= static_cast<int>(values->size())) return kNoContourValue;
  return (*values)[index];
}

void EContourOptions::UpdateDataRange(int slotNumber) {
  std::string text;
  bool hasData = false;
  // Called for its side effect on the four range members; the text and the flag are discarded.
  GetDataSetInfo(slotNumber, text, 0, hasData);
}

void EContourOptions::GetDataSetInfo(int slotNumber, std::string& text, int onFlag, bool& hasData, bool* contoursOn) {
  text = "*** No data set exists ***";
  // Set before the source is asked, so that a slot without data does not keep the range of an
  // earlier data set.
  dataMin = dataMax = stepMin = stepMax = kNoContourValue;
  ContourDataInfo info;
  // On this return hasData and contoursOn keep what the caller put in them, so a caller should
  // initialize both.
  if (!cnGetContourDataInfo(slotNumber, info)) return;
  hasData = true;
  if (onFlag == -1) onFlag = info.contoursOn ? 1 : 0;
  if (contoursOn) *contoursOn = onFlag != 0;
  // A flag of 0 hides the name unless nameStands is set; the range below is filled in either case.
  text = onFlag || info.nameStands ? info.name : "*** Contours turned off ***";
  dataMin = info.dataMin;
  dataMax = info.dataMax;
  stepMin = info.stepMin;
  stepMax = info.stepMax;
}

drColor EContourOptions::GetColorForValue(double value) const {
  if (intervalOption == kContourByLog) {
    const int n = GetNumValues(kValuesInUse);
    if (n == 0) return rampColor(0.0);
    const double a = GetValue(0, kValuesInUse), b = GetValue(n - 1, kValuesInUse);
    // These tests come before the logarithm: the first value is positive, so a zero or negative
    // value ends here and never reaches log10.
    if (value < a) return rampColor(0.0);
    if (value > b) return rampColor(1.0);
    // Position is measured in decades: with values from 1 to 100, a value of 10 lies at 0.5, the
    // middle of the ramp.
    return rampColor(relativePosition(std::log10(value), std::log10(a), std::log10(b)));
  }
  if (intervalOption == kContourBySpecified && specifyColors) {
    // Finds the first specified value not below the given one, so with 10, 20 and 30 a value of 15
    // takes the colour of 20. A value above 30, or one whose colour is missing, gets a
    // default-constructed colour.
    const auto it = std::lower_bound(specifiedValues.begin(), specifiedValues.end(), value);
    const auto index = static_cast<std::size_t>(it - specifiedValues.begin());
    return index < specifiedColors.size() ? packedColor(specifiedColors[index]) : drColor{};
  }
  // For a range of 0 to 200, a value of 50 lies at 0.25; values outside the range take the end
  // colours.
  return rampColor(relativePosition(value, GetMinValue(), GetMaxValue()));
}

EDispAttLine& EContourOptions::GetLineAttributes() {
  // Colour fill without lines uses the plain pair too. Changing the method can therefore change
  // which record this returns, so set the method before changing attributes through it.
  return method == kContourLinearAndFill ? fillLineAttributes : lineAttributes;
}
const EDispAttLine& EContourOptions::GetLineAttributes() const {
  return method == kContourLinearAndFill ? fillLineAttributes : lineAttributes;
}
void EContourOptions::SetLineAttributes(const EDispAttLine& attributes) { GetLineAttributes() = attributes; }
int EContourOptions::GetLineColorMethod() const {
  return method == kContourLinearAndFill ? fillLineColorMethod : lineColorMethod;
}
void EContourOptions::SetLineColorMethod(int newMethod) {
  (method == kContourLinearAndFill ? fillLineColorMethod : lineColorMethod) = newMethod;
}
