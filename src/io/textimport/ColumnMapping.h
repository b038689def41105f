#pragma once
// The rules of the column-mapping step: a fresh mapping for the preview, what a kind allows, the
// checks on Finish and the reading of the data-set names and times from the header row.
#include <string>
#include <vector>

#include "io/textimport/ImportMapping.h"

// One "<Not Mapped>" column per preview column, the first kind chosen, named after the file.
ETextImportMapping tiNewMapping(const std::vector<EImportDataType>& kinds, int columns, const std::string& name);
// Kinds whose rows take no no-data value.
bool tiKindTakesNoData(const std::string& kind);
// Whether the name box applies to the kind ("Borehole data" only while its new-folder check is on).
bool tiKindTakesObjectName(const std::string& kind, bool append);
// The repeat, validator and required checks of Finish; true when the mapping may finish, else the
// warning to show.
bool tiCheckMapping(const EImportDataType& kind, const ETextImportMapping& mapping, std::string& message);

struct HeaderCommitFailure {
  int column = -1;  // 0-based file column whose header could not be read
  std::string message;
};
// Reads the data-set names and times of the "Data set" (and sample, depth) columns from their
// header texts; false with the column and warning when a time cannot be read.
bool tiCommitHeaders(ETextImportMapping& mapping, const std::vector<std::string>& headers,
                     const std::string& nameBox, HeaderCommitFailure& failure);
