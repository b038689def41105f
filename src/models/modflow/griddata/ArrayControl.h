#pragma once
// The array control: one 2D array over a grid layer whose values rest in a file-backed dataset
// ("double dataset", value (row r, column c) at position c x rows + r + 1) and are expanded into a
// matrix only while they are edited. It follows the grid's row and column insertions and deletions.
// States: empty (no matrix, no dataset), stored (dataset only), loaded (matrix, dataset or not).
// While both exist, the dataset holds the values as of the last store.
#include <memory>

#include "models/modflow/griddata/ArrayRecords.h"

class functionrec;

class EArrayControl {
 public:
  EArrayControl();
  EArrayControl(const EArrayControl& other);
  EArrayControl& operator=(const EArrayControl& other);
  ~EArrayControl();

  int kind() const { return kind_; }
  double value() const { return value_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool isLoaded() const { return matrix_ != nullptr; }
  bool isStored() const { return dataset_ != nullptr; }

  // A loaded matrix of columns x rows filled with the value; false for an empty size or after an
  // out-of-memory report.
  bool createAndInitCells(double value, int columns, int rows);
  void freeCells();
  // Frees matrix and dataset and empties the size.
  void clear();
  // 0 and false outside the array.
  bool GetValue(int row, int column, double& out) const;
  // Writes into the dataset; the matrix is left alone; ignored outside the array.
  void SetValue(int row, int column, double value);
  // A copy of the values from the matrix or the dataset; null when there are none.
  std::unique_ptr<mfmatrix> ExpandValues() const;
  // Makes the matrix present; null when there are no values.
  mfmatrix* LoadValues();
  // Kind and constant into the record, print code -1, the values expanded.
  void ToArrayRec(arrayrec& rec) const;
  // Kind and constant from the record; its values (rows x columns of the grid) into a new dataset.
  void FromArrayRec(const arrayrec& rec);
  // The matrix, column by column, replaces the dataset.
  void StoreValues(const mfmatrix& matrix);
  void FlushValues();
  void Assign(const EArrayControl& source);

  // k from 1: a row (column) after k that repeats k; refused for k < 1 or k past the last.
  bool insertGridRow(int k);
  bool insertGridColumn(int k);
  // first..last from 1; refused when the range is empty, starts before 1 or reaches the last.
  bool deleteGridRows(int first, int last);
  bool deleteGridColumns(int first, int last);

 private:
  // Replaces the matrix by a rebuilt one of the new size, stores it and unloads.
  bool rebuild(int columns, int rows, const char* routine, double (*pick)(const mfmatrix&, int c, int r, int k, int n),
               int k, int n);
  void deleteDataset();

  int kind_ = kArrayConstant;
  double value_ = 1.0;
  std::unique_ptr<mfmatrix> matrix_;
  int columns_ = 0, rows_ = 0;
  std::unique_ptr<functionrec> dataset_;
};
