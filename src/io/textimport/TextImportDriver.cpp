/*
 * Takes a text file through the wizard and hands the resulting mapping to the importer registered
 * for its data kind. One table, keyed by the exact kind name, holds each importer and the module
 * to show afterwards; daSetTextTableImporter changes it and daRunTextTableImporter looks it up.
 * The module switch and the modified flag follow only a successful import through the wizard, so
 * an importer that calls daRunTextTableImporter for another kind triggers neither.
 */
#include "io/textimport/TextImportDriver.h"

#include <map>
#include <utility>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "io/textimport/BoreholeTableImport.h"
#include "io/textimport/ObservationImport.h"
#include "io/textimport/PumpingImport.h"
#include "io/textimport/ScatterPointImport.h"
#include "io/textimport/TextImportRun.h"
#include "io/textimport/TransientFeatureImport.h"
#include "io/textimport/TransientNodeImport.h"
#include "io/textimport/TransientObservationImport.h"
#include "io/textimport/WellImport.h"

namespace {

// An empty importer marks a kind that is known but not available; module is made current after a
// successful import.
struct KindImport {
  TextTableImporter importer;
  int module;
};

// Built on the first call, so an importer may be installed at any time, even during static
// initialisation. The reference is to the one shared table, and changes through it last.
std::map<std::string, KindImport>& importers() {
  static std::map<std::string, KindImport> table = {
      {kTiScatter2D,
       {[](const std::string& file, const ETextImportMapping& m) { return daImportScatterPointFile(file, m, false); },
        MODULE_2DSCAT}},
      {kTiScatter3D,
       {[](const std::string& file, const ETextImportMapping& m) { return daImportScatterPointFile(file, m, true); },
        MODULE_3DSCAT}},
      {kTiObservation, {daImportObservationData, MODULE_MAP}},
      {kTiWell, {daImportWellData, MODULE_MAP}},
      {kTiTransientPoint, {daImportTransientPointData, MODULE_MAP}},
      {kTiTransientNode, {daImportTransientNodeData, MODULE_MAP}},
      {kTiTransientArc, {daImportTransientArcData, MODULE_MAP}},
      {kTiTransientPolygon, {daImportTransientPolygonData, MODULE_MAP}},
      {kTiPumping,
       {[](const std::string& file, const ETextImportMapping& m) {
          // The pumping importer works on a copy, so nothing it changes reaches the caller's
          // mapping.
          ETextImportMapping renamed = m;
          return daImportPumpingData(file, renamed);
        },
        MODULE_MAP}},
      {kTiTransientObservation, {daImportTransientObservationData, MODULE_MAP}},
      // Boreholes import into the 2D Scatter Point module, where their contacts are first seen.
      {kTiBorehole, {bhImportBoreholeDataTable, MODULE_2DSCAT}},
      {kTiBoreholeSample, {bhImportSampleDataTable, MODULE_BOREHOLE}},
  };
  return table;
}

// A true result means the kind was found in the table, which is why at() below can count on its
// entry.
bool importMapped(const std::string& fileName, const ETextImportMapping& mapping) {
  if (!daRunTextTableImporter(mapping.m_kind, fileName, mapping)) return false;
  tnSetCurrentModule(importers().at(mapping.m_kind).module);
  // The imported objects live in the project only: pasted text has no file to read them again from.
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

}  // namespace

bool daRunTextTableImporter(const std::string& kind, const std::string& fileName, const ETextImportMapping& mapping) {
  const auto found = importers().find(kind);
  if (found == importers().end()) return false;
  // Calling an empty std::function would throw, so this test has to come before the call.
  if (!found->second.importer) {
    // Kind names may end in blanks that belong to the key; they are dropped for the message only.
    std::string name = kind;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    utMessage(MSG_WARNING, "Importing " + name + " is not available.");
    return false;
  }
  return found->second.importer(fileName, mapping);
}

void daSetTextTableImporter(const std::string& kind, TextTableImporter importer) {
  // A kind already in the table keeps its module; a new name gets an entry with module 0.
  importers()[kind].importer = std::move(importer);
}

bool daImportTextFile(const std::string& fileName) {
  ETextImportMapping mapping;
  std::vector<EImportDataType> kinds;
  daiGetImportDataTypes(kinds);
  ETextImportRun run(fileName, kinds, &mapping);
  // The mapping is filled only when the wizard finishes, so a cancelled run must not reach
  // importMapped.
  const bool imported = run.Run() && importMapped(fileName, mapping);
  FrameAllData(0, 0);
  return imported;
}
