/*
 * Turns the HDF5 group of the HUF data into project tree items. A new folder is built beside the
 * old one in two passes over the same subgroups, first the default set, then the simulations, and
 * one of the two folders is deleted at the end. The sets themselves are read through a callback
 * held in this file, so mfSetHufSetReader has to run before a group with sets can be read.
 */
#include "models/modflow/tree/HufDataGroups.h"

#include <utility>
#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

HufSetReader setReader;

// The name is compared over its eight bytes with the terminator: "default2" is a simulation.
bool isDefault(const std::string& name) { return name == "default"; }

// The group's members that open as groups, by name; the names come from the links the group holds,
// whatever count a file may claim.
template <class Read>
bool forEachSubgroup(hid_t group, Read read) {
  std::vector<std::string> names;
  try {
    zqListMemberNames(group, &names);
  } catch (const ZQFileError&) {
    return false;
  }
  for (const std::string& name : names) {
    // A link whose target does not exist is skipped here; asking for its object info would fail.
    if (H5Oexists_by_name(group, name.c_str(), H5P_DEFAULT) <= 0) continue;
    H5O_info_t info{};
    if (H5Oget_info_by_name(group, name.c_str(), &info, H5P_DEFAULT) < 0 || info.type != H5O_TYPE_GROUP) continue;
    hid_t subgroup = -1;
    if (xfOpenGroup(group, name.c_str(), &subgroup) < 0) return false;
    const bool read_ = read(subgroup, name);
    // Closed before the result is tested, so that a failed read leaves no group handle open.
    zqCloseGroup(subgroup);
    if (!read_) return false;
  }
  return true;
}

// Without an installed reader every set counts as failed, which makes the whole folder read fail.
bool readSet(hid_t group, ETreeItem* parent, int value) { return setReader && setReader(group, parent, value); }

}  // namespace

ETreeItemHufSim::ETreeItemHufSim(const std::string& name) : ETreeItemKVX(TI_HUFDATASIM) { SetItemName(name); }

void mfSetHufSetReader(HufSetReader reader) { setReader = std::move(reader); }

bool mfReadHUFSimulationGroup(hid_t group, const std::string& name, int value, ETreeItem* folder) {
  ETreeItem* simulation = ptInsertItem(folder, std::make_unique<ETreeItemHufSim>(name), false, nullptr);
  if (!simulation) return false;
  return forEachSubgroup(group, [&](hid_t set, const std::string&) { return readSet(set, simulation, value); });
}

bool mfReadHUFDataGroup(hid_t group, int value) {
  // Looked up before the new folder is inserted, while the old one is the only one in the tree.
  ETreeItem* old = ptGetHufDataFolder();
  ETreeItem* folder = ptNewHufDataFolder();
  if (!folder) return false;
  // The default set first, then the simulations.
  const bool read =
      forEachSubgroup(group, [&](hid_t subgroup, const std::string& name) {
        // Names that belong to the other pass answer true, because false would end the walk as a
        // failure.
        return !isDefault(name) || readSet(subgroup, folder, value);
      }) &&
      forEachSubgroup(group, [&](hid_t subgroup, const std::string& name) {
        return isDefault(name) || mfReadHUFSimulationGroup(subgroup, name, value, folder);
      });
  // On success the old folder goes, and it may be null in a project that had none; on failure the
  // new one goes with whatever was read into it.
  ETreeItem* dropped = read ? old : folder;
  if (dropped) ptDeleteItemAndObject(dropped, false);
  return read;
}
