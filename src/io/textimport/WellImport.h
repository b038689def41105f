#pragma once
// The importer of "Well data": each row of the mapped table becomes a well, a free point of the
// active coverage with the well attributes (type, flow rate, screen, radius, a unique name).
#include <string>

struct ETextImportMapping;

// True when the rows were read to the end; false when the import did not start or stopped at a bad
// row (the wells of earlier rows stay). Reads the column types and the parse options of the mapping.
bool daiImportWellData(const std::string& fileName, const ETextImportMapping& mapping);
// The name the text import driver and the database import call it by.
inline bool daImportWellData(const std::string& fileName, const ETextImportMapping& mapping) {
  return daiImportWellData(fileName, mapping);
}
