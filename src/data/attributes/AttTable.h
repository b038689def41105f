#pragma once
// An attribute table: the model attributes of one kind of map feature of a coverage, one row per
// feature, one typed column per attribute, stored column by column. A row belongs to the feature
// whose id is in the int column "ID". Bad row or column indexes and values of the wrong type make
// an operation do nothing and answer false, -1, 0 or the empty text; nothing is thrown.
#include <map>
#include <string>
#include <vector>

#include "data/attributes/AttColumn.h"

inline constexpr const char* ATT_ID_COLUMN = "ID";

class EAttTable {
 public:
  void Clear();
  int GetNumColumns() const { return static_cast<int>(m_columns.size()); }
  // The rows of the first column; 0 without columns.
  int GetNumRows() const;
  // The name index, else a scan in which the last column of that name wins; -1 when absent.
  int GetColumnIndex(const std::string& name) const;
  bool IsValidColumn(int column) const;
  bool HasColumn(const std::string& name) const;
  // For a bad index: the empty text, value type 0, editor -1, XY-series flag -1.
  std::string GetColumnName(int column) const;
  int GetColumnValueType(int column) const;
  int GetColumnEditor(int column) const;
  int GetColumnXYSeriesFlag(int column) const;
  bool HasValueIndex(int column) const;
  bool HasValueIndex(const std::string& name) const;
  // The out column becomes a full copy of the table's column.
  bool GetColumn(int column, EAttColumn& out) const;
  bool GetColumn(const std::string& name, EAttColumn& out) const;
  // Copies the values when the value types agree; true also when they differ (nothing copied).
  bool CopyColumnValues(int column, EAttColumn& out) const;

  bool GetIntColumnValues(int column, std::vector<int>& values) const;
  bool GetIntColumnValues(const std::string& name, std::vector<int>& values) const;
  bool GetDoubleColumnValues(int column, std::vector<double>& values) const;
  bool GetDoubleColumnValues(const std::string& name, std::vector<double>& values) const;
  bool GetStringColumnValues(int column, std::vector<std::string>& values) const;
  bool GetStringColumnValues(const std::string& name, std::vector<std::string>& values) const;
  bool SetAllIntValues(int column, int value);
  bool SetAllIntValues(const std::string& name, int value);
  bool SetAllDoubleValues(int column, double value);
  bool SetAllDoubleValues(const std::string& name, double value);
  bool SetAllStringValues(int column, const std::string& value);

  bool GetIntValue(int row, int column, int& value) const;
  bool GetDoubleValue(int row, int column, double& value) const;
  bool GetStringValue(int row, int column, std::string& value) const;
  bool SetIntValue(int row, int column, int value);
  bool SetDoubleValue(int row, int column, double value);
  bool SetStringValue(int row, int column, const std::string& value);
  bool GetIntValueByName(int row, const std::string& name, int& value) const;
  bool GetDoubleValueByName(int row, const std::string& name, double& value) const;
  bool GetStringValueByName(int row, const std::string& name, std::string& value) const;
  bool SetIntValueByName(int row, const std::string& name, int value);
  bool SetDoubleValueByName(int row, const std::string& name, double value);
  bool SetStringValueByName(int row, const std::string& name, const std::string& value);

  // The first row whose "ID" holds the feature id, through the column's index when it is built;
  // -1 when none. Callers with many lookups build the "ID" index first and clear it afterwards;
  // adding, removing or reordering rows drops the index, and the lookups scan again.
  int FindRowById(int id) const;
  bool GetIntValueById(int id, const std::string& name, int& value) const;
  bool GetDoubleValueById(int id, const std::string& name, double& value) const;
  bool GetStringValueById(int id, const std::string& name, std::string& value) const;
  // An attribute of an arc's first or second node, kept in the arc's row under "Node1 <name>" or
  // "Node2 <name>"; false when the arc has no row or the column is missing.
  bool GetArcNodeValue(int arcId, bool secondNode, const std::string& name, int& value) const;
  bool GetArcNodeValue(int arcId, bool secondNode, const std::string& name, std::string& value) const;
  bool SetIntValueById(int id, const std::string& name, int value);
  bool SetDoubleValueById(int id, const std::string& name, double value);

  // The row the column's index holds for the value; -1 without an index or for a bad column.
  int FindRowByIntValue(int column, int value) const;
  int FindRowByIntValue(const std::string& name, int value) const;
  int FindRowByDoubleValue(int column, double value) const;
  int FindRowByDoubleValue(const std::string& name, double value) const;
  int FindRowByStringValue(int column, const std::string& value) const;
  int FindRowByStringValue(const std::string& name, const std::string& value) const;
  void BuildValueIndex(const std::string& name);
  void ClearValueIndex(const std::string& name);

  // The column with the same name and value type; -1 when none.
  int FindMatchingColumn(const EAttColumn& column) const;
  // Appends a copy cut or padded to the table's row count; false, nothing added, when a column of
  // that name exists.
  bool AddColumn(const EAttColumn& column);
  bool RemoveColumn(int column);
  // Columns first to last inclusive; false unless both lie in the table in that order.
  bool RemoveColumns(int first, int last);

  // One row of defaults (-1 in XY-series columns).
  void AppendRow();
  // n rows of 0, 0.0 or the empty text.
  void AppendRows(int n);
  // Rows first to last inclusive in every column (last -1: first alone).
  void EraseRows(int first, int last);
  // New row i = old row order[i]; nothing when the length differs from the row count or an entry
  // is not a row. Entries may repeat.
  void ReorderRows(const std::vector<int>& order);
  // Copies the source row's values, except "ID", into the target's columns of the same name and
  // value type (XY series as new copies); the target's other columns stay as they are.
  void CopyRowValuesTo(int sourceRow, EAttTable& target, int targetRow) const;

  // The table block of the card files ("NROWCOL" ... "ENDTABLE"); nothing for a null file.
  void WriteCards(std::FILE* file) const;
  // Replaces the columns by the block's; false for a null file. Bad lines are warned about and
  // skipped; the end of the file ends the block with a warning.
  bool ReadCards(std::FILE* file, const std::string& path);
  // The table group of the project file ("Number", "Column1" ...); false on a file error.
  bool WriteHdf5(hid_t group, int compression) const;
  // False, the table unchanged, without "Number"; false on a file error (columns read so far stay).
  bool ReadHdf5(hid_t group);

 private:
  const EAttColumn* column(int index) const;
  EAttColumn* column(int index);
  void RebuildNameIndex();

  std::vector<EAttColumn> m_columns;
  std::map<std::string, int> m_nameIndex;
};
