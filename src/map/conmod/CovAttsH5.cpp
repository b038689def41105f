// A coverage's attribute set in the project file: the group "KVX Atts" below the coverage's group,
// holding the four tables, the set's fields and the id of the model that owns the coverage.
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQOptionalItems.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {

struct TableGroup {
  int kind;
  const char* name;
};
constexpr TableGroup TABLE_GROUPS[] = {
    {FK_POINT, "Point Atts"}, {FK_ARC, "Arc Atts"}, {FK_ARCGROUP, "Arc Group Atts"}, {FK_POLYGON, "Polygon Atts"}};

void writeList(hid_t group, const char* name, const std::set<std::string>& set) {
  const std::vector<std::string> list(set.begin(), set.end());
  // An empty set is an empty list; the list writer writes nothing for it.
  zqWriteStringListChecked(group, name, list);
}

void readList(hid_t group, const char* name, std::set<std::string>& set) {
  if (!zqHasDataset(group, name)) return;
  std::vector<std::string> list;
  zqReadStringList(group, name, &list);
  set.insert(list.begin(), list.end());
}

template <typename T>
void covAttsH5ReadInt(hid_t group, const char* name, T& value) {
  int stored = 0;
  if (zqReadOneIntIfPresent(group, name, stored)) value = static_cast<T>(stored);
}

}  // namespace

bool ECovAtts::WriteHdf5(hid_t coverageGroup, int compression) const {
  try {
    const H5Handle atts = zqCreateOwnedGroup(coverageGroup, "KVX Atts");
    const hid_t g = atts.get();
    for (const TableGroup& table : TABLE_GROUPS) {
      const H5Handle tableGroup = zqCreateOwnedGroup(g, table.name);
      if (!GetTable(table.kind)->WriteHdf5(tableGroup.get(), compression)) return false;
    }
    if (const EConModKVX* model = GetConMod()) zqWriteOneInt(g, "ConMod", model->m_id, compression);
    zqWriteOneInt(g, "From Layer", m_fromLayer, compression);
    zqWriteOneInt(g, "To Layer", m_toLayer, compression);
    zqWriteOneInt(g, "Include Coverage", m_includeCoverage, compression);
    zqWriteOneInt(g, "Obs. Option", m_obsOption, compression);
    zqWriteOneInt(g, "Define Boundary", m_defineBoundary, compression);
    zqWriteOneInt(g, "Horizon ID", m_horizonId, compression);
    zqWriteString(g, "Coverage Type", m_coverageType);
    zqWriteString(g, "ConMod GUID", m_conModGuid == CONMOD_NONE ? std::string() : m_conModGuid);
    zqWriteOneInt(g, "Use for MODFLOW", m_useForModflow, compression);
    zqWriteOneInt(g, "Use for MT3D", m_useForMt3d, compression);
    writeList(g, "Sources-Sinks-BCs", m_bcTypes);
    writeList(g, "Areal Properties", m_arealTypes);
    writeList(g, "Obs. Data", m_obsTypes);
    const coveragerec* coverage = GetCoverage();
    if (coverage && coverage == feGetActiveCoverage()) zqWriteOneInt(g, "Active", 1, compression);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool ECovAtts::ReadHdf5(hid_t coverageGroup) {
  try {
    const H5Handle atts = zqOpenGroupIfPresent(coverageGroup, "KVX Atts");
    if (!atts.valid() || !zqHasDataset(coverageGroup, "GUID")) return false;
    Guid guid{};
    zqReadGuid(coverageGroup, &guid);
    m_coverageGuid = utGuidToText(guid);
    const hid_t g = atts.get();
    int modelId = -1;
    if (zqReadOneIntIfPresent(g, "ConMod", modelId)) {
      coveragerec* coverage = GetCoverage();
      ETreeItemConMod* item = fcFindConModItem(modelId);
      if (item && coverage && coverage->treeItem) ptMoveItem(coverage->treeItem, item, nullptr);
    }
    zqReadOneIntIfPresent(g, "From Layer", m_fromLayer);
    zqReadOneIntIfPresent(g, "To Layer", m_toLayer);
    zqReadOneIntIfPresent(g, "Obs. Option", m_obsOption);
    zqReadOneIntIfPresent(g, "Horizon ID", m_horizonId);
    covAttsH5ReadInt(g, "Include Coverage", m_includeCoverage);
    covAttsH5ReadInt(g, "Define Boundary", m_defineBoundary);
    covAttsH5ReadInt(g, "Use for MODFLOW", m_useForModflow);
    covAttsH5ReadInt(g, "Use for MT3D", m_useForMt3d);
    zqReadStringIfPresent(g, "Coverage Type", m_coverageType);
    // Stored empty for "NONE", and read back empty; only a file without it reads as "NONE".
    m_conModGuid = zqHasDataset(g, "ConMod GUID") ? std::string() : CONMOD_NONE;
    zqReadStringIfPresent(g, "ConMod GUID", m_conModGuid);
    readList(g, "Sources-Sinks-BCs", m_bcTypes);
    readList(g, "Areal Properties", m_arealTypes);
    readList(g, "Obs. Data", m_obsTypes);
    int active = 0;
    if (zqReadOneIntIfPresent(g, "Active", active) && active)
      if (coveragerec* coverage = GetCoverage()) feSetActiveCoverage(coverage, true);
    for (const TableGroup& table : TABLE_GROUPS)
      if (const H5Handle tableGroup = zqOpenGroupIfPresent(g, table.name); tableGroup.valid())
        GetTable(table.kind)->ReadHdf5(tableGroup.get());
    RebuildTables();
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}
