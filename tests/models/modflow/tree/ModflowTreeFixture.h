/*
 * Adds the project tree to the base MODFLOW fixture, with root as the 3D grid's node under which
 * the lookups search. A test changes the simulation through the base, then asks for nodes by name.
 * The lookups search the tree on each call, so they follow a rebuild, and give null for an absent
 * node. Teardown runs from the simulation to the grid data to the tree, and the base goes last
 * because SetUp started it first.
 */
#pragma once
// A MODFLOW simulation's grid with the project tree's 3D grid root and the MODFLOW tree installed.
#include <string>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/tree/ModflowSubtree.h"
#include "models/modflow/tree/ModflowTreeItems.h"

class ModflowTreeFixture : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    ptResetTree();
    mfInstallModflowTree();
    root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  }
  void TearDown() override {
    mfDeleteSimulation(false);
    daDelete3DGridData(0);  // the grid lets go of its root before the tree goes
    ptResetTree();
    // Empty callables replace the hooks, so nothing installed for one test is called in the next.
    mfSetTreeItemsBuilder({});
    ptSetModflowArrayInvalidation({});
    mfSetZoneBudgetAccess({});
    ModflowFixture::TearDown();
  }

  ETreeItem* modflowNode() const { return ptFindDescendantOfKind(root, TI_MODFLOW, false); }
  ETreeItem* package(const std::string& name) const {
    ETreeItem* m = modflowNode();
    return m ? ptFindDescendantOfKindNamed(m, TI_PACK, name, true) : nullptr;
  }
  ETreeItemArray* array(const std::string& packageName, const std::string& name) const {
    ETreeItem* p = package(packageName);
    return p ? dynamic_cast<ETreeItemArray*>(ptFindDescendantOfKindNamed(p, TI_ARRAY, name, true)) : nullptr;
  }
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = parent ? ptGetFirstChildItem(parent) : nullptr; c; c = ptGetNextSiblingItem(c))
      names.push_back(c->GetName());
    return names;
  }

  ETreeItem* root = nullptr;
};
