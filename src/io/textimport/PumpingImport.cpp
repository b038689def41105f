/*
 * Checks that the file opens, renames two column types in the caller's own mapping and leaves the
 * reading of rows to the transient polygon importer.
 */
#include "io/textimport/PumpingImport.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/TextFileScan.h"
#include "io/textimport/TextImportDriver.h"
#include "platform/MessageBoxes.h"

bool daImportPumpingData(const std::string& fileName, ETextImportMapping& mapping) {
  {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!file) {
      ouBeep();
      utMessage(MSG_ERROR, "The file could not be opened for reading.");
      return false;
    }
    // The count is capped at the mapping's size to keep the index below in range. The file closes
    // at the end of this block, before the importer gets its name.
    const int columns = std::min(tiCountColumns(file.get(), mapping.m_parseOptions),
                                 static_cast<int>(mapping.m_columns.size()));
    for (int k = 0; k < columns; ++k) {
      std::string& type = mapping.m_columns[static_cast<std::size_t>(k)].m_type;
      if (type == "Flow Rate") type = "Flow rate TS";
      else if (type == "Well Name") type = "Name";
    }
  }
  return daRunTextTableImporter(kTiTransientPolygon, fileName, mapping);
}
