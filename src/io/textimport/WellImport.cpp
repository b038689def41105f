/*
 * Creates one feature point per table row and fills in its well attributes. The coverage must have
 * wells turned on, and its point table is edited in place, so wells made before a failure remain.
 * For each row the location is checked first, then the point is created, writeWell fills its table
 * row and wellName picks a name. The names in use grow with each well, while the occupied
 * locations stay those found at the start.
 */
#include "io/textimport/WellImport.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "io/textimport/FeatureAttributeText.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ImportPointKeys.h"
#include "io/textimport/ImportRows.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A column whose type is neither in this list nor "Name" is ignored, whatever its text.
const char* const kNumberTypes[] = {"X", "Y", "Z", "Depth", "Screen Length", "Screen Top", "Screen Bottom",
                                    "Radius", "Flow Rate"};

bool isNumberType(const std::string& type) {
  return std::find(std::begin(kNumberTypes), std::end(kNumberTypes), type) != std::end(kNumberTypes);
}

// One mapped column of these types is enough to give every well of the file a screen.
bool isScreenType(const std::string& type) {
  return type == "Depth" || type == "Screen Length" || type == "Screen Top" || type == "Screen Bottom";
}

// One row: the name when a "Name" column is mapped, and the numbers by column type.
struct WellRow {
  // Empty means that no "Name" column is mapped, which differs from a mapped field with empty
  // text.
  std::optional<std::string> name;
  std::map<std::string, double> numbers;

  // The fallback covers a column that is not mapped; a mapped field that cannot be read has
  // already failed the row.
  double Get(const std::string& type, double fallback) const {
    const auto found = numbers.find(type);
    return found == numbers.end() ? fallback : found->second;
  }
  bool Has(const std::string& type) const { return numbers.count(type) != 0; }
};

// False when a field is missing or a number cannot be read.
bool readRow(const std::vector<std::string>& fields, int columns, const ETextImportMapping& mapping, WellRow& row) {
  for (int k = 0; k < columns; ++k) {
    if (k >= static_cast<int>(fields.size())) return false;
    if (k >= static_cast<int>(mapping.m_columns.size())) continue;
    const std::string& type = mapping.m_columns[static_cast<std::size_t>(k)].m_type;
    std::string field = fields[static_cast<std::size_t>(k)];
    if (type == "Name") {
      row.name = tiUnquoted(field);
    } else if (isNumberType(type)) {
      if (!ioReadDouble(field, row.numbers[type])) return false;
    }
  }
  return true;
}

// Finds the table row by id, so the point must have been created before the call.
void writeWell(EAttTable& table, int id, const WellRow& row, double z, bool screen) {
  const int r = table.FindRowById(id);
  table.SetStringValueByName(r, "Type", "well");
  table.SetDoubleValueByName(r, "Flow rate", row.Get("Flow Rate", 0.0));
  if (screen) {
    const double length = row.Get("Screen Length", 10.0);
    // An explicit top wins, then bottom plus length, then depth below z. With z 100, depth 30 and
    // no length, the screen runs from 70 down to 60; with only a bottom of 50, its top is 60. When
    // both ends are given, the length plays no part.
    const double top = row.Has("Screen Top")      ? row.Get("Screen Top", 0.0)
                       : row.Has("Screen Bottom") ? row.Get("Screen Bottom", 0.0) + length
                                                  : z - row.Get("Depth", 0.0);
    const double bottom = row.Has("Screen Bottom") ? row.Get("Screen Bottom", 0.0) : top - length;
    // Without any screen column these three attributes are not touched.
    table.SetIntValueByName(r, "Use screen", 1);
    table.SetDoubleValueByName(r, "Top scr.", top);
    table.SetDoubleValueByName(r, "Bot. scr.", bottom);
  }
  table.SetDoubleValueByName(r, "Radius", row.Get("Radius", 0.1));
}

// A mapped name already taken gets a counter; unnamed wells are named after their number.
std::string wellName(const WellRow& row, int number, const std::set<std::string>& names) {
  if (row.name) {
    if (!names.count(*row.name)) return *row.name;
    utMessage(MSG_WARNING, "A point with the name " + *row.name + " already exists. A new name will be assigned.");
    return tiSuffixedName(names, *row.name);
  }
  // The number counts all wells made so far, named ones included: an unnamed third well becomes
  // "Well 3 1", and a counter starting at 2 is used only if that name is taken.
  const std::string base = "Well " + std::to_string(number);
  const std::string first = base + " 1";
  return names.count(first) ? tiSuffixedName(names, base, 2) : first;
}

void redraw() {
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}

}  // namespace

bool daiImportWellData(const std::string& fileName, const ETextImportMapping& mapping) {
  coveragerec* coverage = feGetActiveCoverage();
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  // Checked before anything is read or changed, so a refused import leaves the coverage as it was.
  if (!atts || !atts->GetBcTypes().count("Wells")) {
    utMessage(MSG_ERROR, "To import wells, the active coverage must have the option for wells turned on.  Import "
                         "aborted.");
    return false;
  }
  EAttTable& table = *atts->GetTable(FK_POINT);
  // Collected once, before the first well is added.
  ImportPointKeys keys = tiCollectPointKeys(*coverage, table);
  const double defaultZ = coverage->GetDefaultElevation();

  ImportRows rows;
  if (!rows.Open(fileName, mapping.m_parseOptions)) {
    ouBeep();
    utMessage(MSG_ERROR, "The well data file could not be opened for reading.");
    return false;
  }
  rows.ShowProgress("Importing Well file (" + fileName + ")");
  EWaitCursor wait;
  wait.Begin();
  const std::vector<std::string> types = tiMappedTypes(mapping);
  // Decided from the mapping and not row by row, so all wells of one import are treated alike.
  const bool screen = std::any_of(types.begin(), types.end(), isScreenType);
  std::vector<std::string> fields;
  int made = 0;
  while (rows.Next(fields)) {
    WellRow row;
    if (!readRow(fields, rows.Columns(), mapping, row)) {
      rows.StopAtBadRow();
      // The wells of earlier rows are already in the coverage and must appear on the map.
      if (made) redraw();
      return false;
    }
    // A missing X or Y column counts as 0, a missing Z column as the coverage's default elevation.
    const Point3d at{row.Get("X", 0.0), row.Get("Y", 0.0), row.Get("Z", defaultZ)};
    // Only the points that stood before the import count as occupied.
    if (keys.locations.find(at)) {
      utMessage(MSG_WARNING,
                tiFormatLine("Duplicate point found on line %d.  ", rows.Count()) + "Point will be ignored.");
      continue;
    }
    fpointrec* point = nullptr;
    feNewFeaturePoint(coverage, &point, 'p', &at);
    if (!point || !point->info) {  // out of memory, already reported
      rows.Close();
      redraw();
      return false;
    }
    // Raised before naming, so the numbers start at 1; ignored duplicates do not use one up.
    ++made;
    writeWell(table, point->info->id, row, at.z, screen);
    const std::string name = wellName(row, made, keys.names);
    // Makes a name repeated further down the file count as taken, so the second well of that name
    // gets a counter.
    keys.names.insert(name);
    daSetAttStringById(table, point->info->id, ATT_NAME_COLUMN, name);
  }
  wait.End();
  rows.Close();
  redraw();
  return true;
}
