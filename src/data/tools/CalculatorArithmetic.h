#pragma once
// The data calculator's operators applied to two numbers. Results that mathematics leaves undefined
// (division by zero, logarithms and roots outside their domain, a negative number to a fractional
// power) come back as faults, never as a stand-in number: the evaluator turns a fault into an error
// for constants and into an inactive value for datasets.
#include <string>

// Operator codes of the expression language; the parser hands them to the operations.
enum CalculatorCode {
  CALC_ADD = 0, CALC_SUBTRACT = 1, CALC_MULTIPLY = 2, CALC_DIVIDE = 3, CALC_ABS = 4, CALC_SQRT = 5,
  CALC_AVERAGE = 6, CALC_MIN = 7, CALC_MAX = 8, CALC_TRUNC = 9, CALC_LN = 10, CALC_POWER = 11, CALC_LOG = 12,
  CALC_GROUP = 13, CALC_COMMA = 15,
};

// The two passes of `trunc`: the first keeps the larger of value and lower bound, the second the
// smaller of that and the upper bound.
enum TruncPass { TRUNC_LOWER = 1, TRUNC_UPPER = 2 };

enum class CalcFault { None, DivideByZero, LogOfNonPositive, RootOfNegative, UndefinedPower, NotFinite };

struct CalcValue {
  double value = 0.0;
  CalcFault fault = CalcFault::None;
};

// a (left) op b (right) in double precision; the one-operand codes ignore b. A result beyond the
// double range is the NotFinite fault.
CalcValue dsiApplyCode(int code, double a, double b, int truncPass);
// The message that tells the user about a fault.
std::string dsiFaultMessage(CalcFault fault);
