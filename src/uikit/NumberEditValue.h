#pragma once
// The value behind a kit numeric edit: range, display precision, formatting and committing the
// typed text. The integer kind keeps whole numbers in the int range and prints them with "%d".
#include <string>
#include <string_view>

class NumberEditValue {
 public:
  explicit NumberEditValue(bool integer);

  bool isInteger() const { return integer_; }
  double value() const { return value_; }
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  int decimals() const { return decimals_; }
  int maxDecimals() const { return maxDecimals_; }

  // Real: the value clamped into the range; decimals 0 or more replace the setting.
  // Integer: the value truncated toward zero; decimals ignored.
  void setDouble(double x, int decimals);
  void setInt(int n);
  // Bounds in either order (integer: truncated toward zero). True when the value had to move into
  // the new range, so the shown text must be redone.
  bool setRange(double a, double b);
  void setDecimals(int decimals) { decimals_ = decimals; }
  void setMaxDecimals(int maxDecimals) { maxDecimals_ = maxDecimals; }

  // The text that shows the value. With maximum decimals the value becomes the number shown.
  std::string formatText();
  // Focus loss: the text read as a number becomes the value, lowered to the maximum and then
  // raised to the minimum; a text that does not read leaves the value.
  void commitText(std::string_view text);
  // The live value of a focused field: the text read and clamped, 0 when it does not read.
  double readText(std::string_view text) const;

 private:
  bool read(std::string_view text, double& number) const;
  double clamp(double x) const;

  bool integer_;
  double value_ = 0.0;
  double minimum_;
  double maximum_;
  int decimals_ = -1;
  int maxDecimals_ = -1;
};
