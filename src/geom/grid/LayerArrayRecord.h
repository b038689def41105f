#pragma once
// The array record: the plain unit in which package records, readers and writers exchange one 2D
// array over a grid layer: a kind, a constant or multiplier, a print code and optional values.
// Values are held column by column, as the grid's MODFLOW rows and columns: values[j][i] is the
// value of row i + 1, column j + 1. It sits with the grid so that records below the simulators
// (a conceptual model's reaction parameters) can hold one per layer.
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

// Same kind, constant and print code, and values on both sides or on neither; the values themselves
// are not compared.
inline bool mfArrayRecEquals(const arrayrec& a, const arrayrec& b) {
  return a.kind == b.kind && a.value == b.value && a.printCode == b.printCode && a.hasValues() == b.hasValues();
}
