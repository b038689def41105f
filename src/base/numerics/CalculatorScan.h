#pragma once
// The data calculator's test, made at every character of an expression, for the start of an operand:
// a dataset letter (a single letter or the same letter repeated) or a number, with an optional leading
// minus sign where a sign may stand.
#include <string>

// 1 when an operand begins at the position, else 0. signAllowed is nonzero where a minus sign may be
// the next operand's sign (at the start, after an operator, comma, opening parenthesis, function name
// or blank). A position outside the text throws std::invalid_argument.
int dsiIsOperandStart(int signAllowed, int position, const std::string& expression);
