/*
 * Stores the conceptual models of the map tree and the attribute sets of the coverages in "Map
 * Data", and restores both. Writing puts the models first, then places each attribute set in the
 * group of the coverage with the same GUID, so the coverage groups must already be there. Reading
 * inserts the models into the tree, renews clashing GUIDs and then joins the stored sets to the
 * coverages. Helpers report file errors by throwing, and the two public functions turn those into
 * their return values.
 */
#include "io/project/groups/ConceptModelGroups.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "io/project/groups/CoverageGroupReader.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/XYSeries.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQOptionalItems.h"
#include "zopa/ZQexception.h"

namespace {

constexpr char kModelsGroup[] = "KVX Conceptual Models";

std::vector<ETreeItem*> modelItems(const ETreeItem* root) {
  std::vector<ETreeItem*> items;
  if (root) ptFindItemsOfKind(root, TI_CONMOD, items);
  return items;
}

// The cast holds because the callers pass items from modelItems, which asks for the kind
// TI_CONMOD.
EConModKVX* modelOf(ETreeItem* item) { return static_cast<ETreeItemConMod*>(item)->GetModel(); }

// A model read while the project holds one of the same GUID gets a fresh one; the first in tree
// order keeps it.
void renewDuplicateGuids(const ETreeItem* root) {
  std::set<std::string> seen;
  for (ETreeItem* item : modelItems(root)) {
    EConModKVX* model = modelOf(item);
    if (!model) continue;
    // insert reports false in its second member when the GUID was seen earlier in the walk. With
    // models A, B and a second A, the third one gets a new GUID.
    if (!seen.insert(model->GetGuidText()).second) model->SetGuidText(utGuidToText(newGuid()));
    // This records a renewed GUID as well; for a model that kept its own, the insert changes
    // nothing.
    seen.insert(model->GetGuidText());
  }
}

void writeModels(hid_t mapData, int compression) {
  const H5Handle models = zqCreateOwnedGroup(mapData, kModelsGroup);
  const std::vector<ETreeItem*> items = modelItems(ptGetModuleRoot(MK_MAP));
  // The count covers tree items, including those without a model. With three items and no model in
  // the second, "Number" is 3 and the groups are ConMod1 and ConMod3.
  zqWriteOneInt(models.get(), "Number", static_cast<int>(items.size()), compression);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EConModKVX* model = modelOf(items[i]);
    if (!model) continue;
    const H5Handle group = zqCreateOwnedGroup(models.get(), ("ConMod" + std::to_string(i + 1)).c_str());
    if (!model->WriteHdf5(group.get(), compression)) throw ZQFileError();
  }
}

void writeAttributeSets(hid_t mapData, int compression) {
  for (const auto& [guidText, atts] : fcCoverageAttsRegistry()) {
    const coveragerec* coverage = atts.GetCoverage();
    std::string groupName;
    // Sets whose coverage is gone, or whose coverage has no group in this file, are passed over
    // without failing the save.
    if (!coverage || !feFindCoverageHdf5Group(mapData, coverage, groupName)) continue;
    const H5Handle group = zqOpenGroupIfPresent(mapData, groupName.c_str());
    if (!group.valid() || !atts.WriteHdf5(group.get(), compression)) throw ZQFileError();
  }
}

void readModels(hid_t models, ETreeItem* root) {
  int number = 0;
  zqReadOneIntIfPresent(models, "Number", number);
  for (const auto& [i, name] : zqListNumberedMembers(models, "ConMod", number)) {
    const H5Handle group = zqOpenGroupIfPresent(models, name.c_str());
    if (!group.valid()) continue;
    auto model = std::make_unique<EConModKVX>();
    if (!model->ReadHdf5(group.get())) continue;
    // The plain pointer is taken before ownership moves into the tree item, because the name is
    // still needed after the insertion.
    EConModKVX* read = model.get();
    auto item = std::make_unique<ETreeItemConMod>(std::move(model));
    if (ETreeItem* inserted = ptInsertItem(root, std::move(item), true, nullptr))
      ptRenameItem(inserted, read->GetName());
    // Running this after each insertion keeps the GUIDs distinct before the next model is read.
    renewDuplicateGuids(root);
  }
}

// A coverage read from this file already has the default set its making gave it: the stored set
// takes its place.
void readAttributeSets(hid_t mapData) {
  int number = 0;
  zqReadOneIntIfPresent(mapData, "Number", number);
  for (const auto& [i, name] : zqListNumberedMembers(mapData, "Coverage", number)) {
    const H5Handle group = zqOpenGroupIfPresent(mapData, name.c_str());
    if (!group.valid()) continue;
    ECovAtts atts("");
    if (!atts.ReadHdf5(group.get())) continue;
    // A set with a coverage is fitted to that coverage's present state before it replaces the
    // current one. Without a coverage it is kept under its stored GUID, and emplace leaves an
    // entry already there as it is.
    if (const coveragerec* coverage = atts.GetCoverage()) {
      atts.SyncWithCoverage(coverage);
      fcSetCoverageAtts(coverage, atts);
    } else {
      fcCoverageAttsRegistry().emplace(atts.GetCoverageGuid(), atts);
    }
  }
}

}  // namespace

bool fcWriteConceptModelsHdf5(hid_t file, int compression) {
  if (!ptModuleRootExists(MK_MAP)) return true;
  if (!ptGetModuleRoot(MK_MAP)) return false;
  try {
    // The group is normally there from the coverages; it is made here when the file has none, so
    // that models without coverages can be saved.
    H5Handle mapData = zqOpenGroupIfPresent(file, "Map Data");
    if (!mapData.valid()) mapData = zqCreateOwnedGroup(file, "Map Data");
    xyClearSeriesFlags(XY_WRITE_WITH_FILE);
    fcResetConceptModelIds();
    writeModels(mapData.get(), compression);
    writeAttributeSets(mapData.get(), compression);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool fcReadConceptModelsHdf5(hid_t file) {
  try {
    const H5Handle mapData = zqOpenGroupIfPresent(file, "Map Data");
    if (!mapData.valid()) return true;
    ETreeItem* root = ptGetModuleRoot(MK_MAP);
    // Ids of the models already there must not match the coverages' ids of this file.
    for (ETreeItem* item : modelItems(root))
      if (EConModKVX* model = modelOf(item)) model->m_id = -1;
    const H5Handle models = zqOpenGroupIfPresent(mapData.get(), kModelsGroup);
    // "Number" also guards the attribute sets: without it neither part is read. The writer stores
    // it even when there are 0 models, so sets saved without any model come back.
    if (models.valid() && zqHasDataset(models.get(), "Number")) {
      readModels(models.get(), ptGetMapRoot());
      readAttributeSets(mapData.get());
    }
  } catch (const ZQexception&) {
  }
  // A file error ends the reading early, but what was read before it stays in the project.
  return true;
}
