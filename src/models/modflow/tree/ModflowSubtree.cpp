/*
 * Keeps the MODFLOW branch of the project tree in step with the simulation and its packages.
 * ptBuildModflowSubtree can run again at any time: it creates missing nodes, deletes those of
 * packages no longer in use and adds or removes the arrays that depend on layers, steady state and
 * wetting. A separate path marks array nodes out of date and rebuilds the active ones at once.
 * mfInstallModflowTree hooks both into the services that call them.
 */
#include "models/modflow/tree/ModflowSubtree.h"

#include <memory>
#include <string>

#include "data/materials/MaterialClients.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/ModflowTreeItems.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The display rebuild bits of the 3D grid that an array dataset's change sets.
constexpr unsigned kArrayDisplayRebuild = 0x401E;

// These four arrays get their own item class in makeArray; other ids get the plain array item.
bool isRechargeOrEt(int id) {
  return id == kArrayRechargeRate || id == kArrayEtRate || id == kArrayEtSurface || id == kArrayExtinctionDepth;
}

std::unique_ptr<ETreeItemArray> makeArray(int id) {
  if (isRechargeOrEt(id)) return std::make_unique<ETreeItemRCHaETArray>(id);
  return std::make_unique<ETreeItemArray>(id);
}

// Arrays are found by their name and not by their id, so a node under another name would not be
// found and appendArray would add a second one.
ETreeItem* findArray(const ETreeItem* package, int id) {
  return ptFindDescendantOfKindNamed(package, TI_ARRAY, mfGetArrayName(id, true), true);
}

// Does nothing when the array is there, which lets the builder run repeatedly without duplicates.
void appendArray(ETreeItem* package, int id) {
  if (!findArray(package, id)) ptInsertItem(package, makeArray(id), false, nullptr);
}

void deleteArray(ETreeItem* package, int id) {
  if (ETreeItem* node = findArray(package, id)) ptDeleteItemAndObject(node, false);
}

// A package node goes with its arrays' datasets.
void deletePackage(ETreeItem*& package) {
  while (ETreeItem* child = ptGetFirstChildItem(package)) ptDeleteItemAndObject(child, false);
  ptDeleteItem(package, false);
}

void deleteModflowNode(ETreeItem*& modflow) {
  // The first child is fetched anew each round because the child just handled no longer exists.
  // Package nodes have arrays of their own and go through deletePackage.
  for (ETreeItem* child = ptGetFirstChildItem(modflow); child; child = ptGetFirstChildItem(modflow)) {
    if (child->GetKind() == TI_PACK)
      deletePackage(child);
    else
      ptDeleteItemAndObject(child, false);
  }
  ptDeleteItem(modflow, false);
}

// One row of the builder's table. The name is both the node's label and the key it is found by;
// the fixed arrays are added only when the node is created.
struct PackageRule {
  const char* name;
  bool (*inUse)();
  std::vector<int> fixedArrays;
  PackageProperties properties;
};

// These tests use the simulation without a null check, so the builder may call them only after it
// has found one.
bool usesLpf() { return mfSimulation()->UsesLPF(); }
bool usesHuf() { return mfSimulation()->UsesHUF(); }
// BCF is what remains when neither LPF nor HUF is chosen, so there is a flow package in every
// case.
bool usesBcf() { return !usesLpf() && !usesHuf(); }
bool usesRecharge() { return mfPackages().recharge != nullptr; }
bool usesEt() { return mfPackages().evapotranspiration != nullptr; }

bool transient() { return mfSimulation()->steadyState == 0; }
bool wetting() { return mfBcfRecord() && mfBcfRecord()->wettingAllowed; }
// HUF keeps its wetting switch in its own data, which the HUF dialog and the HUF file set.
bool hufWetting() { return mfGetHUFData() && mfGetHUFData()->wettingAllowed != 0; }

int numLayers() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return nk;
}

void applyWettingRule(ETreeItem* package, bool wettingOn) {
  if (wettingOn)
    appendArray(package, kArrayWetDry);
  else
    deleteArray(package, kArrayWetDry);
}

// The arrays of LPF and BCF that follow the layer count, the steady-state flag and wetting.
void applyFlowRules(ETreeItem* package, int interLayer, int after, int storage1, int storage2) {
  // An array between layers has no meaning for a single layer. When a second layer appears, it is
  // inserted behind the given array and not at the end, so in LPF vertical k follows horizontal k.
  if (numLayers() < 2) {
    deleteArray(package, interLayer);
  } else if (!findArray(package, interLayer)) {
    ptInsertItem(package, makeArray(interLayer), false, findArray(package, after));
  }
  // Storage counts only in a transient run; switching to steady state deletes both nodes together
  // with their datasets.
  for (int id : {storage1, storage2}) {
    if (transient())
      appendArray(package, id);
    else
      deleteArray(package, id);
  }
  applyWettingRule(package, wetting());
}

ETreeItem* makeModflowNode() {
  ETreeItem* modflow = ptInsertInDefaultParent(std::make_unique<ETreeItemModflow>());
  if (!modflow) return nullptr;
  // Runs only when the node is created, not on later passes of the builder.
  mfEnsureZoneBudgetIds();
  ETreeItem* global =
      ptInsertItem(modflow, std::make_unique<ETreeItemPackages>("Global", mfEditGlobalOptions),
                   false, nullptr);
  // The "Global" node is not in the builder's rule table, so these four arrays do not change with
  // the packages in use.
  if (global)
    for (int id : {kArrayTop, kArrayBottom, kArrayStartingHeads, kArrayIbound}) appendArray(global, id);
  return modflow;
}

}  // namespace

ETreeItem* ptBuildModflowSubtree() {
  if (!ptModuleRootExists(MK_GRID3D)) return nullptr;
  ETreeItem* modflow = ptFindDescendantOfKind(ptGetModuleRoot(MK_GRID3D), TI_MODFLOW, false);
  // Without a simulation the whole branch goes. This must stay ahead of the rules, whose tests
  // read the simulation.
  if (!mfSimulation()) {
    if (modflow) deleteModflowNode(modflow);
    return nullptr;
  }
  if (!modflow) modflow = makeModflowNode();
  if (!modflow) return nullptr;
  const PackageRule rules[] = {
      {"LPF", usesLpf, {kArrayHorizontalK, kArrayHorizontalAnisotropy}, mfEditLpfPackage},
      {"HUF", usesHuf, {}, mfEditHufPackage},
      {"BCF", usesBcf, {kArrayTransmissivity, kArrayHydraulicConductivity}, mfEditBcfPackage},
      {"RCH", usesRecharge, {kArrayRechargeRate}, [](int) { mfEditRechargePackage(kArrayRechargeRate); }},
      {"ET", usesEt, {kArrayEtRate, kArrayEtSurface, kArrayExtinctionDepth}, [](int) { mfEditEtPackage(kArrayEtRate); }},
  };
  for (const PackageRule& rule : rules) {
    ETreeItem* package = ptFindDescendantOfKindNamed(modflow, TI_PACK, rule.name, true);
    // A package that was switched off loses its node and datasets; switching it on again starts
    // with new nodes.
    if (!rule.inUse()) {
      if (package) deletePackage(package);
      continue;
    }
    if (!package) {
      package = ptInsertItem(modflow, std::make_unique<ETreeItemPackages>(rule.name, rule.properties), false, nullptr);
      if (!package) continue;
      for (int id : rule.fixedArrays) appendArray(package, id);
    }
    // Done for existing nodes as well as new ones, so a changed layer count, steady-state flag or
    // wetting switch shows at the next call. The std::string makes the comparisons below compare
    // text and not pointers.
    const std::string name = rule.name;
    if (name == "LPF")
      applyFlowRules(package, kArrayVerticalK, kArrayHorizontalK, kArraySpecificYield, kArraySpecificStorage);
    else if (name == "BCF")
      applyFlowRules(package, kArrayLeakance, kArrayHydraulicConductivity, kArrayPrimaryStorage,
                     kArraySecondaryStorage);
    else if (name == "HUF")
      applyWettingRule(package, hufWetting());
  }
  return modflow;
}

void ptMarkModflowArraysOutOfDate(int arrayId) {
  if (!ptModuleRootExists(MK_GRID3D)) return;
  ETreeItem* modflow = ptFindDescendantOfKind(ptGetModuleRoot(MK_GRID3D), TI_MODFLOW, false);
  if (!modflow) return;
  bool rebuilt = false;
  // Array datasets occur under two item kinds, and both are searched.
  for (int kind : {TI_ARRAY, TI_FUNCMF}) {
    std::vector<ETreeItem*> nodes;
    ptFindItemsOfKind(modflow, kind, nodes);
    for (ETreeItem* item : nodes) {
      auto* node = dynamic_cast<EModflowArrayNode*>(item);
      // An id of -1 matches every array. Items that are not array nodes are passed over.
      if (!node || (arrayId != -1 && node->GetArrayId() != arrayId)) continue;
      node->SetOutOfDate(true);
      // Only the active item is rebuilt now; the others just keep the mark, which saves computing
      // datasets that are not shown.
      if (!ptIsActiveItem(item)) continue;
      node->BuildDataset();
      rebuilt = true;
    }
  }
  // When no active array was affected, the display is still right and no redraw is asked for.
  if (!rebuilt) return;
  ge3DGrid().displayDirty |= kArrayDisplayRebuild;
  drRequestRedraw(0);
}

void mfInstallModflowTree() {
  // The lambda drops the returned node, as the builder hook takes no result.
  mfSetTreeItemsBuilder([] { ptBuildModflowSubtree(); });
  ptSetModflowArrayInvalidation(ptMarkModflowArraysOutOfDate);
  mfInstallZoneBudgetIds();
  // Arrays built from material properties follow an accepted materials edit.
  static const bool materialsFollowed = [] {
    // Registered inside the initialiser of a local static, which runs once, so installing the tree
    // again adds no second callback.
    mlRegisterMaterialDisplay([](bool on) {
      // Acts only when called with true, and then for all arrays, since any of them may draw on
      // the materials.
      if (on) ptInvalidateModflowArrays(-1);
    });
    return true;
  }();
  (void)materialsFollowed;
}
