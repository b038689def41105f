/*
 * Turns the wizard's mapping into the inputs of two borehole imports. For borehole data the rows
 * are read here and passed on as a table. For sample data only settings are built, and the import
 * is given the file name to work from.
 */
#include "io/textimport/BoreholeTableImport.h"

#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeTable.h"
#include "geom/borehole/SampleImport.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/TextFileScan.h"

bool bhImportBoreholeDataTable(const std::string& fileName, const ETextImportMapping& mapping) {
  // The handle closes the file on each return path; a null pointer is not passed to fclose.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Unable to read the file.");
    return false;
  }
  TextImportRows table;
  if (!tiReadDataRows(file.get(), mapping.m_parseOptions, static_cast<int>(mapping.m_columns.size()), table))
    return false;
  // Success is judged by the growth of the borehole list, so an import that adds none returns
  // false.
  const int before = bhCountBoreholes(bhGetBoreholeList());
  bhImportBoreholeDataTable({table.rows, table.firstLineNumber}, tiMappedTypes(mapping),
                            {mapping.m_append != 0, mapping.m_objectName});
  return bhCountBoreholes(bhGetBoreholeList()) > before;
}

namespace {

// Several flags may be set at once: space and comma give " ,". Of the user's own delimiter only
// the first character counts.
std::string delimiterText(const ETextImportOptions& options) {
  std::string text;
  if (options.m_delimiters & TI_SPACE) text += ' ';
  if (options.m_delimiters & TI_TAB) text += '\t';
  if (options.m_delimiters & TI_SEMICOLON) text += ';';
  if (options.m_delimiters & TI_COMMA) text += ',';
  if ((options.m_delimiters & TI_OTHER) && !options.m_otherDelimiter.empty()) text += options.m_otherDelimiter[0];
  return text;
}

}  // namespace

bool bhImportSampleDataTable(const std::string& fileName, const ETextImportMapping& mapping) {
  const ETextImportOptions& options = mapping.m_parseOptions;
  int skip = 0;
  if (tiGetDataLines(options, skip) <= 0) {
    utMessage(MSG_WARNING, "There are no data lines after the start row.");
    return false;
  }
  SampleImportSettings settings;
  // Types and headings are filled in step, so one index means the same column in both.
  for (const EImportColumn& column : mapping.m_columns) {
    settings.mappingTypes.push_back(column.m_type);
    settings.headings.push_back(column.m_dataSetName);
  }
  settings.firstLine = std::max(1, options.m_startRow);
  settings.lastLine = options.m_lineCount;
  settings.headingRow = options.m_headingRow != 0;
  settings.delimiters = delimiterText(options);
  if (options.m_fixedWidth) {
    // Each break starts a column and ends the one before it: breaks 5 and 12 give (0, 4), (5, 11)
    // and a last column from 12 to the longest line length. This needs ascending breaks; with
    // none, one column spans the line.
    int begin = 0;
    for (int at : options.m_breaks) {
      settings.fixedColumns.emplace_back(begin, at - 1);
      begin = at;
    }
    settings.fixedColumns.emplace_back(begin, static_cast<int>(kTiMaxLineLength));
  }
  return bhImportSampleData(fileName, settings);
}
