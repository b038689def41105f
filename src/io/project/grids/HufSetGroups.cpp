/*
 * Carries the HUF sets between the project tree and the "HUF Sets" group of the 3D grid. Writing
 * walks the HUF data folder: the default set goes directly below the group, the others into a
 * group per simulation. Reading opens the same group and leaves the walk to mfReadHUFDataGroup,
 * while hufReadSet, registered through hufInstallSetReader, turns one set's group back into a tree
 * item. Writing goes on after a failed dataset, but a set that cannot be read completely is
 * dropped.
 */
#include "io/project/grids/HufSetGroups.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/DataSetImport.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/DatasetGroups.h"
#include "models/modflow/tree/HufDataGroups.h"
#include "models/modflow/tree/HufSets.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQexception.h"

namespace {

constexpr char kSetsGroup[] = "HUF Sets";
constexpr char kActive[] = "Active";

H5Handle createGroup(hid_t parent, const std::string& name) {
  hid_t opened = -1;
  zqCreateGenericGroup(parent, name.c_str(), &opened);
  return {opened, H5Gclose};
}

// The marker does not depend on the datasets: the active set gets it even when one of them could
// not be written.
bool writeSet(const ETreeItemHufSet& set, hid_t parent, const ProjectWriteContext& context, bool markActive) {
  const H5Handle group = createGroup(parent, set.GetName());
  const bool written = hufWriteSetDatasets(set.GetDataSets(), group.get(), context);
  if (markActive) {
    const int one = 1;
    zqWriteIntArray(group.get(), kActive, 1, &one, -1);
  }
  return written;
}

// A path ending in "HUF Sets/default" gives "default"; one without a slash comes back whole.
std::string lastPathPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string fileOf(hid_t object) {
  // Asked without a buffer, HDF5 answers the length without the terminating zero. A name of 12
  // characters thus needs a buffer of 13, cut back to 12 after the second call.
  const ssize_t size = H5Fget_name(object, nullptr, 0);
  if (size <= 0) return {};
  std::string name(static_cast<std::size_t>(size) + 1, '\0');
  H5Fget_name(object, name.data(), name.size());
  name.resize(static_cast<std::size_t>(size));
  return name;
}

// The layers do not count: 10 rows, 20 columns and 3 layers give 200.
int layerCells() {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  return rows * columns;
}

}  // namespace

bool hufWriteSetDatasets(functionlisttype& datasets, hid_t group, const ProjectWriteContext& context) {
  const functionrec* first = datasets.head();
  if (!first) return true;
  // The first two words of the first dataset's name make up the progress message: "Sand 2 Top"
  // gives "Sand" and 2, and a name without a number gives 0. Nothing that is stored depends on
  // them.
  std::istringstream words(first->GetName());
  std::string setName;
  int number = 0;
  words >> setName >> number;
  char message[256];
  std::snprintf(message, sizeof message, "Saving HUF set: %s %d", setName.c_str(), number);
  EProgress progress;
  progress.Begin(message, 0.01);
  const std::string path = daiGetObjectPath(group);
  const int count = datasets.count();
  int done = 0;
  bool all = true;
  for (functionrec* d = datasets.head(); d; d = d->next.get()) {
    // The write stands left of the && so that the remaining datasets are still written after one
    // has failed.
    all = daiWriteHdf5ScalarDataset(group, path, *d, d->GetName(), false, context) && all;
    progress.Update(static_cast<double>(++done) / count);
  }
  return all;
}

bool hufWriteSets(hid_t gridGroup, const ProjectWriteContext& context) {
  const ETreeItem* folder = ptGetHufDataFolder();
  if (!folder) return true;
  const H5Handle sets = createGroup(gridGroup, kSetsGroup);
  const ETreeItem* active = ptGetActiveHufData(nullptr);
  bool all = true;
  if (const auto* defaultSet = dynamic_cast<const ETreeItemHufSet*>(ptGetDefaultHufData()))
    all = writeSet(*defaultSet, sets.get(), context, false);
  for (const ETreeItem* sim = ptGetFirstChildItem(folder); sim; sim = ptGetNextSiblingItem(sim)) {
    // Other kinds of children, which may stand beside the simulations, get no group.
    if (sim->GetKind() != TI_HUFDATASIM) continue;
    const H5Handle group = createGroup(sets.get(), sim->GetName());
    for (const ETreeItem* c = ptGetFirstChildItem(sim); c; c = ptGetNextSiblingItem(c))
      if (const auto* set = dynamic_cast<const ETreeItemHufSet*>(c))
        all = writeSet(*set, group.get(), context, set == active) && all;
  }
  return all;
}

bool hufReadSet(hid_t group, ETreeItem* parent, int) {
  // The item goes into the tree with an empty dataset list before anything is read, because the
  // import fills the list the set owns. From here on the tree holds the item and set only points
  // to it.
  ETreeItem* inserted = ptInsertItem(
      parent, std::make_unique<ETreeItemHufSet>(lastPathPart(daiGetObjectPath(group)), std::make_unique<functionlisttype>()),
      false, nullptr);
  auto* set = dynamic_cast<ETreeItemHufSet*>(inserted);
  if (!set) return false;
  DataSetImportTarget target;
  target.scalars = &set->GetDataSets();
  target.moduleKind = MK_GRID3D;
  // The expected size comes from the current 3D grid, so the grid must have been read before its
  // HUF sets.
  target.nd = target.nc = layerCells();
  const std::string path = daiGetObjectPath(group), file = fileOf(group);
  std::vector<std::string> datasets;
  bool read = true;
  try {
    zqListScalarDatasetGroups(group, &datasets, false);
    // After the first failure the && skips the remaining reads, as the set is going to be deleted
    // anyway.
    for (const std::string& name : datasets)
      read = read && daiReadHdf5ScalarDataset(group, name, path + "/" + name, target, file) != nullptr;
  } catch (const ZQexception&) {
    read = false;
  }
  if (!read) {
    ETreeItem* dropped = set;
    ptDeleteItemAndObject(dropped, false);
    return false;
  }
  // Activation waits until all the datasets are in, so a set that failed to read never becomes the
  // active one.
  if (daiHasItem(group, kActive)) set->MakeActive();
  return true;
}

bool hufReadProjectSets(hid_t module) {
  bool read = false;
  try {
    // Having nothing to read is no failure: these early returns skip the warning below, which is
    // kept for sets that are there but do not read.
    if (!daiHasItem(module, "3DGrid")) return true;
    const H5Handle grid = h5OpenGroup(module, "3DGrid");
    if (!grid.valid() || !daiHasItem(grid.get(), kSetsGroup)) return true;
    const H5Handle sets = h5OpenGroup(grid.get(), kSetsGroup);
    read = sets.valid() && mfReadHUFDataGroup(sets.get(), 0);
  } catch (const ZQexception&) {
    read = false;
  }
  if (!read) utMessage(MSG_WARNING, "Could not read HUF set data.");
  return read;
}

void hufInstallSetReader() { mfSetHufSetReader(hufReadSet); }
