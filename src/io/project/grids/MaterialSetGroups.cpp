/*
 * Stores the 3D grid's material sets as scalar datasets and restores them from that form or from
 * the older integer matrices. In the current form one running index counts the sets, first the
 * folder's own and then those of each simulation, and "Active" refers to it. Writer and reader
 * therefore have to visit the sets in the same order, which is why names are made unique and
 * sorted before anything is written. The reader empties the material-set folder first, but only
 * once it knows that the group holds sets.
 */
#include "io/project/grids/MaterialSetGroups.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/text/UniqueName.h"
#include "data/DataSet.h"
#include "data/DataSetImport.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectWriter.h"
#include "io/project/grids/ModflowGridGroup.h"
#include "io/project/groups/DatasetGroups.h"
#include "zopa/CheckedDeflate.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {

constexpr char kMaterialSetGroupsActive[] = "Active";

// The group names in a container are one namespace, while the explorer lets a set and a
// simulation folder share a name: each gets its name made unique against what the container holds
// already, and is written in the order of those names (the order in which the file lists them).
template <class Item>
std::vector<std::pair<std::string, Item*>> inFileOrder(const std::vector<Item*>& items, std::set<std::string>& taken) {
  // Names are settled in tree order, before sorting: of two items with the same name the first
  // keeps it and the later one is changed. The caller's set grows with them, so a second call with
  // it avoids these names as well.
  std::vector<std::pair<std::string, Item*>> named;
  for (Item* item : items) {
    std::string name = item->GetName();
    utMakeUniqueName(taken, name);
    taken.insert(name);
    named.emplace_back(std::move(name), item);
  }
  // The comparison is by character code, so "B" comes before "a". The position after sorting
  // decides the running index.
  std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return named;
}

// The sets of a folder, those in the folders the user made below it included: the file keeps no such
// folders, so their sets are stored (and come back) with the folder's own.
void addSetsOf(const ETreeItem* folder, std::vector<ETreeItemMatSet*>& sets) {
  // A set without a dataset is passed over and takes no running index. The order found here
  // matters only for which of several equal names is changed, since inFileOrder sorts afterwards.
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c))
    if (auto* set = dynamic_cast<ETreeItemMatSet*>(c); set && set->GetDataSet())
      sets.push_back(set);
    else if (c->GetKind() == TI_FOLDER)
      addSetsOf(c, sets);
}

std::vector<ETreeItemMatSet*> setsOf(const ETreeItem* folder) {
  std::vector<ETreeItemMatSet*> sets;
  addSetsOf(folder, sets);
  return sets;
}

std::set<std::string> memberNames(hid_t group) {
  std::vector<std::string> names;
  zqListMemberNames(group, &names);
  return {names.begin(), names.end()};
}

// An index of -1 matches no set. An empty folder name stands for the sets lying directly in the
// material-set folder.
struct ActiveSet {
  int index = -1;
  std::string folder;
};

ActiveSet parseActive(const std::string& text) {
  ActiveSet active;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, active.index);
  // The number has to stand at the very start of the text; otherwise the result names no active
  // set.
  if (error != std::errc()) return {};
  std::string folder(rest, end);
  // "2   Sim A" leaves the folder "Sim A". For "0   " no other character is found, so the erase
  // runs to the end and the folder becomes empty.
  folder.erase(0, folder.find_first_not_of(' '));
  active.folder = folder;
  return active;
}

ActiveSet readActive(hid_t grid) {
  std::string text;
  if (!daiHasItem(grid, kMaterialSetGroupsActive) || zqReadString(grid, kMaterialSetGroupsActive, &text) < 0) return {};
  return parseActive(text);
}

// True when the group holds sets in either form.
// The sets' dataset groups in the container; the simulation's zone budget ids, which sit beside
// them in the grid group, are not a set.
std::vector<std::string> setGroups(hid_t container) {
  std::vector<std::string> groups;
  zqListScalarDatasetGroups(container, &groups, false);
  // Left in the list, the ids would also take a running index and shift every set listed after
  // them.
  groups.erase(std::remove(groups.begin(), groups.end(), kZoneBudgetIdsGroup), groups.end());
  return groups;
}

// Asked before the folder is emptied, so that a group without sets leaves the project's present
// sets alone.
bool holdsSets(hid_t grid) {
  if (daiHasItem(grid, "Mat. Sets")) return true;
  std::vector<std::string> groups = setGroups(grid);
  if (!groups.empty()) return true;
  zqListMaterialSimulationGroups(grid, &groups, false);
  return !groups.empty();
}

std::string materialSetGroupsLastPathPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One object serves a whole save, because index_ runs on from one call of Write to the next. The
// folder has to be written first and the simulations after it in file order.
class CurrentFormWriter {
 public:
  CurrentFormWriter(const ProjectWriteContext& context, const ETreeItem* active) : context_(context), active_(active) {}

  // Writes the folder's sets into the open group, beside the names it holds; false when one failed.
  bool Write(hid_t group, const ETreeItem* folder, const std::string& folderName, std::set<std::string>& taken) {
    const std::string path = daiGetObjectPath(group);
    bool all = true;
    for (const auto& [name, set] : inFileOrder(setsOf(folder), taken)) {
      // With two sets in the folder, the first set of the first simulation has index 2; if it is
      // active and the simulation is stored as "Sim", the text is "2   Sim". The name passed in is
      // the one used in the file, which may differ from the one in the tree.
      if (set == active_) activeText = std::to_string(index_) + "   " + folderName;
      all = daiWriteHdf5ScalarDataset(group, path, *set->GetDataSet(), name, false, context_) && all;
      ++index_;
    }
    return all;
  }

  // Stays empty when none of the written sets is the active one; no "Active" item is written then.
  std::string activeText;

 private:
  const ProjectWriteContext& context_;
  const ETreeItem* active_;
  int index_ = 0;
};

// Needs only the index of the active set, as it counts through all containers; the folder name is
// not looked at.
bool readCurrentForm(hid_t grid, ETreeItem* folder, const std::string& projectPath) {
  const ActiveSet active = readActive(grid);
  // makeNode keeps a reference to this pool, so the pool has to live as long as target is in use.
  EDataSetNodePool nodes;
  DataSetImportTarget target;
  target.moduleKind = MK_GRID3D;
  target.nd = target.nc = ge3DGrid().NumCells();
  target.makeNode = [&nodes](bool) { return mlMakeMaterialSetNode(nodes); };
  const std::string gridPath = daiGetObjectPath(grid);
  int index = 0;
  bool all = true;
  ETreeItem* toActivate = nullptr;
  auto readSets = [&](hid_t container, const std::string& containerPath, ETreeItem* parent) {
    auto* owner = dynamic_cast<ETreeItemMatFolder*>(parent);
    // New datasets join the parent's own list and appear below it in the tree, so target is turned
    // to each container before its sets are read.
    target.scalars = &owner->GetDataSets();
    target.parent = parent;
    for (const std::string& group : setGroups(container)) {
      functionrec* read = daiReadHdf5ScalarDataset(container, group, containerPath + "/" + group, target, projectPath);
      all = read != nullptr && all;
      if (read && index == active.index) toActivate = dynamic_cast<ETreeItem*>(read->GetTreeItem());
      // A set that fails to read still uses up its index, so the sets after it keep the numbers
      // they were stored with.
      ++index;
    }
  };
  // The folder's own sets come before the simulations, just as they were counted when written.
  readSets(grid, gridPath, folder);
  std::vector<std::string> simulations;
  zqListMaterialSimulationGroups(grid, &simulations, false);
  for (const std::string& path : simulations) {
    const H5Handle group = h5OpenGroup(grid, path.c_str());
    if (!group.valid()) continue;
    auto made = std::make_unique<ETreeItemMatSim>();
    made->SetItemName(materialSetGroupsLastPathPart(path));
    ETreeItem* sim = ptInsertItem(folder, std::move(made), false, nullptr);
    if (sim) readSets(group.get(), gridPath + "/" + path, sim);
  }
  ptActivateMaterialSet(toActivate);
  return all;
}

// One row of an integer matrix; false when it cannot be read.
bool readMatrixRow(hid_t location, int row, int columns, std::vector<int>& ids) {
  const H5Handle data(H5Dopen2(location, "Mat. Sets", H5P_DEFAULT), H5Dclose);
  if (!data.valid()) return false;
  const H5Handle space(H5Dget_space(data.get()), H5Sclose);
  hsize_t dims[2] = {0, 0};
  // The rank is checked first because dims has room for two extents only. The row must exist, and
  // the matrix must have exactly one column per grid cell.
  if (H5Sget_simple_extent_ndims(space.get()) != 2 || H5Sget_simple_extent_dims(space.get(), dims, nullptr) < 0 ||
      static_cast<hsize_t>(row) >= dims[0] || dims[1] != static_cast<hsize_t>(columns))
    return false;
  // Row 3 of a grid with 500 cells is the block starting at {3, 0} with the size {1, 500}.
  const hsize_t start[2] = {static_cast<hsize_t>(row), 0}, count[2] = {1, static_cast<hsize_t>(columns)};
  if (H5Sselect_hyperslab(space.get(), H5S_SELECT_SET, start, nullptr, count, nullptr) < 0) return false;
  const H5Handle memory(H5Screate_simple(2, count, nullptr), H5Sclose);
  ids.assign(static_cast<std::size_t>(columns), 0);
  return xfiReadDataset(data.get(), H5T_NATIVE_INT, memory.get(), space.get(), ids.data()) >= 0;
}

// The rows of "Mat. Sets" named by "Mat. Set Names"; reading stops at the first row that fails.
bool readMatrixSets(hid_t location, std::vector<std::string>& names, std::vector<std::vector<int>>& rows) {
  zqReadStringList(location, "Mat. Set Names", &names);
  const int cells = ge3DGrid().NumCells();
  for (std::size_t r = 0; r < names.size(); ++r) {
    std::vector<int> ids;
    if (!readMatrixRow(location, static_cast<int>(r), cells, ids)) {
      // Names and rows stay the same length: if row 2 of 5 fails, two names and two rows remain,
      // and the caller can still make sets of them.
      names.resize(r);
      return false;
    }
    rows.push_back(std::move(ids));
  }
  return true;
}

// In this form the active index counts within the named folder alone: "1   Sim" means the second
// set of "Sim", and "1" without a name the second of the folder's own sets.
bool readOlderForm(hid_t grid, ETreeItem* folder) {
  const ActiveSet active = readActive(grid);
  std::vector<std::string> names;
  std::vector<std::vector<int>> rows;
  bool all = readMatrixSets(grid, names, rows);
  ETreeItem* toActivate = nullptr;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ETreeItem* set = mlNewMaterialSet(names[r], rows[r], folder);
    if (active.folder.empty() && static_cast<int>(r) == active.index) toActivate = set;
  }
  std::vector<std::string> simulations;
  if (all && daiHasItem(grid, "Sim. Set Names")) zqReadStringList(grid, "Sim. Set Names", &simulations);
  for (const std::string& name : simulations) {
    const H5Handle group = h5OpenGroup(grid, name.c_str());
    std::vector<std::string> simNames;
    std::vector<std::vector<int>> simRows;
    // The matrix is read before all is looked at, and the rows read up to a failure still become a
    // simulation below; only then does the loop end.
    all = group.valid() && readMatrixSets(group.get(), simNames, simRows) && all;
    ETreeItem* sim = mlNewMaterialSetSim(name, simRows, folder, false);
    // The index is checked against the number of sets before the walk: index 2 takes two steps
    // from the first child, which needs three sets.
    if (sim && name == active.folder && active.index >= 0 &&
        active.index < ptCountChildrenOfKind(sim, TI_3DGRIDMATSET)) {
      toActivate = ptGetFirstChildItem(sim);
      for (int n = 0; n < active.index; ++n) toActivate = ptGetNextSiblingItem(toActivate);
    }
    if (!all) break;
  }
  // When no stored set matches, the default set becomes active.
  ptActivateMaterialSet(toActivate ? toActivate : ptGetDefaultMaterialSet());
  return all;
}

}  // namespace

bool mlWriteMaterialSets(hid_t grid, const ProjectWriteContext& context) {
  const ETreeItem* folder = ptGet3DGridMatFolder();
  if (!folder) return true;
  CurrentFormWriter writer(context, ptGetActiveMaterialSetItem());
  // The sets share the group with whatever was written there before, so those names are taken from
  // the start.
  std::set<std::string> taken = memberNames(grid);
  // Names the reader takes for something else, whether or not this save writes them.
  taken.insert({kMaterialSetGroupsActive, kZoneBudgetIdsGroup});
  bool all = writer.Write(grid, folder, "", taken);
  std::vector<ETreeItem*> simulations;
  ptGetMaterialSetSimItems(simulations);
  // Simulations go through the same name set as the folder's sets, so one named like a set is
  // stored under another name.
  for (const auto& [name, sim] : inFileOrder(simulations, taken)) {
    hid_t opened = -1;
    zqCreateMaterialSimulationGroup(grid, name.c_str(), &opened);
    const H5Handle group(opened, H5Gclose);
    // The simulation's group has just been created, so its names start from an empty set and may
    // repeat those outside it.
    std::set<std::string> inSimulation;
    all = writer.Write(group.get(), sim, name, inSimulation) && all;
  }
  // Written last, since the active set may turn up in any of the containers.
  if (!writer.activeText.empty()) zqWriteString(grid, kMaterialSetGroupsActive, writer.activeText);
  return all;
}

bool mlReadMaterialSets(hid_t grid, const std::string& projectPath) {
  if (!ge3DGrid().exists()) return true;
  try {
    if (!holdsSets(grid)) return true;
    ETreeItem* folder = ptCreateMaterialSetFolder();
    if (!folder) return false;
    ptDeleteChildItems(folder);
    // Decides the reading for the whole group: with "Mat. Sets" present, dataset groups beside it
    // are not read as sets.
    const bool olderForm = daiHasItem(grid, "Mat. Sets");
    const bool read = olderForm ? readOlderForm(grid, folder) : readCurrentForm(grid, folder, projectPath);
    // Runs after an incomplete read too, as the sets that were read stay in the folder; an
    // exception skips it.
    mlOrganizeMaterialSets(olderForm);
    return read;
  } catch (const ZQexception&) {
    return false;
  }
}
