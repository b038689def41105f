/*
 * Lists the names a GIS field can be mapped to and gives fixed answers to the geodatabase export.
 * Each list starts with the two fixed targets and appendColumns adds the coverage's columns behind
 * them, which keeps "Not mapped" at index 0.
 */
#include "map/gismapping/AttributeMappingTargets.h"

#include <set>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"

namespace {

constexpr const char* kNotMapped = "Not mapped";
constexpr const char* kElevation = "Elevation";

void appendColumns(const ECovAtts& atts, std::initializer_list<int> kinds, std::vector<std::string>& targets) {
  // Names of all the kinds meet in one set before any is written, so a column that arcs and arc
  // groups share is listed once.
  std::set<std::string> names;
  for (int kind : kinds) {
    std::vector<std::string> columns;
    atts.GetColumnNames(kind, columns);
    names.insert(columns.begin(), columns.end());
  }
  // The test is a case-sensitive substring search: "DEPTHTS" and "TSUNIT" drop out, "depth_ts"
  // stays.
  for (const std::string& name : names)
    if (name != ATT_ID_COLUMN && name.find("TS") == std::string::npos) targets.push_back(name);
}

}  // namespace

void feGetAttributeMappingTargets(const coveragerec* coverage, std::vector<std::string>& pointTargets,
                                  std::vector<std::string>& arcTargets, std::vector<std::string>& polygonTargets) {
  // Assigned, not appended, so whatever the caller's lists held is gone even when the coverage has
  // no attribute set.
  for (std::vector<std::string>* targets : {&pointTargets, &arcTargets, &polygonTargets}) *targets = {kNotMapped, kElevation};
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts) return;
  appendColumns(*atts, {FK_POINT}, pointTargets);
  appendColumns(*atts, {FK_ARC, FK_ARCGROUP}, arcTargets);
  appendColumns(*atts, {FK_POLYGON}, polygonTargets);
}

std::string feGetDefaultAttributeTarget(const std::string&, int) { return kNotMapped; }

void feGetFeatureClassFields(int, std::vector<std::string>&) {}

bool feGetFpointFieldValue(const fpointrec*, const std::string&, const coveragerec*, giVariant&) { return true; }

bool feGetFarcFieldValue(const farcrec*, const std::string&, const coveragerec*, giVariant&) { return true; }

bool feGetFpolyFieldValue(const fpolyrec*, const std::string&, const coveragerec*, giVariant&) { return true; }
