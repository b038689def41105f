#pragma once
// The labelled value tables of the SEAM3D package pages: a fixed header row and label column, one
// numeric value per row. An edit that ends without a number gets back the value it began with; the
// values are read back only when the page is accepted.
#include <string>
#include <vector>

class CSpreadSheetZELT;

class Seam3dValueTable {
 public:
  explicit Seam3dValueTable(CSpreadSheetZELT* grid) : m_grid(grid) {}

  // Rows of labels with their values (a missing value shows 0); header over the value column.
  void Fill(const std::vector<std::string>& labels, const std::vector<double>& values, const std::string& header = "Value");
  // The grid's begin and end edit notices of a value cell.
  void OnNotify(int code, int row, int column);
  // The number in the value cell of row (from 1); false when it holds none.
  bool Value(int row, double& value) const;
  // Every row holding a number into values[positions[row - 1]] (positions empty: row - 1).
  void Store(std::vector<double>& values, const std::vector<int>& positions = {}) const;
  void Store(double* values, int size, const std::vector<int>& positions = {}) const;
  int Rows() const { return m_rows; }
  CSpreadSheetZELT* Grid() const { return m_grid; }

 private:
  CSpreadSheetZELT* m_grid;
  int m_rows = 0;
  std::string m_began;
};
