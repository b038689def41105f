#pragma once
// The array record: the plain unit in which package records, readers and writers exchange one 2D
// array over a grid layer: a kind, a constant or multiplier, a print code and optional values.
// Values are held column by column, as the grid's MODFLOW rows and columns: values[j][i] is the
// value of row i + 1, column j + 1.
#include <vector>

using mfmatrix = std::vector<std::vector<double>>;

inline constexpr int kArrayUndefined = 0, kArrayConstant = 1;
// Data types of array records.
inline constexpr int kIntegerArray = 1, kRealArray = 2;

struct arrayrec {
  int kind = kArrayUndefined;  // 1: a constant array, value is the constant
  double value = 0.0;          // the constant, or the multiplier of the values
  int printCode = -1;          // -1: none
  mfmatrix values;             // empty: no values

  bool hasValues() const { return !values.empty(); }
};

// Kind 0, value 0.0, print code -1, no values.
void mfInitArrayRec(arrayrec& rec);
// Kind 1, constant 1.0, the default print code of the data type, no values.
void mfInitConstantArrayRec(arrayrec& rec, int dataType);
// n records as by mfInitConstantArrayRec; false after an out-of-memory report, records unchanged.
bool mfInitializeArrayControl(std::vector<arrayrec>& records, int n, int dataType);
void mfFreeArrayRecValues(arrayrec& rec);
// Kind, constant, print code and any values; the number of columns copied (0 when the source has
// none, or after an out-of-memory report).
int mfCopyArrayRec(arrayrec& target, const arrayrec& source);
// As mfCopyArrayRec; a source without values leaves the target without them.
void mfAssignArrayRec(arrayrec& target, const arrayrec& source);
// Same kind, constant and print code, and values on both sides or on neither; the values themselves
// are not compared.
bool mfArrayRecEquals(const arrayrec& a, const arrayrec& b);
