/*
 * Turns lookups by name, feature id or index into calls on a single typed column. A name goes
 * through GetColumnIndex to the index form of a call, and an id goes through FindRowById to the
 * name form; a failed lookup travels on as -1 until column() or the column's own row check refuses
 * it. The name index mirrors the column vector and is rebuilt when columns are added or removed.
 * Appending, erasing and reordering rows run over the whole vector, so that row i belongs to the
 * same feature in each column.
 */
#include "data/attributes/AttTable.h"

// Both containers are emptied together, since a name left in the index would answer with a
// position that no longer exists.
void EAttTable::Clear() {
  m_columns.clear();
  m_nameIndex.clear();
}

// The first column can speak for the table because AddColumn brings later ones to its length and
// the row operations treat all columns alike.
int EAttTable::GetNumRows() const { return m_columns.empty() ? 0 : m_columns.front().GetNumValues(); }

int EAttTable::GetColumnIndex(const std::string& name) const {
  const auto found = m_nameIndex.find(name);
  if (found != m_nameIndex.end()) return found->second;
  // Runs for an absent name too, so asking for a missing column costs a full scan. Going downwards
  // gives the same winner as RebuildNameIndex, where a later column overwrites an earlier one.
  for (int c = GetNumColumns() - 1; c >= 0; --c)
    if (m_columns[c].GetName() == name) return c;
  return -1;
}

bool EAttTable::IsValidColumn(int c) const { return c >= 0 && c < GetNumColumns(); }

bool EAttTable::HasColumn(const std::string& name) const { return IsValidColumn(GetColumnIndex(name)); }

// The pointer leads into the vector: it must not be kept across AddColumn, RemoveColumns or Clear.
const EAttColumn* EAttTable::column(int index) const { return IsValidColumn(index) ? &m_columns[index] : nullptr; }

EAttColumn* EAttTable::column(int index) { return IsValidColumn(index) ? &m_columns[index] : nullptr; }

std::string EAttTable::GetColumnName(int c) const { return column(c) ? column(c)->GetName() : std::string(); }

// The answer for a bad index equals that of a real int column; a caller that has to tell them
// apart asks IsValidColumn.
int EAttTable::GetColumnValueType(int c) const { return column(c) ? column(c)->GetValueType() : ATT_INT; }

int EAttTable::GetColumnEditor(int c) const { return column(c) ? column(c)->GetEditor() : ATT_EDIT_NONE; }

int EAttTable::GetColumnXYSeriesFlag(int c) const { return column(c) ? column(c)->GetXYSeriesFlag() : -1; }

bool EAttTable::HasValueIndex(int c) const { return column(c) && column(c)->HasIndex(); }

bool EAttTable::HasValueIndex(const std::string& name) const { return HasValueIndex(GetColumnIndex(name)); }

// Name, type and editor of out are replaced along with the values, unlike in CopyColumnValues. A
// value index does not come along, so out needs its own BuildIndex before lookups.
bool EAttTable::GetColumn(int c, EAttColumn& out) const {
  if (!column(c)) return false;
  out = *column(c);
  return true;
}

bool EAttTable::GetColumn(const std::string& name, EAttColumn& out) const { return GetColumn(GetColumnIndex(name), out); }

bool EAttTable::CopyColumnValues(int c, EAttColumn& out) const {
  if (!column(c)) return false;
  column(c)->CopyValuesTo(out);
  return true;
}

bool EAttTable::GetIntColumnValues(int c, std::vector<int>& values) const {
  return column(c) && column(c)->GetIntValues(values);
}

bool EAttTable::GetIntColumnValues(const std::string& name, std::vector<int>& values) const {
  return GetIntColumnValues(GetColumnIndex(name), values);
}

bool EAttTable::GetDoubleColumnValues(int c, std::vector<double>& values) const {
  return column(c) && column(c)->GetDoubleValues(values);
}

bool EAttTable::GetDoubleColumnValues(const std::string& name, std::vector<double>& values) const {
  return GetDoubleColumnValues(GetColumnIndex(name), values);
}

bool EAttTable::GetStringColumnValues(int c, std::vector<std::string>& values) const {
  return column(c) && column(c)->GetStringValues(values);
}

bool EAttTable::GetStringColumnValues(const std::string& name, std::vector<std::string>& values) const {
  return GetStringColumnValues(GetColumnIndex(name), values);
}

bool EAttTable::SetAllIntValues(int c, int value) { return column(c) && column(c)->SetAllIntValues(value); }

bool EAttTable::SetAllIntValues(const std::string& name, int value) {
  return SetAllIntValues(GetColumnIndex(name), value);
}

bool EAttTable::SetAllDoubleValues(int c, double value) { return column(c) && column(c)->SetAllDoubleValues(value); }

bool EAttTable::SetAllDoubleValues(const std::string& name, double value) {
  return SetAllDoubleValues(GetColumnIndex(name), value);
}

bool EAttTable::SetAllStringValues(int c, const std::string& value) {
  return column(c) && column(c)->SetAllStringValues(value);
}

bool EAttTable::GetIntValue(int row, int c, int& value) const { return column(c) && column(c)->GetIntValue(row, value); }

bool EAttTable::GetDoubleValue(int row, int c, double& value) const {
  return column(c) && column(c)->GetDoubleValue(row, value);
}

bool EAttTable::GetStringValue(int row, int c, std::string& value) const {
  return column(c) && column(c)->GetStringValue(row, value);
}

bool EAttTable::SetIntValue(int row, int c, int value) { return column(c) && column(c)->SetIntValue(row, value); }

bool EAttTable::SetDoubleValue(int row, int c, double value) {
  return column(c) && column(c)->SetDoubleValue(row, value);
}

bool EAttTable::SetStringValue(int row, int c, const std::string& value) {
  return column(c) && column(c)->SetStringValue(row, value);
}

bool EAttTable::GetIntValueByName(int row, const std::string& name, int& value) const {
  return GetIntValue(row, GetColumnIndex(name), value);
}

bool EAttTable::GetDoubleValueByName(int row, const std::string& name, double& value) const {
  return GetDoubleValue(row, GetColumnIndex(name), value);
}

bool EAttTable::GetStringValueByName(int row, const std::string& name, std::string& value) const {
  return GetStringValue(row, GetColumnIndex(name), value);
}

bool EAttTable::SetIntValueByName(int row, const std::string& name, int value) {
  return SetIntValue(row, GetColumnIndex(name), value);
}

bool EAttTable::SetDoubleValueByName(int row, const std::string& name, double value) {
  return SetDoubleValue(row, GetColumnIndex(name), value);
}

bool EAttTable::SetStringValueByName(int row, const std::string& name, const std::string& value) {
  return SetStringValue(row, GetColumnIndex(name), value);
}

int EAttTable::FindRowById(int id) const {
  const EAttColumn* ids = column(GetColumnIndex(ATT_ID_COLUMN));
  if (!ids) return -1;
  // The index is a snapshot: after an "ID" cell is edited it has to be built again, or the lookup
  // answers from the old ids. Index and scan agree on duplicates: with ids 7, 9, 7 both give row 0
  // for id 7.
  if (ids->HasIndex()) return ids->FindIntRow(id);
  std::vector<int> values;
  // False when "ID" is not an int column, which then counts as no match. The scan fetches the
  // whole column on each call, which is why loops over many ids build the index first.
  if (!ids->GetIntValues(values)) return -1;
  for (int row = 0; row < static_cast<int>(values.size()); ++row)
    if (values[row] == id) return row;
  return -1;
}

bool EAttTable::GetIntValueById(int id, const std::string& name, int& value) const {
  // An unknown id arrives as row -1, which the column refuses, so value is not set.
  return GetIntValueByName(FindRowById(id), name, value);
}

bool EAttTable::GetArcNodeValue(int arcId, bool secondNode, const std::string& name, int& value) const {
  // The blank after the prefix is part of the column name: the second node's "Elevation" is looked
  // up as "Node2 Elevation".
  return GetIntValueById(arcId, (secondNode ? "Node2 " : "Node1 ") + name, value);
}

bool EAttTable::GetArcNodeValue(int arcId, bool secondNode, const std::string& name, std::string& value) const {
  return GetStringValueById(arcId, (secondNode ? "Node2 " : "Node1 ") + name, value);
}

bool EAttTable::GetDoubleValueById(int id, const std::string& name, double& value) const {
  return GetDoubleValueByName(FindRowById(id), name, value);
}

bool EAttTable::GetStringValueById(int id, const std::string& name, std::string& value) const {
  return GetStringValueByName(FindRowById(id), name, value);
}

bool EAttTable::SetIntValueById(int id, const std::string& name, int value) {
  return SetIntValueByName(FindRowById(id), name, value);
}

bool EAttTable::SetDoubleValueById(int id, const std::string& name, double value) {
  return SetDoubleValueByName(FindRowById(id), name, value);
}

// There is no scan behind this, unlike FindRowById: -1 can mean a missing value or a missing
// index, and HasValueIndex tells which.
int EAttTable::FindRowByIntValue(int c, int value) const { return column(c) ? column(c)->FindIntRow(value) : -1; }

int EAttTable::FindRowByIntValue(const std::string& name, int value) const {
  return FindRowByIntValue(GetColumnIndex(name), value);
}

int EAttTable::FindRowByDoubleValue(int c, double value) const {
  return column(c) ? column(c)->FindDoubleRow(value) : -1;
}

int EAttTable::FindRowByDoubleValue(const std::string& name, double value) const {
  return FindRowByDoubleValue(GetColumnIndex(name), value);
}

int EAttTable::FindRowByStringValue(int c, const std::string& value) const {
  return column(c) ? column(c)->FindStringRow(value) : -1;
}

int EAttTable::FindRowByStringValue(const std::string& name, const std::string& value) const {
  return FindRowByStringValue(GetColumnIndex(name), value);
}

void EAttTable::BuildValueIndex(const std::string& name) {
  if (EAttColumn* c = column(GetColumnIndex(name))) c->BuildIndex();
}

void EAttTable::ClearValueIndex(const std::string& name) {
  if (EAttColumn* c = column(GetColumnIndex(name))) c->ClearIndex();
}

int EAttTable::FindMatchingColumn(const EAttColumn& other) const {
  const int c = GetColumnIndex(other.GetName());
  // A column of the right name but another value type counts as no match, so values are not
  // converted between types.
  return column(c) && column(c)->GetValueType() == other.GetValueType() ? c : -1;
}

bool EAttTable::AddColumn(const EAttColumn& added) {
  if (HasColumn(added.GetName())) return false;
  // Growing the vector may copy the columns already in it, and copies carry no value index. Build
  // indexes after the last column has been added.
  m_columns.push_back(added);
  // The first column fixes the row count of every column added later.
  const int rows = m_columns.front().GetNumValues();
  // With 5 rows in the first column, an added column of 3 gets two default rows and one of 8 loses
  // its last three. For the first column itself the lengths are equal.
  if (m_columns.back().GetNumValues() != rows) m_columns.back().Resize(rows);
  RebuildNameIndex();
  return true;
}

bool EAttTable::RemoveColumn(int c) { return RemoveColumns(c, c); }

bool EAttTable::RemoveColumns(int first, int last) {
  const bool valid = IsValidColumn(first) && IsValidColumn(last) && first <= last;
  // The end of erase is exclusive, hence the + 1. Removing 1 to 3 of five columns moves old column
  // 4 to position 1, so the name index has to be rebuilt.
  if (valid) m_columns.erase(m_columns.begin() + first, m_columns.begin() + last + 1);
  RebuildNameIndex();
  return valid;
}

void EAttTable::AppendRow() {
  // An XY-series cell starts at -1 here but at 0 in AppendRows, so rows that are to begin without
  // a series are added through this method. Without columns there is nothing to hold a row.
  for (EAttColumn& c : m_columns) c.AppendDefaultValue();
}

void EAttTable::AppendRows(int n) {
  for (EAttColumn& c : m_columns) c.AppendRows(n);
}

void EAttTable::EraseRows(int first, int last) {
  // The columns have equal lengths, so they accept or refuse the same range together. Rows behind
  // the range move up, and row numbers taken earlier no longer fit.
  for (EAttColumn& c : m_columns) c.EraseRows(first, last);
}

void EAttTable::ReorderRows(const std::vector<int>& order) {
  const int rows = GetNumRows();
  if (static_cast<int>(order.size()) != rows) return;
  // The whole order is checked before a column is touched: Reorder relies on it, and stopping
  // halfway would mix the rows of different features. Order 2, 0, 1 turns a, b, c into c, a, b;
  // order 0, 0, 1 gives a, a, b and drops c.
  for (int row : order)
    if (row < 0 || row >= rows) return;
  for (EAttColumn& c : m_columns) c.Reorder(order);
}

void EAttTable::CopyRowValuesTo(int sourceRow, EAttTable& target, int targetRow) const {
  for (const EAttColumn& source : m_columns) {
    // The id ties the target row to its own feature; copying it would leave two rows answering to
    // one id.
    if (source.GetName() == ATT_ID_COLUMN) continue;
    if (EAttColumn* match = target.column(target.FindMatchingColumn(source)))
      source.CopyValue(sourceRow, *match, targetRow);
  }
}

void EAttTable::RebuildNameIndex() {
  m_nameIndex.clear();
  // Built from scratch because a removal shifts the positions of the columns behind it.
  for (int c = 0; c < GetNumColumns(); ++c) m_nameIndex[m_columns[c].GetName()] = c;
}
