/*
 * Joins a table to a layer in memory. The wanted data columns and the table's key column are
 * loaded first; then the layer's shapes are walked, each key being read from the layer's own dBase
 * table and looked up among the loaded keys. EDbaseJoin carries the request in and also holds the
 * columns and keys, which are cleared at the start of a run. The columns reach the layer as the
 * last step, after the shapes have been gone through without a conflict of key kinds.
 */
#include "gis/shapefile/DbaseJoin.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileDbase.h"

namespace {

// The values are stored in EDbaseJoin::dataKind as plain ints, so they must stay in step with the
// list given there.
enum Kind { kNone = -1, kNumber = 1, kLogical = 2, kText = 3 };

// A date field has no kind here, so it cannot serve as a data column.
int kindOf(char type) {
  if (type == 'N' || type == 'F') return kNumber;
  if (type == 'L') return kLogical;
  if (type == 'C') return kText;
  return kNone;
}

// Converting a double outside the int range is undefined, hence the clamp before the cast: 3e9
// gives 2147483647 and -2.9 gives -2. Infinities and NaN give 0.
std::int32_t truncated(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// Reads one field into its three columns; false when the field is of a type that cannot be joined.
// A value that does not read keeps an empty entry, so every row stays at its record's place.
bool readColumn(EShapefileDbase& table, int field, int records, EDbaseJoin& join, std::string& name) {
  const giFieldDescriptor* descriptor = table.GetField(field);
  const int kind = descriptor ? kindOf(descriptor->type) : kNone;
  if (kind == kNone) return false;
  name = descriptor->name;
  std::vector<double> numbers;
  std::vector<std::int32_t> integers;
  std::vector<std::string> texts;
  for (int record = 0; record < records; ++record) {
    char type = 0;
    std::string text;
    double number = 0.0;
    const bool read = table.ReadValue(record, field, type, text, number, name);
    if (kind == kText) texts.push_back(read ? text : std::string());
    if (kind == kNumber) numbers.push_back(read ? number : 0.0);
    if (kind == kLogical) integers.push_back(read ? truncated(number) : 0);
  }
  // All three sets grow for every field, two of them by an empty column, so one index finds the
  // same field in each set. A reader must pick the set that fits the field's type.
  join.numberColumns.push_back(std::move(numbers));
  join.integerColumns.push_back(std::move(integers));
  join.textColumns.push_back(std::move(texts));
  return true;
}

// The row of the first key the test accepts; -1 when none.
template <class Keys, class Equal>
int firstMatch(const Keys& keys, Equal equal) {
  // A linear scan from the top, so among duplicate keys the lowest index wins, and the cost of a
  // join grows with shapes times keys.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (equal(keys[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool giJoinTable(EShapefile& layer, EDbaseJoin& join) {
  EShapefileDbase table(join.tablePath);
  join.numberColumns.clear();
  join.integerColumns.clear();
  join.textColumns.clear();
  join.numberKeys.clear();
  join.integerKeys.clear();
  join.textKeys.clear();
  std::vector<std::string> names = table.GetOwnFieldNames();
  join.recordCount = table.GetRecordCount();

  std::vector<std::string> joinedNames;
  if (join.dataField < 0) {
    // One field that cannot be joined ends the whole run: a table with a date column fails here,
    // while naming a single numeric column of it in dataField passes.
    for (int field = 0; field < static_cast<int>(names.size()); ++field) {
      std::string name;
      if (!readColumn(table, field, join.recordCount, join, name)) return false;
    }
    joinedNames = names;
  } else {
    std::string name;
    if (!readColumn(table, join.dataField, join.recordCount, join, name)) return false;
    joinedNames.push_back(name);
  }

  // Reset so that the kind found by an earlier run with the same struct cannot decide this one.
  join.dataKind = kNone;
  for (int record = 0; record < join.recordCount; ++record) {
    char type = 0;
    std::string text, name;
    double number = 0.0;
    if (!table.ReadValue(record, join.tableKeyField, type, text, number, name)) continue;
    join.dataKind = kindOf(type);
    if (join.dataKind == kText) join.textKeys.push_back(text);
    if (join.dataKind == kNumber) join.numberKeys.push_back(number);
    if (join.dataKind == kLogical) join.integerKeys.push_back(truncated(number));
  }

  EShapefileDbase own(layer);
  own.GetOwnFieldNames();
  const int records = own.GetRecordCount();
  // Each shape is paired with its own record, whatever records made no shape.
  for (ArcShape* shape = layer.GetShapeList(); shape; shape = shape->next) {
    const int record = shape->GetRecordIndex();
    if (record < 0 || record >= records) continue;
    char type = 0;
    std::string text, name;
    double number = 0.0;
    if (!own.ReadValue(record, join.layerKeyField, type, text, number, name)) continue;
    const int kind = kindOf(type);
    if (kind == kNone) {
      // Two keys without a kind, such as two dates, are no conflict: the shape gets no row and the
      // walk goes on.
      if (join.dataKind != kNone) return false;
      shape->SetJoinRow(-1);
      continue;
    }
    if (kind != join.dataKind) {
      utMessage(MSG_INFO, "Error:  join field data types do not match!");
      return false;
    }
    // Texts must be equal to the byte, case included. Numbers may differ by the tolerance, so 5
    // matches 5.0000005 but not 5.00001. The -1 stays when nothing matches and marks the shape as
    // having no row.
    int row = -1;
    if (kind == kText)
      row = firstMatch(join.textKeys, [&text](const std::string& key) { return key == text; });
    else if (kind == kNumber)
      row = firstMatch(join.numberKeys,
                       [number](double key) { return std::fabs(key - number) <= kJoinNumberTolerance; });
    else
      row = firstMatch(join.integerKeys, [value = truncated(number)](std::int32_t key) { return key == value; });
    shape->SetJoinRow(row);
  }
  // The names are moved, but the columns are copied, so the caller's EDbaseJoin still holds them
  // afterwards.
  layer.SetJoinedData(std::move(joinedNames), join.numberColumns, join.integerColumns, join.textColumns);
  return true;
}
