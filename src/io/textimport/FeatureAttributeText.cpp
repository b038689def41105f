/*
 * Writes a text attribute in two steps, first finding the feature's row by its id and then setting
 * the named column; the variant for attribute sets first picks the table of the feature kind.
 */
#include "io/textimport/FeatureAttributeText.h"

#include "data/attributes/AttTable.h"
#include "map/conmod/CovAtts.h"

bool daSetAttStringById(EAttTable& table, int featureId, const std::string& column, const std::string& value) {
  const int row = table.FindRowById(featureId);
  return row >= 0 && table.SetStringValueByName(row, column, value);
}

bool daSetCovAttStringById(ECovAtts& atts, int kind, int featureId, const std::string& column,
                           const std::string& value) {
  EAttTable* table = atts.GetTable(kind);
  return table && daSetAttStringById(*table, featureId, column, value);
}
