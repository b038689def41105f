/*
 * Runs the installed database wizard and hands its result file to the text table importer. The
 * wizard gets the importing function as a callback and calls it itself, while the file still
 * exists.
 */
#include "io/dbimport/DatabaseImport.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "io/textimport/TextImportDriver.h"

namespace {

DatabaseImportSheet& importSheet() {
  static DatabaseImportSheet sheet;
  return sheet;
}

// The kinds a query result can be imported as; any other kind imports nothing.
constexpr const char* kDatabaseKinds[] = {kTiScatter2D, kTiScatter3D, kTiObservation,         kTiWell,
                                          kTiPumping,   kTiBorehole,  kTiTransientObservation};

}  // namespace

void odSetDatabaseImportSheet(DatabaseImportSheet sheet) { importSheet() = std::move(sheet); }

void odImportResultFile(const std::string& resultFile, ETextImportMapping mapping) {
  // The mapping is a by-value copy, so the wizard's own mapping keeps its start row.
  mapping.m_parseOptions.m_startRow = 1;
  const bool known = std::any_of(std::begin(kDatabaseKinds), std::end(kDatabaseKinds),
                                 [&](const char* kind) { return mapping.m_kind == kind; });
  // Opened only to see that it can be read; the importer gets the name and not this handle.
  if (std::FILE* file = std::fopen(resultFile.c_str(), "r")) {
    std::fclose(file);
    if (known) daRunTextTableImporter(mapping.m_kind, resultFile, mapping);
  }
  FrameAllData(0, 0);
  setProjectModifiedFlags(1, 1);
}

bool odImportDatabaseFile() {
  std::vector<EImportDataType> kinds;
  daiGetImportDataTypes(kinds);
  // An empty std::function would throw when called.
  if (!importSheet()) return false;
  return importSheet()(kinds, odImportResultFile);
}
