/*
 * Holds the program's vector options and moves them to and from the settings store. Loading resets
 * the record, reads each key over its default and then repairs bad values; saving writes the
 * record as it stands.
 */
#include "display/VectorOptions.h"

#include "base/text/OrdinalSuffix.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

constexpr const char* kSection = "Vector Options";

vectoroptionsrec options;

// Switches are stored as one-byte values.
void exchangeFlag(const char* name, bool& flag, unsigned char write) {
  unsigned char byte = flag ? 1 : 0;
  // The flag changes only on a successful read, so a failed one keeps the value it had.
  if (stExchangeChar(kSection, name, &byte, write, 0) && !write) flag = byte != 0;
}

void repair(vectoroptionsrec& o) {
  const vectoroptionsrec defaults;
  // Length and scaling ratio are checked only when they are set by hand, since automatic sizing
  // computes them.
  if (!o.autoComputeLength && o.length <= 0) o.length = defaults.length;
  if (o.headWidth <= 0) o.headWidth = defaults.headWidth;
  if (o.headLength <= 0) o.headLength = defaults.headLength;
  if (o.stemWidth <= 0) o.stemWidth = defaults.stemWidth;
  if (!o.autoComputeScalingRatio && o.scalingRatio <= 0) o.scalingRatio = defaults.scalingRatio;
  if (o.nthValue < 1) o.nthValue = defaults.nthValue;
  // A stored minimum of -5 becomes 0, and a maximum of 0 becomes 1.
  if (o.rangeMin <= 0) o.rangeMin = defaults.rangeMin;
  if (o.rangeMax <= 0) o.rangeMax = defaults.rangeMax;
}

}  // namespace

void vectoroptionsrec::Exchange(int mode) {
  // Writing must skip this reset, or it would store the defaults over the user's values.
  if (mode != 1) *this = vectoroptionsrec{};
  // Mode 2 ends here with the defaults, as does an unknown mode.
  if (mode != 0 && mode != 1) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection(kSection);
  // The key strings link stored settings to fields; renaming one makes values saved under the old
  // name unread.
  exchangeFlag("Auto Compute Length", autoComputeLength, write);
  exchangeFlag("Time Step Range", timeStepRange, write);
  stExchangeDouble(kSection, "Length", &length, write, 0);
  stExchangeDouble(kSection, "Vector Head Width", &headWidth, write, 0);
  stExchangeDouble(kSection, "Vector Head Length", &headLength, write, 0);
  stExchangeDouble(kSection, "Vector Stem Width", &stemWidth, write, 0);
  exchangeFlag("Vary Vector Length With Magnitude", varyLengthWithMagnitude, write);
  exchangeFlag("Auto Compute Scaling Ratio", autoComputeScalingRatio, write);
  stExchangeDouble(kSection, "Scaling Ratio", &scalingRatio, write, 0);
  exchangeFlag("Vary Vector Color With Magnitude", varyColorWithMagnitude, write);
  exchangeFlag("Display Every nth Vector", displayEveryNth, write);
  stExchangeInt(kSection, "nth Value", &nthValue, write, 0);
  exchangeFlag("Color Specified Range", colorSpecifiedRange, write);
  stExchangeDouble(kSection, "Range Min", &rangeMin, write, 0);
  stExchangeDouble(kSection, "Range Max", &rangeMax, write, 0);
  if (mode == 0) repair(*this);
}

vectoroptionsrec& arGetVectorOptions() { return options; }

void arExchangeVectorOptions(int mode) { options.Exchange(mode); }

std::string arVectorOrdinalText(int n) { return utOrdinalSuffix(n) + " vector"; }
