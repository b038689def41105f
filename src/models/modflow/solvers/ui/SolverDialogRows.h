#pragma once
// What the three solver dialogs share: a labelled number edit as a row, and the Reset question.
#include <cfloat>
#include <climits>

class QHBoxLayout;
class QWidget;

// "label" and a kit integer edit of the id clamping to [minimum, maximum].
QHBoxLayout* mfSolverIntRow(QWidget* dialog, const char* label, int id, int minimum = INT_MIN, int maximum = INT_MAX);
// "label" and a kit real edit of the id clamping to [minimum, maximum], with the length-unit label
// unitsId when it is not 0.
QHBoxLayout* mfSolverRealRow(QWidget* dialog, const char* label, int id, int unitsId = 0, double minimum = -DBL_MAX,
                             double maximum = DBL_MAX);
// The largest single-precision value, the top of the acceleration parameters' range.
inline constexpr double kMaxSinglePrecision = 3.4028234663852886e38;
// The warning OK/Cancel question of a Reset; true for OK.
bool mfSolverResetConfirmed(const char* question);
