#pragma once
// The HUF data of the 3D grid's project-file group: the "HUF Data" folder of the project tree with
// its default HUF set and one HUF simulation item (with its sets) per other subgroup.
#include <hdf5.h>

#include <functional>
#include <string>

#include "data/tree/TreeItem.h"

class ETreeItem;

// A HUF simulation of the "HUF Data" folder: the HUF sets made by one run.
class ETreeItemHufSim : public ETreeItemKVX {
 public:
  explicit ETreeItemHufSim(const std::string& name);

  void GetIcons(int& normal, int& active) const override { normal = active = 63; }
  std::string GetTypeTag() const override { return "TIHUFDATASIM"; }
  bool CanHaveChildren() const override { return true; }
  bool CanDelete() const override { return true; }
  bool DeleteParentWhenEmpty() const override { return true; }
  // However the simulation goes (deleted, or emptied of its sets), the default set becomes active
  // first, so that the units its sets loaded give way to the default units (HufSetLoading.cpp).
  void MarkDeleting() override;
};

// Reads one HUF set from its group into the parent item; false, after its own message, when the set
// cannot be read or does not fit the grid. The HUF sets' owner installs it.
using HufSetReader = std::function<bool(hid_t group, ETreeItem* parent, int value)>;
void mfSetHufSetReader(HufSetReader reader);

// Reads the group into a new "HUF Data" folder: the subgroup "default" as a set of the folder, every
// other subgroup as a HUF simulation. Only members that are groups are read. The folder replaces the
// one the project had once every set has read; on a failure the new folder goes and the old one
// stays. False then.
bool mfReadHUFDataGroup(hid_t group, int value);
// A HUF simulation item of that name under the folder, with a set per subgroup of the group.
bool mfReadHUFSimulationGroup(hid_t group, const std::string& name, int value, ETreeItem* folder);
