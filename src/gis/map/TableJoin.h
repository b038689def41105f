#pragma once
// A table joined to a layer in memory: each feature takes the values of the table's first row whose
// key field equals the feature's key field (aoJoinKey), a feature without such a row nulls. The
// table's rows are read once, when the join is made.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gis/map/TableValues.h"

class aoFeatureClass;

class aoTableJoin {
 public:
  // Null (no join) when the layer's or the table's key field is not among its fields.
  static std::unique_ptr<aoTableJoin> Make(const aoFeatureClass& layerClass, const std::string& layerField,
                                           std::shared_ptr<aoFeatureClass> table, const std::string& tableField);

  const std::shared_ptr<aoFeatureClass>& Table() const { return m_table; }
  const std::string& TableName() const { return m_tableName; }
  // The table's fields, without its object id.
  const std::vector<aoTableField>& Fields() const { return m_fields; }
  // The index of the layer's key among the layer's table fields.
  std::size_t LayerKeyIndex() const { return m_layerKey; }
  // The joined cells for a layer row; null when no row of the table has its key.
  const std::vector<aoTableValue>* Find(const std::vector<aoTableValue>& layerRow) const;

 private:
  std::shared_ptr<aoFeatureClass> m_table;
  std::string m_tableName;
  std::vector<aoTableField> m_fields;
  std::size_t m_layerKey = 0;
  std::unordered_map<std::string, std::vector<aoTableValue>> m_rows;
};
