/*
 * Cuts sample lines into fields by the parse options, in one case padded into aligned text and in
 * the other gathered as cells by column. tiBuildPreviewTable gets its lines through
 * tiReadPreviewLines, while tiAlignPreview takes lines already read. Both fill in for lines with
 * fewer fields, so that the columns stay lined up.
 */
#include "io/textimport/PreviewTable.h"

#include <algorithm>

#include "io/textimport/TextFileScan.h"

AlignedPreview tiAlignPreview(const std::vector<std::string>& lines, const ETextImportOptions& options) {
  std::vector<std::vector<std::string>> split;
  std::size_t columns = 0;
  for (const std::string& line : lines) {
    split.push_back(tiSplitLine(line, kTiMaxColumns, options, false));
    columns = std::max(columns, split.back().size());
  }
  AlignedPreview preview;
  preview.lines.assign(lines.size(), std::string());
  for (std::size_t c = 0; c < columns; ++c) {
    std::size_t width = 0;
    for (const auto& fields : split)
      if (c < fields.size()) width = std::max(width, fields[c].size());
    // The lines are equally long at this point, so the first one gives the column's start. Cut at
    // commas, "a,bb" and "ccc,d" have widths 3 and 2 and starts 0 and 4.
    preview.columnStarts.push_back(preview.lines.empty() ? 0 : static_cast<int>(preview.lines[0].size()));
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const std::string field = c < split[l].size() ? split[l][c] : std::string();
      preview.lines[l] += field + std::string(width + 1 - field.size(), ' ');
    }
  }
  return preview;
}

std::vector<std::string> tiReadPreviewLines(std::FILE* file, int first, int count) {
  const long position = std::ftell(file);
  std::rewind(file);
  std::string line;
  for (int i = 0; i < first && tiReadLine(file, line); ++i) {}
  std::vector<std::string> lines;
  for (int i = 0; i < count && tiReadLine(file, line); ++i) lines.push_back(line);
  std::fseek(file, position, SEEK_SET);
  return lines;
}

std::vector<std::vector<std::string>> tiBuildPreviewTable(std::FILE* file, const ETextImportOptions& options) {
  std::vector<std::string> kept;
  for (const std::string& line : tiReadPreviewLines(file, std::max(0, options.m_startRow - 1), 20))
    if (!line.empty()) kept.push_back(line);
  const int columns = std::min(tiCountColumns(file, options), kTiMaxColumns);
  // Holds what is left of each line after the fields cut so far, which is why the columns must be
  // taken in ascending order.
  std::vector<std::string> rests = kept;
  std::vector<std::vector<std::string>> table;
  for (int c = 0; c < columns; ++c) {
    std::vector<std::string> cells;
    bool any = false;
    for (std::size_t l = 0; l < kept.size(); ++l) {
      std::string field;
      if (!tiGetNextField(kept[l], rests[l], field, c, options)) {
        // A line out of fields gets an empty cell, which keeps the row numbers equal in all
        // columns.
        cells.emplace_back();
        continue;
      }
      any = true;
      if (!options.m_fixedWidth) tiStripQualifier(field, options.m_qualifier);
      std::string unquoted = field;
      unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
      cells.push_back(unquoted.empty() ? " " : field);
    }
    if (!any) break;
    table.push_back(std::move(cells));
  }
  return table;
}
