#pragma once
// One typed column of an attribute table: the values of every row in one vector of the column's
// value type, with optional lookup indexes from a value to its row. Operations that are given a
// row outside the column or a value of another type do nothing and answer false, -1 or nothing.
#include <hdf5.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

enum AttValueType { ATT_INT = 0, ATT_DOUBLE = 1, ATT_STRING = 2 };

// How the table dialog edits a cell of the column; the column only stores the code.
enum AttEditor {
  ATT_EDIT_NONE = -1, ATT_EDIT_BUTTON = 0, ATT_EDIT_TOGGLE = 1, ATT_EDIT_COMBOBOX = 2, ATT_EDIT_COLOR = 4,
  ATT_EDIT_INT = 5, ATT_EDIT_DOUBLE = 6, ATT_EDIT_DOUBLEXY = 13,
};

// What the table builders make a column from.
struct AttColumnDescription {
  std::string name;
  int valueType = ATT_INT;
  int editor = ATT_EDIT_NONE;
  int xySeriesFlag = 0;  // nonzero: the int values are XY-series ids, -1 for none
};

class EAttColumn {
 public:
  explicit EAttColumn(const AttColumnDescription& description);
  // Copies carry the values but never the indexes, which the copy would not keep up to date.
  EAttColumn(const EAttColumn& other);
  EAttColumn& operator=(const EAttColumn& other);

  std::string GetName() const { return m_name; }
  int GetValueType() const { return m_valueType; }
  int GetEditor() const { return m_editor; }
  int GetXYSeriesFlag() const { return m_xySeriesFlag; }
  // The length of the vector of the value type; 0 for an unknown type.
  int GetNumValues() const;

  bool GetIntValue(int row, int& value) const;
  bool GetDoubleValue(int row, double& value) const;
  bool GetStringValue(int row, std::string& value) const;
  bool SetIntValue(int row, int value);
  bool SetDoubleValue(int row, double value);
  bool SetStringValue(int row, const std::string& value);
  // Every row takes the value; false, nothing changed, for another value type.
  bool SetAllIntValues(int value);
  bool SetAllDoubleValues(double value);
  bool SetAllStringValues(const std::string& value);
  bool GetIntValues(std::vector<int>& values) const;
  bool GetDoubleValues(std::vector<double>& values) const;
  bool GetStringValues(std::vector<std::string>& values) const;
  // False when the column is not int or the lengths differ.
  bool SetIntValues(const std::vector<int>& values);
  // The other column's values become copies of these; false for another value type.
  bool CopyValuesTo(EAttColumn& other) const;

  void AppendIntValue(int value);
  void AppendDoubleValue(double value);
  void AppendStringValue(const std::string& value);
  void AppendIntValues(const std::vector<int>& values);
  void AppendDoubleValues(const std::vector<double>& values);
  void AppendStringValues(const std::vector<std::string>& values);
  // One row: -1 in an XY-series column (no series), else 0, 0.0 or the empty text.
  void AppendDefaultValue();
  // n rows of 0, 0.0 or the empty text, XY-series columns included.
  void AppendRows(int n);
  // Surplus rows are dropped, new rows are 0, 0.0 or the empty text.
  void Resize(int n);
  // Rows first to last inclusive (last -1: first alone); false when first is not a row.
  bool EraseRows(int first, int last);
  void ClearValues();
  // New row i = old row order[i]; the caller has checked the length and the entries.
  void Reorder(const std::vector<int>& order);
  bool ContainsIntValue(int value) const;

  // Snapshot indexes from value to row: the first row of a value for int columns, the last for
  // double and string columns. Editing the values does not update them; adding, removing or
  // reordering rows clears them, since their rows would then point at other features.
  void BuildIndex();
  void ClearIndex();
  bool HasIndex() const;
  // -1 when the value is not in the index or the column has another value type.
  int FindIntRow(int value) const;
  int FindDoubleRow(double value) const;
  int FindStringRow(const std::string& value) const;

  // Copies one value into a column of the same name and value type. An XY-series column gives the
  // target row a new copy of the series, so that no two rows share one.
  bool CopyValue(int sourceRow, EAttColumn& target, int targetRow) const;

  // The column block of the card files and the column group of the project file (AttTableFiles.h).
  void WriteCards(std::FILE* file) const;
  // Reads the lines after "BEGCOL" through "ENDCOL"; false when the file ended first. Series ids of
  // an XY-series column are translated to the series read from the same file and entered in series.
  bool ReadCards(std::FILE* file, const std::string& path, std::set<int>& series);
  bool WriteHdf5(hid_t group, int compression) const;
  bool ReadHdf5(hid_t group, std::set<int>& series);

 private:
  void TranslateSeriesIds(std::set<int>& series);

  std::string m_name;
  int m_valueType;
  int m_editor;
  int m_xySeriesFlag;
  std::vector<int> m_ints;
  std::vector<double> m_doubles;
  std::vector<std::string> m_strings;
  std::unordered_map<int, int> m_intIndex;
  std::map<double, int> m_doubleIndex;
  std::map<std::string, int> m_stringIndex;
};
