/*
 * Guesses the type of each import column from its header text. The kind of import selects a list
 * of rules, which run in order, and each gives its type to at most one column that is still
 * unmapped. Earlier rules therefore have first choice, and the order of rules and of their
 * keywords is part of the result. Observation kinds also consult the active coverage, and for some
 * kinds the columns left over become data sets.
 */
#include "io/textimport/ColumnHeaderGuess.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/Messages.h"
#include "base/io/TokenScan.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"

namespace {

// One type and the lower-case keywords that suggest it, best first; upper-case letters in a
// keyword would never match the lowered headers.
struct Rule {
  std::vector<std::string> keywords;
  std::string type;
  bool exact;
};

// word() asks for a whole word of the header, which suits short names such as "x"; text() is also
// content with the keyword anywhere inside it.
Rule word(std::vector<std::string> keywords, std::string type) { return {std::move(keywords), std::move(type), true}; }
Rule text(std::vector<std::string> keywords, std::string type) { return {std::move(keywords), std::move(type), false}; }

// Headers holding "obs." are held back from the later rules of transient points, then left
// "<Not Mapped>": the kind offers no type for them.
constexpr const char* kHeldBack = "Obs.";

// Rules are listed so that the narrower ones claim their columns first. For boreholes "hgu" and
// "horizon" come before the name rule, whose keyword "id" would otherwise take a header such as
// "HGU ID". Moving a rule changes which column it gets.
const std::map<std::string, std::vector<Rule>>& recognisers() {
  const std::string date = "Date (MM/DD/YYYY)", time = "Time (HH:MM:SS)";
  static const std::map<std::string, std::vector<Rule>> table = {
      {kTiScatter2D, {word({"x"}, "X"), word({"y"}, "Y"), text({"label", "name"}, "Label")}},
      {kTiScatter3D, {word({"x"}, "X"), word({"y"}, "Y"), word({"z"}, "Z"), text({"label", "name"}, "Label")}},
      {kTiObservation, {text({"name", "id"}, "Name"), word({"x"}, "X"), word({"y"}, "Y"), word({"z"}, "Z")}},
      {kTiTransientObservation,
       {text({"id", "point id", "point"}, "Point ID"), text({"name", "point name", "point"}, "Point Name"),
        word({"date"}, "Date"), word({"time"}, "Time"), text({"head", "trans"}, "Obs. Head")}},
      {kTiWell,
       {text({"name", "well"}, "Name"), word({"x"}, "X"), word({"y"}, "Y"), word({"z"}, "Z"), word({"depth"}, "Depth"),
        text({"q", "flow", "rate"}, "Flow Rate"), text({"len"}, "Screen Length"), text({"top"}, "Screen Top"),
        text({"bot"}, "Screen Bottom"), text({"rad"}, "Radius")}},
      {kTiPumping,
       {text({"well name", "well", "name"}, "Well Name"), word({"date"}, date), word({"time"}, time),
        text({"flow rate", "flow", "rate", "q"}, "Flow Rate")}},
      {kTiBorehole,
       {word({"x"}, "X"), word({"z"}, "Z"), text({"material", "mat", "soil"}, "Soil ID"),
        text({"hydrogeologic", "hgu"}, "HGU ID"), text({"horizon", "hor"}, "Horizon ID"),
        text({"name", "hole", "id"}, "Name"), word({"y"}, "Y")}},
      {kTiBoreholeSample,
       {text({"borehole", "name"}, "Name"), word({"x", "easting"}, "X"), word({"y", "northing"}, "Y"),
        word({"z", "elevation"}, "Z"), text({"elev"}, "Z"), text({"data"}, "Data set")}},
      {kTiTransientNode,
       {word({"date"}, date), word({"time"}, time), word({"x"}, "X"), word({"y"}, "Y"),
        text({"head", "head stage"}, "Head-Stage TS"), text({"bot elev", "bottom"}, "Bot. elev. TS")}},
      {kTiTransientPoint,
       {text({"name"}, "Name"), word({"date"}, date), word({"time"}, time), word({"x"}, "X"), word({"y"}, "Y"),
        text({"head", "head stage"}, "Head-Stage TS"), text({"q", "flow", "flow rate"}, "Flow rate TS"),
        text({"cond.", "conductance"}, "Cond. TS"), text({"obs.", "obs. head"}, kHeldBack),
        text({"bot elev", "bot. elev."}, "Bot. elev. TS")}},
      {kTiTransientArc,
       {text({"name"}, "Name"), word({"date"}, date), word({"time"}, time), text({"flow rate", "flow"}, "Flow rate TS"),
        text({"cond.", "conductance"}, "Cond. TS"), text({"inc. flow"}, "Inc. flow TS")}},
      {kTiTransientPolygon,
       {text({"name"}, "Name"), word({"date"}, date), word({"time"}, time),
        text({"evap", "evaporation"}, "Evaporation TS"), text({"recharge", "rech"}, "Recharge TS"),
        text({"precip", "precipitation"}, "Precipitation TS"), text({"runoff"}, "Runoff TS"),
        text({"withdrawal"}, "Withdrawal TS")}},
  };
  return table;
}

// "Layer" is offered only while the coverage keeps layers; the measurement rules run after it in
// either case, so a "Head" column is mapped even before the coverage defines the measurement.
const std::vector<Rule>& observationLayerRules() {
  static const std::vector<Rule> rules = {text({"layer", "lay"}, "Layer")};
  return rules;
}

// "head" runs first and takes the leftmost free column that holds it. With "Head" and then "Head
// conf", the first becomes "Obs. Head" and the second is left for "conf".
const std::vector<Rule>& observationMeasurementRules() {
  static const std::vector<Rule> rules = {text({"head"}, "Obs. Head"), text({"interval", "int"}, "Obs. Head interval"),
                                          text({"confindence", "conf"}, "Obs. Head conf(%)"),
                                          text({"standard", "deviation", "stdev", "std. dev"}, "Obs. Head std. dev")};
  return rules;
}

// A whole word fits under both modes. With exact set, "x" fits a header whose words are "x" and
// "coord" but not "max"; without it, "len" fits "length". A header without words fits nothing.
bool fits(const GuessHeader& header, const std::string& keyword, bool exact) {
  if (header.words.empty()) return false;
  if (std::find(header.words.begin(), header.words.end(), keyword) != header.words.end()) return true;
  return !exact && header.lower.find(keyword) != std::string::npos;
}

void runRules(int n, const std::vector<GuessHeader>& headers, ETextImportMapping& mapping,
              const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) daiMatchColumnHeader(n, headers, mapping, rule.keywords, rule.type, rule.exact);
}

// Goes over all columns of the mapping, including those beyond the n that the rules look at.
void mapTheRest(ETextImportMapping& mapping, const std::string& from, const std::string& to) {
  for (EImportColumn& column : mapping.m_columns)
    if (column.m_type == from) column.m_type = to;
}

}  // namespace

std::vector<GuessHeader> daiPrepareHeaders(const std::vector<std::string>& headers) {
  std::vector<GuessHeader> prepared(headers.size());
  for (std::size_t c = 0; c < headers.size(); ++c) {
    GuessHeader& header = prepared[c];
    header.lower = headers[c];
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // accented letters can have as plain char.
    for (char& ch : header.lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Each search resumes at token.next. Quotes get no special meaning, so a quoted phrase is
    // split like other text.
    for (TokenSpan token = findToken(header.lower, 0, ioTokenDelimiters(), Quotes::Ignore);
         token.kind != TokenKind::None;
         token = findToken(header.lower, token.next, ioTokenDelimiters(), Quotes::Ignore))
      header.words.push_back(header.lower.substr(token.begin, token.end - token.begin));
  }
  return prepared;
}

// The keyword loop is the outer one, so a better keyword beats a column further left: for "label",
// "name" and the headers "Name", "Label", the second column is chosen. The first hit ends the
// call.
void daiMatchColumnHeader(int n, const std::vector<GuessHeader>& headers, ETextImportMapping& mapping,
                          const std::vector<std::string>& keywords, const std::string& type, bool exact) {
  // A negative n is raised to 0 before the cast, which would otherwise make it huge. The minimum
  // keeps the index inside both lists when their lengths differ.
  const std::size_t columns =
      std::min({static_cast<std::size_t>(std::max(0, n)), headers.size(), mapping.m_columns.size()});
  for (const std::string& keyword : keywords) {
    for (std::size_t c = 0; c < columns; ++c) {
      EImportColumn& column = mapping.m_columns[c];
      // Skipping columns that already have a type keeps a later rule from overwriting an earlier
      // one.
      if (column.m_type != kTiNotMapped || !fits(headers[c], keyword, exact)) continue;
      column.m_type = type;
      return;
    }
  }
}

// The headers are taken by value because their quotation marks are removed here.
void daiGuessColumnMapping(int n, std::vector<std::string> headers, ETextImportMapping& mapping) {
  for (std::string& header : headers) header.erase(std::remove(header.begin(), header.end(), '"'), header.end());
  // Clears earlier choices too, as the rules only fill unmapped columns. A kind without rules
  // returns just after this with nothing mapped.
  for (EImportColumn& column : mapping.m_columns) column.m_type = kTiNotMapped;
  const std::string& kind = mapping.m_kind;
  const auto found = recognisers().find(kind);
  if (found == recognisers().end()) return;
  // The attributes may be null, so each use below tests them first.
  const ECovAtts* atts = fcGetCoverageAtts(feGetActiveCoverage());
  // This only warns; the rules still run and can assign measurement types.
  if ((kind == kTiObservation || kind == kTiTransientObservation) && (!atts || atts->GetNumObservationTypes() == 0))
    utMessage(MSG_WARNING,
              "No observation measurements can be mapped because active coverage does not have "
              "observation attributes defined.");
  const std::vector<GuessHeader> prepared = daiPrepareHeaders(headers);
  runRules(n, prepared, mapping, found->second);
  if (kind == kTiObservation) {
    if (atts && atts->m_obsOption == 1) runRules(n, prepared, mapping, observationLayerRules());
    runRules(n, prepared, mapping, observationMeasurementRules());
  }
  // Must follow all the rules, since it uses up the unmapped columns: for 2D scatter points "x",
  // "y", "conc" become "X", "Y" and "Data set".
  if (kind == kTiScatter2D || kind == kTiScatter3D || kind == kTiBoreholeSample)
    mapTheRest(mapping, kTiNotMapped, "Data set");
  // The held-back mark is only a placeholder among the types and must not reach the caller.
  if (kind == kTiTransientPoint) mapTheRest(mapping, kHeldBack, kTiNotMapped);
}
