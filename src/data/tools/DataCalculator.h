#pragma once
// The data calculator: a one-line expression over the scalar datasets of one object, evaluated in
// one pass with an operand stack and an operator stack. Datasets are written as letters (a, b, ...,
// aa, see CalculatorLetters.h) with an optional step (`a:3`, `a:all`); numbers, + - * / ^, parentheses
// and the functions log, ln, abs, sqrt, ave (avg), min, max and trunc complete the language. All
// binary operators group from the left; a function takes the operand or group that follows it;
// `ave`, `min` and `max` of a single dataset reduce its time steps.
#include <string>

#include "data/tools/CalculatorOperand.h"

// At most this many operands, and as many operators, may be pending at once.
constexpr int CALCULATOR_STACK_SIZE = 50;

// Evaluates the expression into a new dataset named target.name in target.list, or reports the
// first error through utMessage and returns null with the list as it was.
functionrec* dsComputeDataSet(const std::string& expression, const CalculatorTarget& target);
