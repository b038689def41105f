/*
 * Creates, fills, applies and tidies the material sets of the 3D grid. A set is a one-step scalar
 * dataset with one id per cell, stored as floats and turned back into whole numbers on reading;
 * the grid's cells hold the ids of the set in use. Data moves both ways: mlApplyMaterialSet writes
 * a set into the cells, and mlEnsureActiveMaterialSet writes the cells back into a set. New sets
 * go through mlNewMaterialSet, which keeps tree node and dataset together or keeps neither.
 */
#include "geom/grid/matsets/MaterialSets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "base/io/UniqueFileName.h"
#include "base/text/UniqueName.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The simulation a set "<simulation> <n>" of an older project belongs to; empty for any other name.
std::string simulationOfSetName(const std::string& name) {
  // The last blank splits the name: "Sim A 12" gives "Sim A", while "Sim A" gives nothing because
  // "A" is not a number. A blank at the very start or end gives nothing either.
  const std::size_t blank = name.rfind(' ');
  if (blank == std::string::npos || blank == 0 || blank + 1 == name.size()) return {};
  const bool numbered = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(blank) + 1, name.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
  return numbered ? name.substr(0, blank) : std::string();
}

// Runs of sets named after one simulation move, in folder order, into a new simulation folder of that
// name at the end of the folder; a set of another simulation starts a new folder.
void groupSetsIntoSimulations(ETreeItem& folder) {
  // The sets are gathered first, because moving one while walking its siblings would derail the
  // walk.
  std::vector<ETreeItemMatSet*> sets;
  for (ETreeItem* c = ptGetFirstChildItem(&folder); c; c = ptGetNextSiblingItem(c))
    if (auto* set = dynamic_cast<ETreeItemMatSet*>(c); set && set->GetName().find("default") == std::string::npos)
      sets.push_back(set);
  std::string previous;
  ETreeItem* simulation = nullptr;
  ETreeItem* last = nullptr;
  for (ETreeItemMatSet* set : sets) {
    const std::string name = simulationOfSetName(set->GetName());
    if (name.empty()) continue;
    // Sets A 1, A 2, B 1 and A 3 end up in three folders, A, B and A again. A set without a number
    // is skipped and does not end the run.
    if (name != previous || !simulation) {
      auto made = std::make_unique<ETreeItemMatSim>();
      made->SetItemName(name);
      simulation = ptInsertItem(&folder, std::move(made), false, nullptr);
      last = nullptr;
      previous = name;
      // The set stays where it is, and the next one tries again because simulation is still null.
      if (!simulation) continue;
    }
    // last moves on only after a successful move, so the following set is placed behind one that
    // is really in the folder.
    if (ptMoveItem(set, simulation, last)) last = set;
  }
}

EDataSetList::ScalarSteps oneStep(const std::string& name, const std::vector<float>& values) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.values = {values};
  steps.times = {0.0};
  // values must not be empty, since both results are dereferenced; the callers see to that.
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  steps.minima = {*low};
  steps.maxima = {*high};
  return steps;
}

// A float holds whole numbers exactly up to 16,777,216, so ids up to there survive the trip.
std::vector<float> asFloats(const std::vector<int>& ids) { return {ids.begin(), ids.end()}; }

std::set<std::string> setNamesBelow(const ETreeItem* parent) {
  std::vector<ETreeItem*> sets;
  ptFindItemsOfKind(parent, TI_3DGRIDMATSET, sets);
  std::set<std::string> names;
  for (const ETreeItem* s : sets) names.insert(s->GetName());
  return names;
}

std::set<std::string> childNames(const ETreeItem* parent) {
  std::set<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) names.insert(c->GetName());
  return names;
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int roundHalfAway(float value) { return static_cast<int>(std::lround(value)); }

std::function<void(const ETreeItem&)>& simulationFolderFollower() {
  static std::function<void(const ETreeItem&)> follower;
  return follower;
}

}  // namespace

// Inserts a folder without looking for an existing one; ptCreateMaterialSetFolder is the call that
// reuses it.
ETreeItem* ptNewMaterialSetFolder() {
  return ptInsertItem(ptGetOrCreateRootItem(SLOT_GRID3D), std::make_unique<ETreeItemMatFolder>(), true, nullptr);
}

ETreeItem* ptCreateMaterialSetFolder() {
  ETreeItem* folder = ptGet3DGridMatFolder();
  return folder ? folder : ptNewMaterialSetFolder();
}

// Entry c belongs to the cell with id c + 1, the order in which mlApplyMaterialSet writes the ids
// back.
std::vector<int> mlGetCellMaterials() {
  std::vector<int> ids;
  ids.reserve(ge3DGrid().cells.size());
  for (const gridcellrec* c : ge3DGrid().cells) ids.push_back(c->material);
  return ids;
}

// Reads time step 0 only. An empty result stands for no step, a failed read or no values, and
// callers treat all three as nothing to use.
std::vector<int> mlGetMaterialSetIds(functionrec& set) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (set.GetNumTimesteps() < 1 || !set.GetScalarValues(0, values, active)) return {};
  std::vector<int> ids(values.size());
  std::transform(values.begin(), values.end(), ids.begin(), roundHalfAway);
  return ids;
}

ETreeItemMatSet* mlNewMaterialSet(const std::string& name, const std::vector<int>& ids, ETreeItem* parent,
                                  std::string* outName) {
  // The folder supplies the dataset list, but the node goes below parent itself, which may be a
  // plain folder further down.
  ETreeItemMatFolder* folder = mlGetMaterialSetFolder(parent);
  if (!folder || ids.empty()) return nullptr;
  std::string unique = name;
  utMakeUniqueName(setNamesBelow(parent), unique);
  functionlisttype& list = folder->GetDataSets();
  // If creation fails halfway, a higher count shows that a dataset was already added at the end of
  // the list and has to be removed again.
  const int before = list.count();
  EDataSetNodePool pool;
  EDataSetNode* node = mlMakeMaterialSetNode(pool);
  functionrec* dataset =
      fnNewFunctionToScalarList(&list, MK_GRID3D, oneStep(unique, asFloats(ids)), parent, node, nullptr);
  if (!dataset || dataset->GetTreeItem() != node) {
    // A set whose file could not be written, or that the tree refused, is not kept.
    if (list.count() > before) {
      functionrec* left = fnGetDataSetAt(&list, list.count() - 1);
      fnDeleteFunction(list, &left);
    }
    return nullptr;
  }
  // Set only on success; it can differ from the name asked for when that one was taken.
  if (outName) *outName = unique;
  return dynamic_cast<ETreeItemMatSet*>(node);
}

bool mlReplaceMaterialSetIds(functionrec& set, const std::vector<int>& ids) {
  // Tested before anything is touched, so a refused call leaves the old values in place.
  if (ids.empty()) return false;
  // A set read from a project file reads that file: its new values go to a file of its own.
  if (set.loadMode != LOAD_FILE_BACKED) set.SetFilePath(ioUniqueFileName());
  // The old step goes first because the same record is then refilled with the new one; name and
  // node stay.
  set.DeleteTimesteps();
  return fnNewFunctionToScalarList(nullptr, MK_GRID3D, oneStep(set.GetName(), asFloats(ids)), nullptr, nullptr, &set) !=
         nullptr;
}

void mlApplyMaterialSet(ETreeItemMatSet& set) {
  functionrec* dataset = set.GetDataSet();
  const std::vector<int> ids = dataset ? mlGetMaterialSetIds(*dataset) : std::vector<int>{};
  if (ids.empty()) return;
  gridrec& g = ge3DGrid();
  // The materials are made sure of before any cell refers to them, once for each distinct id.
  for (int id : std::set<int>(ids.begin(), ids.end())) mlEnsureMaterial(id);
  // When the set and the grid differ in length the shorter one counts; cells past the end of the
  // set keep their material.
  const std::size_t n = std::min(ids.size(), g.cells.size());
  for (std::size_t c = 0; c < n; ++c) g.cells[c]->material = ids[c];
  // MakeActive must not be called here, because it leads straight back into this function.
  set.Activate();
  g.displayDirty = ~0u;
  drRequestRedraw(0);
}

void mlEnsureActiveMaterialSet(std::string* outName) {
  if (!ge3DGrid().exists()) return;
  ETreeItem* active = ptGetActiveMaterialSetItem();
  if (!active) {
    // The cells already hold these ids, so the new set is only activated and not applied.
    ETreeItemMatSet* made = mlNewMaterialSet("default", mlGetCellMaterials(), ptCreateMaterialSetFolder(), outName);
    if (!made) return;
    made->Activate();
    return;
  }
  const ETreeItem* parent = ptGetParentItem(active);
  // The cells' ids go to the default set when a realization is active, so that the simulation's
  // results are not overwritten.
  if (!parent || parent->GetKind() == TI_3DGRIDMATSIM) active = ptGetDefaultMaterialSet();
  auto* set = dynamic_cast<ETreeItemMatSet*>(active);
  if (!set || !set->GetDataSet()) return;
  mlReplaceMaterialSetIds(*set->GetDataSet(), mlGetCellMaterials());
  if (outName) *outName = set->GetName();
}

// Folds sets whose names contain "default1" into the one named exactly "default", then groups
// simulation sets if asked. The replacements are taken in tree order, so with several of them the
// last one's ids remain. Without a "default" set they are all kept.
void mlOrganizeMaterialSets(bool groupSimulationSets) {
  ETreeItem* folder = ptGet3DGridMatFolder();
  if (!folder || ge3DGrid().NumCells() == 0) return;
  ETreeItem* active = ptGetActiveMaterialSetItem();
  ETreeItemMatSet* standard = nullptr;
  std::vector<ETreeItemMatSet*> replacements;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) {
    auto* set = dynamic_cast<ETreeItemMatSet*>(c);
    if (!set || !set->GetDataSet()) continue;
    if (set->GetName() == "default")
      standard = set;
    else if (set->GetName().find("default1") != std::string::npos)
      replacements.push_back(set);
  }
  for (ETreeItemMatSet* replacement : replacements) {
    if (!standard) break;
    const std::vector<int> ids = mlGetMaterialSetIds(*replacement->GetDataSet());
    // A replacement that cannot be read or copied is kept, so its ids are not lost.
    if (ids.empty() || !mlReplaceMaterialSetIds(*standard->GetDataSet(), ids)) continue;
    // Redirected before the node is deleted; otherwise the activation at the end would use a
    // dangling pointer.
    if (active == replacement) active = standard;
    ETreeItem* gone = replacement;
    ptDeleteItemAndObject(gone, false);
  }
  if (groupSimulationSets) groupSetsIntoSimulations(*folder);
  // Comes last, after every deletion and move.
  if (active) ptActivateMaterialSet(active);
}

ETreeItem* mlNewMaterialSetSim(const std::string& folderName, const std::vector<std::vector<int>>& realizations,
                               ETreeItem* parent, bool makeProbabilities) {
  auto folder = std::make_unique<ETreeItemMatSim>();
  folder->SetItemName(folderName);
  ETreeItem* sim = ptInsertItem(parent, std::move(folder), false, nullptr);
  if (!sim) return nullptr;
  // The follower hears of the folder while it is still empty, before the first realization is
  // added.
  if (simulationFolderFollower()) simulationFolderFollower()(*sim);
  // Numbers start at 1 and follow the position in the input, so an empty second realization leaves
  // "Sim 1" and "Sim 3". simulationOfSetName recognises names of this form.
  for (std::size_t i = 0; i < realizations.size(); ++i)
    mlNewMaterialSet(folderName + " " + std::to_string(i + 1), realizations[i], sim);
  if (makeProbabilities) mlCreateProbabilityDatasets(*sim);
  ptActivateMaterialSet(ptGetFirstChildItem(sim));
  return sim;
}

void mlSetMaterialSetSimFollower(std::function<void(const ETreeItem& folder)> follower) {
  simulationFolderFollower() = std::move(follower);
}

void mlCreateProbabilityDatasets(ETreeItem& simulationFolder) {
  std::vector<std::vector<int>> sets;
  for (ETreeItem* c = ptGetFirstChildItem(&simulationFolder); c; c = ptGetNextSiblingItem(c))
    if (auto* set = dynamic_cast<ETreeItemMatSet*>(c); set && set->GetDataSet()) {
      std::vector<float> values;
      std::vector<unsigned char> active;
      if (!set->GetDataSet()->GetScalarValues(0, values, active)) continue;
      // Truncated, not rounded: the ids were stored as exact whole numbers.
      sets.emplace_back(values.begin(), values.end());
    }
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  if (sets.empty() || !root) return;
  // The first set fixes the length; longer sets are cut to it and shorter ones add nothing beyond
  // their end.
  const std::size_t cells = sets.front().size();
  const float share = 1.0f / static_cast<float>(sets.size());
  std::map<int, std::vector<float>> probabilities;
  for (const std::vector<int>& ids : sets)
    for (std::size_t j = 0; j < std::min(cells, ids.size()); ++j) {
      std::vector<float>& p = probabilities[ids[j]];
      // The map creates an empty entry when an id first turns up; it is filled with zeros for all
      // cells so that cells without this material read 0.
      if (p.empty()) p.assign(cells, 0.0f);
      p[j] += share;
    }
  std::string name = simulationFolder.GetName() + " Prob";
  utMakeUniqueName(childNames(root), name);
  auto made = std::make_unique<ETreeItemFolder>(0);
  made->SetName(name);
  ETreeItem* folder = ptInsertItem(root, std::move(made), false, nullptr);
  if (!folder) return;
  EDataSetNodePool pool;
  for (const auto& [id, values] : probabilities)
    fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, oneStep(mlGetMaterialName(id), values), folder,
                              pool.Make(false), nullptr);
}

// An unknown id gives an empty name; the lookup used here may return null.
std::string mlGetMaterialName(int id) {
  const materialrec* material = mlFindMaterialById(id);
  return material ? material->name : std::string();
}

ETreeItemMatSet* mlNewMaterialSetFromActiveDataset() {
  gridrec& g = ge3DGrid();
  functionrec* active = g.scalarData.GetActive(false);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!active || !active->GetShownScalarValues(values, flags) || values.empty())
    return nullptr;
  // Cells beyond the dataset's values keep the default material, and surplus values are dropped.
  std::vector<int> ids(g.cells.size(), mlGetDefaultMaterialId());
  for (std::size_t n = 0; n < std::min(ids.size(), values.size()); ++n) ids[n] = roundHalfAway(values[n]);
  ETreeItemMatSet* set = mlNewMaterialSet("Material Set", ids, ptCreateMaterialSetFolder());
  if (set) ptActivateMaterialSet(set);
  return set;
}
