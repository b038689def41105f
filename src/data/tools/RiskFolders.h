#pragma once
// What a folder of stochastic results offers the risk analyses: the models of the solution folders
// below it, the runs and condition names of one model, the loose datasets that the "OTHER" model
// treats as realisations, and each model's rule for which datasets of a run a condition tests.
#include <string>
#include <vector>

class ETreeItem;
class functionrec;

inline constexpr const char* RISK_OTHER_MODEL = "OTHER";

// The distinct model names of the solution folders below the folder (subfolders searched), plus
// "OTHER" when a scalar dataset lies below it outside any solution folder; sorted.
std::vector<std::string> ptGetSolutionModelNames(const ETreeItem* folder);

// The result names of the models whose results are known by name ("MODFLOW", "FEMWATER" and "SEEP2D"),
// without the "NONE" entry; null for any other model.
const std::vector<std::string>* ptFixedResultNames(const std::string& model);

// The solution folders of the named model below the folder, in tree order, and the names the
// threshold conditions may use: the model's result names for "MODFLOW", "FEMWATER" and "SEEP2D",
// else the names of the scalar datasets of those solutions; each name once, sorted.
void ptGetSolutionTypeNames(const ETreeItem* folder, const std::string& model, std::vector<std::string>& names,
                         std::vector<ETreeItem*>& solutions);

// The scalar datasets below the folder outside any solution folder, in tree order; the one
// condition name "data set".
void ptGetFolderDatasets(const ETreeItem* folder, std::vector<std::string>& names,
                         std::vector<functionrec*>& datasets);

// The names ptGetSolutionTypeNames offers with the scalar datasets of the model's solutions below the
// folder, in tree order; for "OTHER" the name "data set" and the datasets of ptGetFolderDatasets.
void ptGetSolutionDatasetTypes(const ETreeItem* folder, const std::string& model, std::vector<std::string>& names,
                               std::vector<functionrec*>& datasets);

// Whether a condition on the named result applies to a dataset of a solution folder of the model.
// False for a dataset outside a solution folder or a model without a rule.
bool obDatasetMatchesName(const std::string& conditionName, const std::string& model, const functionrec& dataset);
