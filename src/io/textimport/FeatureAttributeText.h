#pragma once
// Text attributes of a feature written by its feature id, as the imports of map features write
// names and types: false when the feature has no row or the table no such text column.
#include <string>

class EAttTable;
class ECovAtts;

bool daSetAttStringById(EAttTable& table, int featureId, const std::string& column, const std::string& value);
// In the table of the feature kind (FeatureKind code) of the attribute set.
bool daSetCovAttStringById(ECovAtts& atts, int kind, int featureId, const std::string& column,
                           const std::string& value);
