/*
 * Holds one grid array in two forms: a stored dataset and an optional matrix loaded for editing.
 * Reads prefer the matrix when it is present, and edits made in it reach the dataset through
 * FlushValues. The matrix is indexed column first, and the dataset holds the same values flat, one
 * column after another. Cell access counts rows and columns from 0, while the insert and delete
 * calls count from 1. Inserting and deleting go through rebuild, which stores the new values and
 * drops the matrix.
 */
#include "models/modflow/griddata/ArrayControl.h"

#include <new>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/FileBackedDataSets.h"

namespace {

mfmatrix filled(int columns, int rows, double value) {
  return mfmatrix(static_cast<size_t>(columns), std::vector<double>(static_cast<size_t>(rows), value));
}

// Pickers of the old value for a rebuilt matrix: k and n as the edit gives them.
double rowInserted(const mfmatrix& m, int c, int r, int k, int) { return m[c][r < k ? r : r - 1]; }
double columnInserted(const mfmatrix& m, int c, int r, int k, int) { return m[c < k ? c : c - 1][r]; }
// Lines from the gap on are read n further along: with rows a to e, first 2 and n 2, new rows 0,
// 1, 2 read old rows 0, 3, 4, giving a, d, e.
double rowsDeleted(const mfmatrix& m, int c, int r, int first, int n) { return m[c][r < first - 1 ? r : r + n]; }
double columnsDeleted(const mfmatrix& m, int c, int r, int first, int n) { return m[c < first - 1 ? c : c + n][r]; }

}  // namespace

EArrayControl::EArrayControl() = default;

// Starts from the default state because Assign drops the dataset held before it copies.
EArrayControl::EArrayControl(const EArrayControl& other) : EArrayControl() { Assign(other); }

EArrayControl& EArrayControl::operator=(const EArrayControl& other) {
  // Assign deletes the target's dataset before it reads the source's, so assigning an object to
  // itself must stop here.
  if (this != &other) Assign(other);
  return *this;
}

EArrayControl::~EArrayControl() { deleteDataset(); }

void EArrayControl::deleteDataset() {
  if (dataset_) fnDeleteFunction(dataset_);
}

bool EArrayControl::createAndInitCells(double value, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return false;
  try {
    // The new matrix is complete before the old data is dropped, so running out of memory leaves
    // the array as it was.
    auto made = std::make_unique<mfmatrix>(filled(columns, rows, value));
    deleteDataset();
    matrix_ = std::move(made);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("EArrayControl::createAndInitCells()");
    return false;
  }
  columns_ = columns;
  rows_ = rows;
  return true;
}

// Drops the loaded matrix alone, with any edits not yet flushed; the dataset and the size stay.
void EArrayControl::freeCells() { matrix_.reset(); }

void EArrayControl::clear() {
  matrix_.reset();
  deleteDataset();
  columns_ = rows_ = 0;
}

bool EArrayControl::GetValue(int row, int column, double& out) const {
  out = 0.0;
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return false;
  if (matrix_) {
    out = (*matrix_)[column][row];
    return true;
  }
  // Datum numbers start at 1: with 3 rows, column 2, row 1 is number 2 * 3 + 1 + 1 = 8.
  return dataset_ && dataset_->GetScalarDatumDouble(0, column * rows_ + row + 1, out, nullptr);
}

void EArrayControl::SetValue(int row, int column, double value) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_ || !dataset_) return;
  // The values come from the dataset, not the loaded matrix: its edits reach the dataset only
  // when they are stored.
  auto kept = std::move(matrix_);
  if (std::unique_ptr<mfmatrix> stored = ExpandValues()) {
    (*stored)[column][row] = value;
    StoreValues(*stored);
  }
  matrix_ = std::move(kept);
}

std::unique_ptr<mfmatrix> EArrayControl::ExpandValues() const {
  if (matrix_) return std::make_unique<mfmatrix>(*matrix_);
  if (!dataset_) return nullptr;
  std::vector<double> flat;
  std::vector<unsigned char> active;
  // A dataset whose length doesn't fit the current size is refused, which keeps the copy below
  // inside its bounds.
  if (!dataset_->GetScalarValuesDouble(0, flat, active) || flat.size() != static_cast<size_t>(rows_) * columns_)
    return nullptr;
  auto m = std::make_unique<mfmatrix>(filled(columns_, rows_, 0.0));
  for (int c = 0; c < columns_; ++c)
    for (int r = 0; r < rows_; ++r) (*m)[c][r] = flat[static_cast<size_t>(c) * rows_ + r];
  return m;
}

// The pointer stays owned by this object and is valid only until the matrix is dropped or
// replaced. Null means there are no values to load.
mfmatrix* EArrayControl::LoadValues() {
  if (!matrix_) matrix_ = ExpandValues();
  return matrix_.get();
}

void EArrayControl::ToArrayRec(arrayrec& rec) const {
  rec.kind = kind_;
  rec.value = value_;
  rec.printCode = -1;
  // Takes the loaded matrix if there is one, so edits not yet flushed are included.
  std::unique_ptr<mfmatrix> values = ExpandValues();
  rec.values = values ? std::move(*values) : mfmatrix();
}

void EArrayControl::FromArrayRec(const arrayrec& rec) {
  kind_ = rec.kind;
  value_ = rec.value;
  matrix_.reset();
  deleteDataset();
  if (!rec.hasValues()) return;
  columns_ = static_cast<int>(rec.values.size());
  // The first column gives the row count, so the columns should be equally long: lengths 3 and 2
  // give 5 values instead of 6, which ExpandValues refuses.
  rows_ = static_cast<int>(rec.values.front().size());
  StoreValues(rec.values);
}

void EArrayControl::StoreValues(const mfmatrix& matrix) {
  // The values are copied out before the old dataset is deleted and replaced.
  std::vector<double> flat;
  flat.reserve(static_cast<size_t>(rows_) * columns_);
  for (const std::vector<double>& column : matrix) flat.insert(flat.end(), column.begin(), column.end());
  deleteDataset();
  dataset_ = fnNewDoubleDataset(flat);
}

void EArrayControl::FlushValues() {
  if (matrix_) StoreValues(*matrix_);
}

void EArrayControl::Assign(const EArrayControl& source) {
  value_ = source.value_;
  kind_ = source.kind_;
  if (source.matrix_) {
    if (matrix_ && (columns_ != source.columns_ || rows_ != source.rows_)) matrix_.reset();
    matrix_ = std::make_unique<mfmatrix>(*source.matrix_);
  } else {
    matrix_.reset();
  }
  columns_ = source.columns_;
  rows_ = source.rows_;
  deleteDataset();
  if (!source.dataset_) return;
  // The copy gets a dataset of its own. A loaded matrix comes first, so the source's unflushed
  // edits are stored in the copy's dataset.
  if (matrix_) {
    StoreValues(*matrix_);
  } else if (std::unique_ptr<mfmatrix> expanded = source.ExpandValues()) {
    StoreValues(*expanded);
  }
}

// Makes a resized array by asking pick for the old value of each new cell. It returns false, with
// the size unchanged, when there are no values or no memory for the new matrix.
bool EArrayControl::rebuild(int columns, int rows, const char* routine,
                            double (*pick)(const mfmatrix&, int c, int r, int k, int n), int k, int n) {
  if (!LoadValues()) return false;
  std::unique_ptr<mfmatrix> made;
  try {
    made = std::make_unique<mfmatrix>(filled(columns, rows, 0.0));
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) (*made)[c][r] = pick(*matrix_, c, r, k, n);
  columns_ = columns;
  rows_ = rows;
  StoreValues(*made);
  // The old matrix was needed by pick until now; it no longer fits the new size, so later reads go
  // to the dataset.
  matrix_.reset();
  return true;
}

bool EArrayControl::insertGridRow(int k) {
  if (k < 1 || k > rows_) return false;
  return rebuild(columns_, rows_ + 1, "EArrayControl::insertGridRow()", rowInserted, k, 0);
}

bool EArrayControl::insertGridColumn(int k) {
  if (k < 1 || k > columns_) return false;
  return rebuild(columns_ + 1, rows_, "EArrayControl::insertGridColumn()", columnInserted, k, 0);
}

bool EArrayControl::deleteGridRows(int first, int last) {
  if (first < 1 || last < first || last >= rows_) return false;
  // Both ends are included: 2 to 3 gives 3 - 2 + 1 = 2 rows.
  const int n = last - first + 1;
  return rebuild(columns_, rows_ - n, "EArrayControl::deleteGridRows()", rowsDeleted, first, n);
}

bool EArrayControl::deleteGridColumns(int first, int last) {
  if (first < 1 || last < first || last >= columns_) return false;
  const int n = last - first + 1;
  return rebuild(columns_ - n, rows_, "EArrayControl::deleteGridColumns()", columnsDeleted, first, n);
}
