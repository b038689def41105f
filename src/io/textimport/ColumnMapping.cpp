/*
 * Makes, checks and completes the mapping of file columns to the attributes of a data kind.
 * tiNewMapping gives the starting mapping, tiCheckMapping decides whether a filled one may stand,
 * and tiCommitHeaders then writes names and times from the header texts into its columns. The
 * functions keep no state of their own, and kinds are told apart by comparing m_kind with the name
 * constants.
 */
#include "io/textimport/ColumnMapping.h"

#include <algorithm>
#include <cstdlib>

#include "io/textimport/RowDateTime.h"

ETextImportMapping tiNewMapping(const std::vector<EImportDataType>& kinds, int columns, const std::string& name) {
  ETextImportMapping mapping;
  // A negative count gives a mapping without columns instead of a huge size after the cast.
  mapping.m_columns.assign(static_cast<std::size_t>(std::max(0, columns)), EImportColumn());
  if (!kinds.empty()) {
    mapping.m_kind = kinds.front().m_name;
    mapping.m_append = kinds.front().m_appendDefault;
  }
  mapping.m_objectName = name;
  return mapping;
}

bool tiKindTakesNoData(const std::string& kind) {
  return kind != kTiWell && kind != kTiPumping && kind != kTiBorehole && kind != kTiTransientPolygon;
}

bool tiKindTakesObjectName(const std::string& kind, bool append) {
  return kind == kTiScatter2D || kind == kTiScatter3D || (kind == kTiBorehole && append);
}

bool tiCheckMapping(const EImportDataType& kind, const ETextImportMapping& mapping, std::string& message) {
  message.clear();
  const bool repeated = !NoAttributeMappedTwice(kind, mapping);
  if (repeated) message = "You have mapped some attributes twice.\n";
  // A validator replaces the required check, so a kind that has one must test its required types
  // itself. It returns true to refuse and appends its reason, which keeps the warning about
  // repeats in front.
  if (kind.m_validator) {
    if (kind.m_validator(mapping, message)) return false;
  } else if (!AllRequiredMapped(kind, mapping)) {
    message += "You have not mapped all the required attributes.";
    return false;
  }
  return !repeated;
}

namespace {

// A header "name|time": the time as a number, or as a date when it holds ":", "/" or ",". An empty
// time leaves the column's time as it is.
bool readHeaderTime(const std::string& text, EImportColumn& column) {
  if (text.empty()) return true;
  if (text.find_first_of(":/,") != std::string::npos) {
    const std::optional<double> date = tiParseUserDateTime(text);
    if (!date) return false;
    column.m_time = *date;
    column.m_timeIsDate = 1;
    return true;
  }
  // Only a text that doesn't start with a number fails here; whatever follows the number is
  // ignored.
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin) return false;
  column.m_time = value;
  column.m_timeIsDate = 0;
  return true;
}

}  // namespace

bool tiCommitHeaders(ETextImportMapping& mapping, const std::vector<std::string>& headers,
                     const std::string& nameBox, HeaderCommitFailure& failure) {
  const bool scatter = mapping.m_kind == kTiScatter2D || mapping.m_kind == kTiScatter3D;
  for (std::size_t c = 0; c < mapping.m_columns.size(); ++c) {
    EImportColumn& column = mapping.m_columns[c];
    const std::string header = c < headers.size() ? headers[c] : std::string();
    if (scatter && column.m_type == "Data set") {
      // "dataset1|220.2" gives the name "dataset1" and the time 220.2. Without a bar the whole
      // header is the name, and "|220.2" has an empty name, which nameBox then fills.
      const std::size_t bar = header.find('|');
      column.m_dataSetName = header.substr(0, bar);
      if (bar != std::string::npos && !readHeaderTime(header.substr(bar + 1), column)) {
        failure.column = static_cast<int>(c);
        failure.message = "Enter the name and time in header row of column " + std::to_string(c + 1) +
                          " using the correct format (\"name|time\").  For example, " +
                          "\"dataset1|220.2\" or \"dataset1|1/1/1900 12:00:00 AM\".";
        return false;
      }
      if (column.m_dataSetName.empty()) column.m_dataSetName = nameBox;
    } else if ((mapping.m_kind == kTiBoreholeSample && column.m_type == "Data set") ||
               (mapping.m_kind == kTiWell && column.m_type == "Depth")) {
      column.m_dataSetName = header.empty() ? column.m_type : header;
    }
  }
  return true;
}
