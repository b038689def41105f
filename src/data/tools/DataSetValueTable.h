#pragma once
// The table of the dataset value editor, kept apart from its window: the object's rows beside the
// values and activity flags of the dataset's current step, which columns may be edited, and what a
// typed text does to a value.
#include <string>
#include <string_view>
#include <vector>

#include "data/VectorValue.h"
#include "data/tools/DataSetObjectTable.h"

class functionrec;

// What the editor is opened on: the counts are the object's.
struct ValueTableSource {
  int moduleKind = -1;
  bool vector = false;
  int numValues = 0;
  int numCells = 0;
  bool valuesEditable = false;
};

class EDataSetValueTable {
 public:
  // Reads the current step and lists one row per value; false (an empty table) when the step's
  // values cannot be read or do not number numValues.
  bool Load(functionrec& dataset, const ValueTableSource& source);
  // Lists one row per activity flag (a grid's activity display) or one per value; typed values stay.
  void Show(bool perCell);

  // "TIN", "2D Grid" ... by module kind.
  static std::string ObjectName(int moduleKind);
  // Grids with values at nodes whose dataset has activity flags offer the activity display.
  static bool OffersActivityDisplay(int moduleKind, bool cellCentred, bool hasFlags);

  // Column 0 holds the row numbers, row 0 the headers; data rows count from 1.
  int RowCount() const { return static_cast<int>(m_rows.size()) + 1; }
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  std::string Text(int row, int column) const;
  bool IsEditable(int column) const;
  // A typed text for a data cell: a finite number is stored in single precision and its text
  // returned; anything else empties the cell and the stored value stays.
  std::string Edit(int row, int column, std::string_view text);

  bool HasFlags() const { return !m_flags.empty(); }
  const std::vector<float>& ScalarValues() const { return m_scalars; }
  const std::vector<EVector3f>& VectorValues() const { return m_vectors; }

 private:
  enum class Column { Number, Id, Index, Coordinate, Value, Component, Active };
  struct ColumnSpec {
    Column kind;
    std::string header;
    int part = 0;  // which index, coordinate or vector component
  };
  void BuildColumns(bool perCell);
  float* ValueAt(int row, int column);

  ValueTableSource m_source;
  std::vector<ColumnSpec> m_columns;
  std::vector<DataSetTableRow> m_rows;
  std::vector<float> m_scalars;
  std::vector<EVector3f> m_vectors;
  std::vector<unsigned char> m_flags;
};
