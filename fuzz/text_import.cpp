// The text import's splitting of a file: line and column counts, the preview table, the data rows
// and the header row's names and times, under delimited and fixed-width options taken from the input.
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "io/textimport/ColumnMapping.h"
#include "io/textimport/PreviewTable.h"
#include "io/textimport/TextFileScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string path = fuzzInputFile(data + 2, size - 2);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  ETextImportOptions options;
  options.m_delimiters = data[0] & 0x1f;
  options.m_mergeDelimiters = data[0] >> 5 & 1;
  options.m_skipLeading = data[0] >> 6 & 1;
  options.m_headingRow = data[0] >> 7;
  options.m_qualifier = data[1] % 3;
  options.m_fixedWidth = data[1] >> 2 & 1;
  options.m_otherDelimiter = std::string(1, static_cast<char>(data[1]));
  options.m_startRow = 1 + (data[1] >> 3);
  options.m_lineCount = tiCountLines(file);
  std::string first;
  tiReadLine(file, first);
  options.m_breaks = tiDetectBreaks(first);
  std::rewind(file);
  const std::vector<std::vector<std::string>> table = tiBuildPreviewTable(file, options);
  tiAlignPreview(tiReadPreviewLines(file, 0, 5), options);
  TextImportRows rows;
  const int columns = tiCountColumns(file, options);
  if (columns > 0 && columns <= kTiMaxColumns && tiReadDataRows(file, options, columns, rows)) {
    ETextImportMapping mapping;
    mapping.m_kind = kTiScatter2D;
    mapping.m_columns.assign(static_cast<std::size_t>(columns), EImportColumn{"Data set"});
    HeaderCommitFailure failure;
    tiCommitHeaders(mapping, rows.rows.empty() ? rows.headings : rows.rows.front(), "name", failure);
  }
  std::fclose(file);
  return 0;
}
