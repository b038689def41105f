/*
 * Builds the rows of a property sheet, turns a row's value into cell text and typed text back into
 * a value, and hands the rows to whatever sheet has been installed. The four factories tag each
 * row with its type, and that type selects the branch in both text routines. A commit ends by
 * formatting the stored value again, so the cell shows what was kept and not what was typed.
 */
#include "core/properties/PropertyItem.h"

#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"

namespace {

// Empty until seSetPropertySheetRunner fills it. seShowProperties tests it before the call,
// because calling an empty std::function throws.
PropertySheetRunner sheetRunner;

// A typed number; NaN counts as no number, since it has no place between the bounds.
bool readNumber(const std::string& typed, double& value) {
  // Every comparison with NaN is false, so std::clamp would let it through the bounds, and the
  // cast to int after it would be undefined.
  return scanDouble(typed, value) == ScanResult::Converted && !std::isnan(value);
}

}  // namespace

PropertyItem PropertyItem::Integer(const std::string& label, int value, const std::string& units, bool readOnly,
                                   int minimum, int maximum) {
  PropertyItem item;
  item.type = PROPERTY_INT;
  item.label = label;
  item.intValue = value;
  item.units = units;
  item.readOnly = readOnly;
  item.intMin = minimum;
  item.intMax = maximum;
  return item;
}

PropertyItem PropertyItem::Real(const std::string& label, double value, const std::string& units, bool readOnly,
                                double minimum, double maximum) {
  PropertyItem item;
  item.type = PROPERTY_REAL;
  item.label = label;
  item.realValue = value;
  item.units = units;
  item.readOnly = readOnly;
  item.realMin = minimum;
  item.realMax = maximum;
  return item;
}

PropertyItem PropertyItem::Text(const std::string& label, const std::string& value, const std::string& units,
                                bool readOnly, bool isName) {
  PropertyItem item;
  item.type = PROPERTY_TEXT;
  item.label = label;
  item.text = value;
  item.units = units;
  item.readOnly = readOnly;
  item.isName = isName;
  return item;
}

PropertyItem PropertyItem::List(const std::string& label, const std::vector<std::string>& choices, int chosen,
                                const std::string& units, bool readOnly) {
  PropertyItem item;
  item.type = PROPERTY_LIST;
  item.label = label;
  item.choices = choices;
  item.intValue = chosen;
  item.units = units;
  item.readOnly = readOnly;
  return item;
}

std::string seGetPropertyText(const PropertyItem& item) {
  switch (item.type) {
    case PROPERTY_REAL:
      return ouFormatReal(item.realValue, -1, 15, 0);
    case PROPERTY_INT:
      return std::to_string(item.intValue);
    case PROPERTY_LIST:
      // With three choices the indexes 0 to 2 give a text; -1 or 3 gives an empty one.
      return item.intValue >= 0 && item.intValue < static_cast<int>(item.choices.size()) ? item.choices[item.intValue]
                                                                                          : std::string();
    default:
      return item.text;
  }
}

std::string seCommitPropertyText(PropertyItem& item, const std::string& typed) {
  switch (item.type) {
    case PROPERTY_REAL: {
      double value = 0.0;
      // std::clamp needs a minimum no greater than the maximum, so the bounds given to the factory
      // must be in order.
      if (readNumber(typed, value)) item.realValue = std::clamp(value, item.realMin, item.realMax);
      break;
    }
    case PROPERTY_INT: {
      double value = 0.0;
      if (readNumber(typed, value)) {
        // The bounds are applied while the value is still a double, so the cast cannot overflow:
        // with bounds 1 to 10, 1e12 becomes 10. The cast then drops the fraction, so 7.9 is stored
        // as 7.
        const double clamped = std::clamp(value, static_cast<double>(item.intMin), static_cast<double>(item.intMax));
        item.intValue = static_cast<int>(clamped);
      }
      break;
    }
    case PROPERTY_LIST: {
      const auto last = std::find(item.choices.rbegin(), item.choices.rend(), typed);
      // A reverse iterator d steps before rend stands for index d - 1. With choices A, B, A and
      // the text A the search stops three steps before rend, which gives index 2.
      if (last != item.choices.rend()) item.intValue = static_cast<int>(item.choices.rend() - last) - 1;
      break;
    }
    default:
      item.text = typed;
  }
  return seGetPropertyText(item);
}

void seSetPropertySheetRunner(PropertySheetRunner runner) { sheetRunner = std::move(runner); }

bool seShowProperties(std::vector<PropertyItem>& items, const std::string& title) {
  return sheetRunner && sheetRunner(items, title);
}
