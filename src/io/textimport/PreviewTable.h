#pragma once
// What the wizard shows of a file: step 1's five lines aligned column by column, and the table of
// up to twenty rows that step 2 maps.
#include <cstdio>
#include <string>
#include <vector>

#include "io/textimport/TextImportOptions.h"

struct AlignedPreview {
  std::vector<std::string> lines;
  std::vector<int> columnStarts;  // character position of each aligned column
};
// Each column padded to its widest field plus one.
AlignedPreview tiAlignPreview(const std::vector<std::string>& lines, const ETextImportOptions& options);
// Up to count lines from line `first` (0-based); fewer at the end of the file. The position is kept.
std::vector<std::string> tiReadPreviewLines(std::FILE* file, int first, int count);
// Step 2's table: one vector of cells per column, from the start row's first twenty non-empty
// lines; empty fields show as one blank, qualifiers removed. The file position is kept.
std::vector<std::vector<std::string>> tiBuildPreviewTable(std::FILE* file, const ETextImportOptions& options);
