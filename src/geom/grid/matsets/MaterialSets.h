#pragma once
// Material sets: complete assignments of a material id to every cell of the 3D grid, each a scalar
// dataset of one time step in the grid's cell order. The set made active is the one whose ids the
// cells hold.
#include <functional>
#include <string>
#include <vector>

#include "geom/grid/GridLayoutData.h"

class ETreeItem;
class ETreeItemMatSet;
class functionrec;

// A new "Material Sets" folder under the 3D grid root (the root made when missing).
ETreeItem* ptNewMaterialSetFolder();
// The 3D grid's material-set folder, made when missing.
ETreeItem* ptCreateMaterialSetFolder();

// A new set below the folder (or simulation folder) holding the ids, named after the name made
// unique among the sets below the folder; the name given ends up in outName. Null after a report
// when its file cannot be written.
ETreeItemMatSet* mlNewMaterialSet(const std::string& name, const std::vector<int>& ids, ETreeItem* parent,
                                  std::string* outName = nullptr);
// Makes sure an active set exists ("default" in a new folder when none does) and holds the cells'
// current materials.
void mlEnsureActiveMaterialSet(std::string* outName = nullptr);
// Writes the set's ids into the cells (creating materials for unknown ids) and makes it the active
// set. A set without values changes nothing.
void mlApplyMaterialSet(ETreeItemMatSet& set);
// A simulation folder with one set "<folder> <n>" per realization, the first made active; with
// makeProbabilities also its probability datasets.
ETreeItem* mlNewMaterialSetSim(const std::string& folderName, const std::vector<std::vector<int>>& realizations,
                               ETreeItem* parent, bool makeProbabilities);
// Told of each simulation folder mlNewMaterialSetSim makes: a MODFLOW simulation keeps its path as
// the material sets of its stochastic runs. An empty function removes it.
void mlSetMaterialSetSimFollower(std::function<void(const ETreeItem& folder)> follower);
// For a simulation folder: a folder "<name> Prob" under the 3D grid root with one dataset per
// material id, each cell's share of the folder's sets holding that id.
void mlCreateProbabilityDatasets(ETreeItem& simulationFolder);
// The name of the material with the id, or the empty text.
std::string mlGetMaterialName(int id);
// After a project is read: a set whose name holds "default1" beside the set "default" takes its place
// (its ids go into "default" and it is removed), and the set that was active is applied again. With
// groupSimulationSets (a project of the older form, which kept a simulation's sets "<simulation> <n>"
// in the folder's own list) each run of such sets moves into a simulation folder of that name; the
// sets of a current project stay in the folders the modeller gave them.
void mlOrganizeMaterialSets(bool groupSimulationSets = false);
// The grid's material sets go when its data go: mlDeleteGridMaterialSets under the name the grid
// deletion knows it by.
inline constexpr auto& mlDeleteMaterialSets = mlDeleteGridMaterialSets;
// New Material Set of the 3D grid root: a set "Material Set" from the active dataset of the 3D grid
// (values rounded to ids), made active. Null when the grid has no active dataset with values.
ETreeItemMatSet* mlNewMaterialSetFromActiveDataset();

// The ids of the set's first step rounded half away from zero; empty when it has no values.
std::vector<int> mlGetMaterialSetIds(functionrec& set);
// Replaces the set's values with the ids (one step at time 0); false after a report.
bool mlReplaceMaterialSetIds(functionrec& set, const std::vector<int>& ids);
// The cells' current materials in cell order.
std::vector<int> mlGetCellMaterials();
