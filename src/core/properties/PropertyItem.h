#pragma once
// One row of the program's Properties sheet: a label, a value of one of four types, units, bounds
// and flags. Callers build the rows, run the sheet (seShowProperties) and read the edited values
// back from the same rows after OK.
#include <functional>
#include <limits>
#include <string>
#include <vector>

enum PropertyType { PROPERTY_REAL = 1, PROPERTY_INT = 3, PROPERTY_TEXT = 4, PROPERTY_LIST = 7 };

struct PropertyItem {
  double realValue = 0.0;
  double realMin = std::numeric_limits<double>::lowest();
  double realMax = std::numeric_limits<double>::max();
  std::string text;
  int intValue = 0;  // for a list item, the index of the chosen entry
  int intMin = std::numeric_limits<int>::min();
  int intMax = std::numeric_limits<int>::max();
  bool isName = false;  // a text that names an object: checked on OK
  int type = PROPERTY_TEXT;
  std::string label;
  std::string units;
  bool readOnly = true;
  std::vector<std::string> choices;

  static PropertyItem Integer(const std::string& label, int value, const std::string& units, bool readOnly,
                              int minimum = std::numeric_limits<int>::min(),
                              int maximum = std::numeric_limits<int>::max());
  static PropertyItem Real(const std::string& label, double value, const std::string& units, bool readOnly,
                           double minimum = std::numeric_limits<double>::lowest(),
                           double maximum = std::numeric_limits<double>::max());
  static PropertyItem Text(const std::string& label, const std::string& value, const std::string& units,
                           bool readOnly, bool isName = false);
  static PropertyItem List(const std::string& label, const std::vector<std::string>& choices, int chosen,
                           const std::string& units, bool readOnly);
};

// The text of the item's value as the sheet shows it.
std::string seGetPropertyText(const PropertyItem& item);
// Stores a typed text into the item as the end of a cell edit does: reals and integers are clamped
// to the bounds (a text that is no number keeps the value), a list takes the last entry equal to the
// text (none: unchanged). Returns the text the cell shows afterwards.
std::string seCommitPropertyText(PropertyItem& item, const std::string& typed);

// Runs the Properties sheet modally over the rows; true on OK (the rows then hold the edits). The GUI
// installs the sheet; without one nothing is shown and the answer is Cancel.
using PropertySheetRunner = std::function<bool(std::vector<PropertyItem>& items, const std::string& title)>;
void seSetPropertySheetRunner(PropertySheetRunner runner);
bool seShowProperties(std::vector<PropertyItem>& items, const std::string& title);
