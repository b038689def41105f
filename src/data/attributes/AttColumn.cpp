/*
 * Holds one attribute column as three typed vectors, of which the value type selects the one in
 * use; appends and resizes leave the other two empty. Row access is bounds-checked and reports a
 * bad row or a wrong type as false. Value lookups go through an index that exists only after
 * BuildIndex and that appending, resizing, erasing, reordering and assignment clear, so it must be
 * built again before the next lookup.
 */
#include "data/attributes/AttColumn.h"

#include <algorithm>

#include "plots/series/XYSeries.h"

namespace {

template <typename T>
bool isRow(const std::vector<T>& values, int row) {
  return row >= 0 && row < static_cast<int>(values.size());
}

// Leaves value as it was when the row does not exist.
template <typename T>
bool readRow(const std::vector<T>& values, int row, T& value) {
  if (!isRow(values, row)) return false;
  value = values[row];
  return true;
}

template <typename T>
bool writeRow(std::vector<T>& values, int row, const T& value) {
  if (!isRow(values, row)) return false;
  values[row] = value;
  return true;
}

// Both ends are inclusive, hence the + 1 for the exclusive end of erase: rows 1 to 2 of 10, 20,
// 30, 40 leave 10, 40. The caller must have checked the range.
template <typename T>
void eraseRows(std::vector<T>& values, int first, int last) {
  values.erase(values.begin() + first, values.begin() + last + 1);
}

// Each entry of order names the old row that moves to that place: 10, 20, 30 with order 2, 0, 1
// becomes 30, 10, 20. Entries are not checked and must be existing rows. A second vector is needed
// because moving in place would overwrite rows still to be read.
template <typename T>
void reorder(std::vector<T>& values, const std::vector<int>& order) {
  std::vector<T> reordered;
  reordered.reserve(order.size());
  for (int row : order) reordered.push_back(values[row]);
  values = std::move(reordered);
}

// -1 stands for a value not in the index, which includes an index that was never built.
template <typename Map, typename Key>
int findRow(const Map& index, const Key& value) {
  const auto found = index.find(value);
  return found == index.end() ? -1 : found->second;
}

}  // namespace

EAttColumn::EAttColumn(const AttColumnDescription& d)
    : m_name(d.name), m_valueType(d.valueType), m_editor(d.editor), m_xySeriesFlag(d.xySeriesFlag) {}

// The index is left out on purpose of the member list: a copy starts without one and needs its own
// BuildIndex.
EAttColumn::EAttColumn(const EAttColumn& other)
    : m_name(other.m_name),
      m_valueType(other.m_valueType),
      m_editor(other.m_editor),
      m_xySeriesFlag(other.m_xySeriesFlag),
      m_ints(other.m_ints),
      m_doubles(other.m_doubles),
      m_strings(other.m_strings) {}

EAttColumn& EAttColumn::operator=(const EAttColumn& other) {
  if (this == &other) return *this;
  m_name = other.m_name;
  m_valueType = other.m_valueType;
  m_editor = other.m_editor;
  m_xySeriesFlag = other.m_xySeriesFlag;
  m_ints = other.m_ints;
  m_doubles = other.m_doubles;
  m_strings = other.m_strings;
  // The old index describes the replaced values, so it must go; the other column's index is not
  // taken over.
  ClearIndex();
  return *this;
}

int EAttColumn::GetNumValues() const {
  switch (m_valueType) {
    case ATT_INT:
      return static_cast<int>(m_ints.size());
    case ATT_DOUBLE:
      return static_cast<int>(m_doubles.size());
    case ATT_STRING:
      return static_cast<int>(m_strings.size());
    // An unknown type counts as having no rows, which also makes EraseRows refuse it.
    default:
      return 0;
  }
}

// These accessors need no type test: the vector of another type is empty, so no row exists in it
// and the call returns false.
bool EAttColumn::GetIntValue(int row, int& value) const { return readRow(m_ints, row, value); }
bool EAttColumn::GetDoubleValue(int row, double& value) const { return readRow(m_doubles, row, value); }
bool EAttColumn::GetStringValue(int row, std::string& value) const { return readRow(m_strings, row, value); }
bool EAttColumn::SetIntValue(int row, int value) { return writeRow(m_ints, row, value); }
bool EAttColumn::SetDoubleValue(int row, double value) { return writeRow(m_doubles, row, value); }
bool EAttColumn::SetStringValue(int row, const std::string& value) { return writeRow(m_strings, row, value); }

bool EAttColumn::SetAllIntValues(int value) {
  // Without this test a wrong type would fill an empty vector and report success. A column of the
  // right type with no rows does return true.
  if (m_valueType != ATT_INT) return false;
  std::fill(m_ints.begin(), m_ints.end(), value);
  return true;
}

bool EAttColumn::SetAllDoubleValues(double value) {
  if (m_valueType != ATT_DOUBLE) return false;
  std::fill(m_doubles.begin(), m_doubles.end(), value);
  return true;
}

bool EAttColumn::SetAllStringValues(const std::string& value) {
  if (m_valueType != ATT_STRING) return false;
  std::fill(m_strings.begin(), m_strings.end(), value);
  return true;
}

bool EAttColumn::GetIntValues(std::vector<int>& values) const {
  // On a wrong type the caller's vector keeps its contents.
  if (m_valueType != ATT_INT) return false;
  values = m_ints;
  return true;
}

bool EAttColumn::GetDoubleValues(std::vector<double>& values) const {
  if (m_valueType != ATT_DOUBLE) return false;
  values = m_doubles;
  return true;
}

bool EAttColumn::GetStringValues(std::vector<std::string>& values) const {
  if (m_valueType != ATT_STRING) return false;
  values = m_strings;
  return true;
}

bool EAttColumn::SetIntValues(const std::vector<int>& values) {
  // Replaces values but never changes the row count; a list of another length is refused whole.
  if (m_valueType != ATT_INT || values.size() != m_ints.size()) return false;
  m_ints = values;
  return true;
}

// Takes over the row count along with the values, while the other column keeps its name and
// editor. Copying all three vectors avoids a switch over the type.
bool EAttColumn::CopyValuesTo(EAttColumn& other) const {
  if (other.m_valueType != m_valueType) return false;
  other.m_ints = m_ints;
  other.m_doubles = m_doubles;
  other.m_strings = m_strings;
  return true;
}

void EAttColumn::AppendIntValue(int value) {
  // Cleared before the type test, so even an append that adds nothing drops the index.
  ClearIndex();
  if (m_valueType == ATT_INT) m_ints.push_back(value);
}

void EAttColumn::AppendDoubleValue(double value) {
  ClearIndex();
  if (m_valueType == ATT_DOUBLE) m_doubles.push_back(value);
}

void EAttColumn::AppendStringValue(const std::string& value) {
  ClearIndex();
  if (m_valueType == ATT_STRING) m_strings.push_back(value);
}

void EAttColumn::AppendIntValues(const std::vector<int>& values) {
  ClearIndex();
  if (m_valueType == ATT_INT) m_ints.insert(m_ints.end(), values.begin(), values.end());
}

void EAttColumn::AppendDoubleValues(const std::vector<double>& values) {
  ClearIndex();
  if (m_valueType == ATT_DOUBLE) m_doubles.insert(m_doubles.end(), values.begin(), values.end());
}

void EAttColumn::AppendStringValues(const std::vector<std::string>& values) {
  ClearIndex();
  if (m_valueType == ATT_STRING) m_strings.insert(m_strings.end(), values.begin(), values.end());
}

// Calls all three appends; the type test in each lets just the matching one add a row. In a series
// column -1 means no series, the value that CopyValue leaves alone.
void EAttColumn::AppendDefaultValue() {
  AppendIntValue(m_xySeriesFlag ? -1 : 0);
  AppendDoubleValue(0.0);
  AppendStringValue(std::string());
}

void EAttColumn::AppendRows(int n) {
  // Zero or negative counts change nothing and keep the index.
  if (n > 0) Resize(GetNumValues() + n);
}

// Growing adds rows of 0, 0.0 or empty strings; shrinking drops rows from the end.
void EAttColumn::Resize(int n) {
  ClearIndex();
  switch (m_valueType) {
    case ATT_INT:
      m_ints.resize(n);
      break;
    case ATT_DOUBLE:
      m_doubles.resize(n);
      break;
    case ATT_STRING:
      m_strings.resize(n);
      break;
    default:
      break;
  }
}

bool EAttColumn::EraseRows(int first, int last) {
  if (first < 0 || first >= GetNumValues()) return false;
  // -1 asks for a single row, so it must be replaced before the range test, which would refuse it.
  if (last == -1) last = first;
  // A range past the end would erase beyond the vector: refused like a bad first row.
  if (last < first || last >= GetNumValues()) return false;
  // Reached only once the range is accepted; a refused call keeps the index.
  ClearIndex();
  switch (m_valueType) {
    case ATT_INT:
      eraseRows(m_ints, first, last);
      return true;
    case ATT_DOUBLE:
      eraseRows(m_doubles, first, last);
      return true;
    case ATT_STRING:
      eraseRows(m_strings, first, last);
      return true;
    default:
      return false;
  }
}

// Name, type and editor stay, so the column can be filled again at once.
void EAttColumn::ClearValues() { Resize(0); }

// The order should name each row once: a shorter list drops rows and a repeated entry duplicates
// them.
void EAttColumn::Reorder(const std::vector<int>& order) {
  ClearIndex();
  switch (m_valueType) {
    case ATT_INT:
      reorder(m_ints, order);
      break;
    case ATT_DOUBLE:
      reorder(m_doubles, order);
      break;
    case ATT_STRING:
      reorder(m_strings, order);
      break;
    default:
      break;
  }
}

// Searches the values themselves, so it works without an index. Columns of other types have no
// integers and give false.
bool EAttColumn::ContainsIntValue(int value) const {
  return std::find(m_ints.begin(), m_ints.end(), value) != m_ints.end();
}

void EAttColumn::BuildIndex() {
  ClearIndex();
  // Repeated values differ by type: emplace keeps the first row, the assignments below the last.
  // For 7, 3, 7 an integer column finds 7 in row 0, a double column in row 2.
  for (int row = 0; row < static_cast<int>(m_ints.size()); ++row) m_intIndex.emplace(m_ints[row], row);
  for (int row = 0; row < static_cast<int>(m_doubles.size()); ++row) m_doubleIndex[m_doubles[row]] = row;
  for (int row = 0; row < static_cast<int>(m_strings.size()); ++row) m_stringIndex[m_strings[row]] = row;
}

void EAttColumn::ClearIndex() {
  m_intIndex.clear();
  m_doubleIndex.clear();
  m_stringIndex.clear();
}

// An empty column reports no index even straight after BuildIndex, since its map has no entries.
bool EAttColumn::HasIndex() const {
  switch (m_valueType) {
    case ATT_INT:
      return !m_intIndex.empty();
    case ATT_DOUBLE:
      return !m_doubleIndex.empty();
    case ATT_STRING:
      return !m_stringIndex.empty();
    default:
      return false;
  }
}

// Gives -1 for a wrong type, an unknown value or a missing index alike; HasIndex tells the last
// case apart.
int EAttColumn::FindIntRow(int value) const { return m_valueType == ATT_INT ? findRow(m_intIndex, value) : -1; }

int EAttColumn::FindDoubleRow(double value) const {
  return m_valueType == ATT_DOUBLE ? findRow(m_doubleIndex, value) : -1;
}

int EAttColumn::FindStringRow(const std::string& value) const {
  return m_valueType == ATT_STRING ? findRow(m_stringIndex, value) : -1;
}

bool EAttColumn::CopyValue(int sourceRow, EAttColumn& target, int targetRow) const {
  // Values pass only between columns of the same name and type, so equal types alone are not
  // enough.
  if (target.m_name != m_name || target.m_valueType != m_valueType) return false;
  switch (m_valueType) {
    case ATT_INT: {
      int value = 0;
      // The target row is checked before the series is copied; otherwise a bad row would leave a
      // new series that no cell refers to.
      if (!GetIntValue(sourceRow, value) || !isRow(target.m_ints, targetRow)) return false;
      // The target gets a series of its own, so the two cells do not share one. -1 has no series
      // to copy.
      if (m_xySeriesFlag && value != -1) value = xyCopySeries(value);
      return target.SetIntValue(targetRow, value);
    }
    case ATT_DOUBLE: {
      double value = 0.0;
      // The source is read first, and a bad source row leaves the target untouched.
      return GetDoubleValue(sourceRow, value) && target.SetDoubleValue(targetRow, value);
    }
    case ATT_STRING: {
      std::string value;
      return GetStringValue(sourceRow, value) && target.SetStringValue(targetRow, value);
    }
    default:
      return false;
  }
}
