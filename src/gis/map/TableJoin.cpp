/*
 * Joins a table to a layer through a hash map from normalised key text to the row's cells. Make
 * finds both key fields, copies the table's fields and reads its rows once; Find then answers for
 * a layer row with one lookup. Both sides pass through aoJoinKey, which lets a number match
 * whatever its written form.
 */
#include "gis/map/TableJoin.h"

#include <algorithm>

#include "gis/map/FeatureClass.h"

namespace {
// The position of the named field; fields.size() when there is none.
std::size_t indexOf(const std::vector<aoTableField>& fields, const std::string& name) {
  return static_cast<std::size_t>(
      std::find_if(fields.begin(), fields.end(), [&](const aoTableField& f) { return f.name == name; }) -
      fields.begin());
}
}  // namespace

std::unique_ptr<aoTableJoin> aoTableJoin::Make(const aoFeatureClass& layerClass, const std::string& layerField,
                                               std::shared_ptr<aoFeatureClass> table, const std::string& tableField) {
  if (!table) return nullptr;
  const std::vector<aoTableField> layerFields = layerClass.GetTableFields();
  const std::size_t layerKey = indexOf(layerFields, layerField);
  std::vector<aoTableField> tableFields = table->GetTableFields();
  const std::size_t tableKey = indexOf(tableFields, tableField);
  // indexOf returns the size for a missing name. Passing this test also proves that tableFields is
  // not empty, which the call to front() below relies on.
  if (layerKey == layerFields.size() || tableKey == tableFields.size()) return nullptr;
  auto join = std::unique_ptr<aoTableJoin>(new aoTableJoin);
  join->m_table = table;
  join->m_tableName = table->GetAliasName();
  join->m_layerKey = layerKey;
  // The table's object id says nothing about the layer's features: it is left out.
  const std::size_t skip = tableFields.front().type == kFieldObjectId ? 1 : 0;
  join->m_fields.assign(tableFields.begin() + static_cast<std::ptrdiff_t>(skip), tableFields.end());
  table->ReadTableRows([&](long long, const std::vector<aoTableValue>& row) {
    // tableKey counts the object id, so it indexes the full row, not the shortened one stored
    // below. With fields id, name, count and key name, it is 1, and the stored cells are name and
    // count.
    const std::string key = aoJoinKey(row[tableKey].text);
    // Rows with a null key are left out, and for a repeated key the first row read stays.
    if (row[tableKey].kind != aoTableValue::Text || join->m_rows.count(key)) return;
    join->m_rows.emplace(key, std::vector<aoTableValue>(row.begin() + static_cast<std::ptrdiff_t>(skip), row.end()));
  });
  return join;
}

// The result points into the join's own map, so it is valid only while the join lives. A row too
// short to hold the key, or with a null key, finds nothing.
const std::vector<aoTableValue>* aoTableJoin::Find(const std::vector<aoTableValue>& layerRow) const {
  if (m_layerKey >= layerRow.size() || layerRow[m_layerKey].kind != aoTableValue::Text) return nullptr;
  const auto found = m_rows.find(aoJoinKey(layerRow[m_layerKey].text));
  return found == m_rows.end() ? nullptr : &found->second;
}
