#pragma once
// What the three solver dialogs share: a labelled number edit as a row, and the Reset question.
class QHBoxLayout;
class QWidget;

// "label" and a kit integer edit of the id clamping to [minimum, maximum].
QHBoxLayout* mfSolverIntRow(QWidget* dialog, const char* label, int id, int minimum, int maximum);
// "label" and a kit real edit of the id, with the length-unit label unitsId when it is not 0.
QHBoxLayout* mfSolverRealRow(QWidget* dialog, const char* label, int id, double minimum, double maximum,
                             int unitsId = 0);
// The largest single-precision value, the top of the acceleration parameters' range.
inline constexpr double kMaxSinglePrecision = 3.4028234663852886e38;
// The warning OK/Cancel question of a Reset; true for OK.
bool mfSolverResetConfirmed(const char* question);
