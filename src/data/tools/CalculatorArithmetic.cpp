/*
 * Computes one calculator operation on two numbers and reports bad operands as a fault kind
 * instead of throwing. dsiApplyCode runs compute and then checks that the result is finite;
 * dsiFaultMessage turns a fault into text for the user, empty for None. A faulted result carries
 * the value 0.0, so callers must look at the fault first.
 */
#include "data/tools/CalculatorArithmetic.h"

#include <cmath>

namespace {

// Divisors this small are zero for every value a dataset can hold.
constexpr double ZERO_DIVISOR = 1e-100;

CalcValue fault(CalcFault kind) { return {0.0, kind}; }

// Catches the cases where std::pow would give infinity or NaN, so that they get their own message.
// A negative base passes with a whole exponent: -2 to the power 3 is -8.
CalcValue power(double a, double b) {
  if (a == 0.0 && b < 0.0) return fault(CalcFault::UndefinedPower);
  if (a < 0.0 && b != std::trunc(b)) return fault(CalcFault::UndefinedPower);
  return {std::pow(a, b), CalcFault::None};
}

CalcValue compute(int code, double a, double b, int truncPass) {
  switch (code) {
    case CALC_ADD: return {a + b};
    case CALC_SUBTRACT: return {a - b};
    case CALC_MULTIPLY: return {a * b};
    case CALC_DIVIDE: return std::fabs(b) < ZERO_DIVISOR ? fault(CalcFault::DivideByZero) : CalcValue{a / b};
    case CALC_ABS: return {std::fabs(a)};
    case CALC_SQRT: return a < 0.0 ? fault(CalcFault::RootOfNegative) : CalcValue{std::sqrt(a)};
    case CALC_AVERAGE: return {(a + b) / 2.0};
    case CALC_MIN: return {a < b ? a : b};
    case CALC_MAX: return {a < b ? b : a};
    case CALC_TRUNC:
      // The lower pass raises a to at least b, any other pass lowers it to at most b: 12 with
      // limit 10 gives 10.
      if (truncPass == TRUNC_LOWER) return {a < b ? b : a};
      return {a < b ? a : b};
    case CALC_LN: return a <= 0.0 ? fault(CalcFault::LogOfNonPositive) : CalcValue{std::log(a)};
    case CALC_POWER: return power(a, b);
    case CALC_LOG: return a <= 0.0 ? fault(CalcFault::LogOfNonPositive) : CalcValue{std::log10(a)};
    default: return {0.0};
  }
}

}  // namespace

CalcValue dsiApplyCode(int code, double a, double b, int truncPass) {
  CalcValue result = compute(code, a, b, truncPass);
  // Catches overflow such as 1e200 * 1e200; a fault found earlier keeps its kind.
  if (result.fault == CalcFault::None && !std::isfinite(result.value)) return fault(CalcFault::NotFinite);
  return result;
}

std::string dsiFaultMessage(CalcFault kind) {
  switch (kind) {
    case CalcFault::DivideByZero: return "Error: attempting divide by zero.";
    case CalcFault::LogOfNonPositive: return "Error: attempting the logarithm of a number that is not positive.";
    case CalcFault::RootOfNegative: return "Error: attempting the square root of a negative number.";
    case CalcFault::UndefinedPower:
      return "Error: attempting a negative number to a fractional power or zero to a negative power.";
    case CalcFault::NotFinite: return "Error: the result is too large to be stored.";
    case CalcFault::None: break;
  }
  return {};
}
