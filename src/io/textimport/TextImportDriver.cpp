#include "io/textimport/TextImportDriver.h"

#include <map>
#include <utility>

#include "base/Messages.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "io/textimport/BoreholeTableImport.h"
#include "io/textimport/TextImportRun.h"

namespace {

struct KindImport {
  TextTableImporter importer;
  int module;
};

std::map<std::string, KindImport>& importers() {
  static std::map<std::string, KindImport> table = {
      {kTiScatter2D, {nullptr, MODULE_2DSCAT}},
      {kTiScatter3D, {nullptr, MODULE_3DSCAT}},
      {kTiObservation, {nullptr, MODULE_MAP}},
      {kTiWell, {nullptr, MODULE_MAP}},
      {kTiTransientPoint, {nullptr, MODULE_MAP}},
      {kTiTransientNode, {nullptr, MODULE_MAP}},
      {kTiTransientArc, {nullptr, MODULE_MAP}},
      {kTiTransientPolygon, {nullptr, MODULE_MAP}},
      {kTiPumping, {nullptr, MODULE_MAP}},
      {kTiTransientObservation, {nullptr, MODULE_MAP}},
      // Boreholes import into the 2D Scatter Point module, where their contacts are first seen.
      {kTiBorehole, {bhImportBoreholeDataTable, MODULE_2DSCAT}},
      {kTiBoreholeSample, {bhImportSampleDataTable, MODULE_BOREHOLE}},
  };
  return table;
}

bool importMapped(const std::string& fileName, const ETextImportMapping& mapping) {
  const auto found = importers().find(mapping.m_kind);
  if (found == importers().end()) return false;
  if (!found->second.importer) {
    std::string name = mapping.m_kind;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    utMessage(MSG_WARNING, "Importing " + name + " is not available.");
    return false;
  }
  if (!found->second.importer(fileName, mapping)) return false;
  tnSetCurrentModule(found->second.module);
  return true;
}

}  // namespace

void daSetTextTableImporter(const std::string& kind, TextTableImporter importer) {
  importers()[kind].importer = std::move(importer);
}

bool daImportTextFile(const std::string& fileName) {
  ETextImportMapping mapping;
  std::vector<EImportDataType> kinds;
  daiGetImportDataTypes(kinds);
  ETextImportRun run(fileName, kinds, &mapping);
  const bool imported = run.Run() && importMapped(fileName, mapping);
  FrameAllData(0, 0);
  return imported;
}
