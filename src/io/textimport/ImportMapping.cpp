/*
 * Builds the list of data kinds and tests a mapping against one of them. daiGetImportDataTypes
 * gathers names from the active coverage and hands them, with each kind's fixed types, to
 * makeKind, which lays out the types and their flags. The checks reduce a mapping to its type
 * names through tiMappedTypes and compare texts, so a type's spelling is what ties a column to its
 * kind. The daiCheck functions return true to refuse, whereas AllRequiredMapped and
 * NoAttributeMappedTwice return true when the mapping is fine.
 */
#include "io/textimport/ImportMapping.h"

#include <algorithm>
#include <set>

#include "geom/borehole/BoreholeTable.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"

namespace {

// The fixed part of a kind. The required and repeatable lists hold type names, not positions, so
// types can be reordered freely, but a name that matches no type sets no flag.
struct KindSpec {
  const char* name;
  std::vector<std::string> types;
  std::vector<std::string> required;
  std::vector<std::string> repeatable;
  ImportValidator validator;
};

bool hasType(const std::vector<std::string>& types, const std::string& type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The flag arrays run parallel to m_columnTypes: "<Not Mapped>" at 0, then the fixed types, then
// the extra ones. With requiredFlags false, m_required stays empty, which AllRequiredMapped reads
// as nothing being required.
EImportDataType makeKind(const KindSpec& spec, const std::vector<std::string>& extra, bool requiredFlags = true) {
  EImportDataType kind;
  kind.m_name = spec.name;
  kind.m_columnTypes.push_back(kTiNotMapped);
  kind.m_columnTypes.insert(kind.m_columnTypes.end(), spec.types.begin(), spec.types.end());
  kind.m_columnTypes.insert(kind.m_columnTypes.end(), extra.begin(), extra.end());
  const std::size_t n = kind.m_columnTypes.size();
  if (requiredFlags) kind.m_required.assign(n, 0);
  kind.m_repeatable.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if (requiredFlags && hasType(spec.required, kind.m_columnTypes[i])) kind.m_required[i] = 1;
    if (hasType(spec.repeatable, kind.m_columnTypes[i])) kind.m_repeatable[i] = 1;
  }
  kind.m_validator = spec.validator;
  return kind;
}

// daiCheckObservationColumns recognises observation types by this same prefix, so the two must
// change together.
std::string obs(const std::string& m) { return "Obs. " + m; }

// The set drops repeats as well as sorting. Node names need that, since "Node1 Head" and "Node2
// Head" both arrive here as "Head", and a kind should list the type once.
std::vector<std::string> sortedUnique(std::vector<std::string> names) {
  const std::set<std::string> unique(names.begin(), names.end());
  return {unique.begin(), unique.end()};
}

// Node values live in the arc table as "Node1 <name>" / "Node2 <name>" pairs; the rest are the arcs'.
void splitNodeColumns(const std::vector<std::string>& arcColumns, std::vector<std::string>& arcs,
                      std::vector<std::string>& nodes) {
  for (const std::string& name : arcColumns) {
    // Both prefixes are six characters long, which is what substr(6) cuts off.
    if (name.rfind("Node1 ", 0) == 0 || name.rfind("Node2 ", 0) == 0)
      nodes.push_back(name.substr(6));
    else
      arcs.push_back(name);
  }
}

}  // namespace

std::vector<std::string> tiMappedTypes(const ETextImportMapping& mapping) {
  std::vector<std::string> types;
  for (const EImportColumn& column : mapping.m_columns) types.push_back(column.m_type);
  return types;
}

bool AllRequiredMapped(const EImportDataType& kind, const ETextImportMapping& mapping) {
  const std::vector<std::string> types = tiMappedTypes(mapping);
  // Entry 0 is "<Not Mapped>" and is never required. The second bound covers kinds whose
  // m_required is shorter than the type list or empty.
  for (std::size_t t = 1; t < kind.m_columnTypes.size() && t < kind.m_required.size(); ++t)
    if (kind.m_required[t] && !hasType(types, kind.m_columnTypes[t])) return false;
  return true;
}

bool NoAttributeMappedTwice(const EImportDataType& kind, const ETextImportMapping& mapping) {
  const std::vector<std::string> types = tiMappedTypes(mapping);
  // Starting at 1 lets several columns stay "<Not Mapped>" without counting as a repeat.
  for (std::size_t t = 1; t < kind.m_columnTypes.size(); ++t) {
    if (t < kind.m_repeatable.size() && kind.m_repeatable[t]) continue;
    if (std::count(types.begin(), types.end(), kind.m_columnTypes[t]) > 1) return false;
  }
  return true;
}

bool daiCheckObservationColumns(ETextImportMapping mapping, std::string& error) {
  const std::vector<std::string> types = tiMappedTypes(mapping);
  if (!hasType(types, "X") || !hasType(types, "Y")) {
    error += "You must define X and Y";
    return true;
  }
  // For "Obs. Head interval" the nine characters of the suffix are cut, leaving "Obs. Head", and
  // the mapping is refused if "Obs. Head std. dev" is mapped too. An interval and a deviation of
  // different measurements may stand together. The size test comes before compare so that the
  // subtraction can't wrap below zero.
  for (const std::string& type : types) {
    const std::string suffix = " interval";
    if (type.rfind("Obs. ", 0) != 0 || type.size() <= suffix.size() ||
        type.compare(type.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    if (hasType(types, type.substr(0, type.size() - suffix.size()) + " std. dev")) {
      error += std::string("You cannot import both the observation interval and the ") +
               "observation standard deviation";
      return true;
    }
  }
  return false;
}

bool daiCheckWellColumns(ETextImportMapping mapping, std::string& error) {
  const std::vector<std::string> types = tiMappedTypes(mapping);
  if (hasType(types, "Depth") && hasType(types, "Screen Top")) {
    error += "You cannot simulataneously map Screen Top and Depth.";
    return true;
  }
  // A length alone doesn't place the screen, so one of the three types that give a position must
  // accompany it.
  if (hasType(types, "Screen Length") && !hasType(types, "Depth") && !hasType(types, "Screen Top") &&
      !hasType(types, "Screen Bottom")) {
    error += std::string("You cannot map Screen Length without specifying one of the") +
             " following:\n Depth, Screen Top, or Screen Bottom.";
    return true;
  }
  return false;
}

bool daiValidateBoreholeMapping(ETextImportMapping mapping, std::string& error) {
  return bhCheckBoreholeColumns(tiMappedTypes(mapping), error);
}

void daiAddImportKind(std::vector<EImportDataType>& kinds, const EImportDataType& kind) { kinds.push_back(kind); }

bool daiGetImportDataTypes(std::vector<EImportDataType>& kinds) {
  std::vector<std::string> measurements, transientPoint, arcColumns, transientArc, transientNode, transientPolygon;
  bool layer = false;
  // Without attributes of an active coverage the name lists stay empty, and the kinds are still
  // offered with their fixed types.
  if (const ECovAtts* atts = fcGetCoverageAtts(feGetActiveCoverage())) {
    // The measurements as the attribute set lists them, without its colour and cluster markers.
    for (int i = 0; i < atts->GetNumObservationTypes(); ++i) {
      std::string measurement;
      atts->GetObsMeasureName(i, measurement);
      if (!measurement.empty()) measurements.push_back(measurement);
    }
    layer = atts->m_obsOption == 1;
    atts->GetTransientPointColumns(transientPoint);
    atts->GetTransientArcColumns(arcColumns);
    // The arc table holds node values as well, so its columns are divided between the arc and node
    // kinds.
    splitNodeColumns(arcColumns, transientArc, transientNode);
    atts->GetTransientPolygonColumns(transientPolygon);
  }
  std::vector<std::string> observation;
  if (layer) observation.push_back("Layer");
  std::vector<std::string> transientObservation;
  for (const std::string& m : measurements) {
    // A measurement "Head" yields "Obs. Head", "Obs. Head interval", "Obs. Head conf(%)" and "Obs.
    // Head std. dev" for the observation kind, but only "Obs. Head" for the transient one.
    for (const char* companion : {"", " interval", " conf(%)", " std. dev"}) observation.push_back(obs(m) + companion);
    transientObservation.push_back(obs(m));
  }
  // Shared by the type and required lists below, which must agree to the letter for the flags to
  // be set.
  const std::string date = "Date (MM/DD/YYYY)", time = "Time (HH:MM:SS)";
  // The order of the calls that follow is the list order, and tiNewMapping starts from the first
  // entry, here the 2D scatter kind.
  kinds.clear();
  daiAddImportKind(kinds,
                   makeKind({kTiScatter2D, {"X", "Y", "Label", "Data set"}, {"X", "Y"}, {"Data set"}, nullptr}, {}));
  daiAddImportKind(
      kinds,
      makeKind({kTiScatter3D, {"X", "Y", "Z", "Label", "Data set"}, {"X", "Y", "Z"}, {"Data set"}, nullptr}, {}));
  // tiCheckMapping leaves the X and Y flags aside for this kind because it has a validator, which
  // tests both itself.
  daiAddImportKind(
      kinds,
      makeKind({kTiObservation, {"Name", "X", "Y", "Z"}, {"X", "Y"}, {}, daiCheckObservationColumns}, observation));
  daiAddImportKind(
      kinds,
      makeKind({kTiTransientObservation, {"Point Name", "Point ID", "Date", "Time"}, {"Date", "Time"}, {}, nullptr},
               transientObservation));
  daiAddImportKind(
      kinds,
      makeKind({kTiWell,
                {"Name", "X", "Y", "Z", "Depth", "Screen Length", "Flow Rate", "Radius", "Screen Top", "Screen Bottom"},
                {},
                {},
                daiCheckWellColumns},
               {}));
  daiAddImportKind(
      kinds,
      makeKind(
          {kTiPumping, {"Well Name", date, time, "Flow Rate"}, {"Well Name", date, time, "Flow Rate"}, {}, nullptr},
          {}));
  daiAddImportKind(
      kinds,
      makeKind(
          {kTiBorehole, {"Name", "X", "Y", "Z", "Soil ID", "HGU ID", "Horizon ID"}, {}, {}, daiValidateBoreholeMapping},
          {}, false));
  daiAddImportKind(kinds, makeKind({kTiBoreholeSample,
                                    {"Name", "X", "Y", "Z", "Data set"},
                                    {"Name", "X", "Y", "Z", "Data set"},
                                    {"Data set"},
                                    nullptr},
                                   {}));
  daiAddImportKind(kinds, makeKind({kTiTransientPoint, {"Name", date, time, "X", "Y"}, {date, time}, {}, nullptr},
                                   sortedUnique(transientPoint)));
  // This kind has no "Name" type, so X and Y are required here, while the transient point kind
  // leaves them optional.
  daiAddImportKind(kinds, makeKind({kTiTransientNode, {date, time, "X", "Y"}, {date, time, "X", "Y"}, {}, nullptr},
                                   sortedUnique(transientNode)));
  daiAddImportKind(kinds, makeKind({kTiTransientArc, {"Name", date, time}, {"Name", date, time}, {}, nullptr},
                                   sortedUnique(transientArc)));
  daiAddImportKind(kinds, makeKind({kTiTransientPolygon, {"Name", date, time}, {"Name", date, time}, {}, nullptr},
                                   sortedUnique(transientPolygon)));
  return true;
}
