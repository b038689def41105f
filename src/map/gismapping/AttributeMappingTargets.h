#pragma once
// The targets a GIS field may be mapped to when GIS records become feature objects of a coverage, one
// list per feature kind, and what the geodatabase export asks of the map for its feature classes.
#include <string>
#include <vector>

class coveragerec;
struct fpointrec;
struct farcrec;
struct fpolyrec;
struct giVariant;

// "Not mapped", "Elevation", then the columns of the coverage's attribute tables in byte order, each
// once, without "ID" and without any name that holds "TS" (time series): points from the point
// table, arcs from the arc and arc-group tables, polygons from the polygon table. Only the two fixed
// targets without an attribute set.
void feGetAttributeMappingTargets(const coveragerec* coverage, std::vector<std::string>& pointTargets,
                                  std::vector<std::string>& arcTargets, std::vector<std::string>& polygonTargets);
// The same lists under the name the wizards use.
inline void feGetCoverageAttributeNames(const coveragerec* coverage, std::vector<std::string>& pointNames,
                                        std::vector<std::string>& arcNames, std::vector<std::string>& polygonNames) {
  feGetAttributeMappingTargets(coverage, pointNames, arcNames, polygonNames);
}
// Every source field starts unmapped, whatever its name or kind.
std::string feGetDefaultAttributeTarget(const std::string& fieldName, int featureKind);

// The geodatabase export's questions. The map exports no attribute fields: the field list stays as
// it is, and the value answers, never asked, leave the value alone and answer true.
void feGetFeatureClassFields(int featureClassKind, std::vector<std::string>& fields);
bool feGetFpointFieldValue(const fpointrec* point, const std::string& field, const coveragerec* coverage, giVariant& value);
bool feGetFarcFieldValue(const farcrec* arc, const std::string& field, const coveragerec* coverage, giVariant& value);
bool feGetFpolyFieldValue(const fpolyrec* polygon, const std::string& field, const coveragerec* coverage,
                          giVariant& value);
